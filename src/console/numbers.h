// Numbers as text: the decimal text of a value, the decimal reading of a text,
// and printing through a picture. Pure functions on code page 437 strings;
// they touch no cell, cursor or colour (console.h prints them) and never
// depend on the C locale. Rounding always works on the exact value passed.
#pragma once

#include <string>
#include <string_view>

namespace voltrix {

// A decimal value as its significant digits: |value| = 0.D × 10^point, D
// free of leading and trailing zeros; zero has none.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int point = 0;
};

// How many significant digits a result keeps before any display picks its
// unit and digits: a double carries about 16, and the last few are the noise of
// its binary arithmetic (12 / 0.002 less 5700 is 300 within that noise), which
// must never decide a shown digit.
inline constexpr int kGuardDigits = 12;

// The exact decimal expansion of a finite double (a double has a finite one);
// up to 767 digits, so only for where every digit counts.
DecimalDigits exact_decimal(double value);

// The first `keep` significant digits of a finite `value`, rounded half away
// from zero on its exact value: exact_decimal(value) rounded by
// round_digits(keep), digit for digit, with the point moved by a carry. It
// asks for 17 digits and expands the value exactly only where they read a tie
// at `keep` (or `keep` is 17 or more), so it costs little more than printing
// the value. A keep of zero or less leaves zero or a single 1 carried.
DecimalDigits significant_digits(double value, int keep);

// The guard rounding: `value` (finite) rounded half away from zero to
// kGuardDigits significant digits (significant_digits), as decimal digits.
// Every display takes its digits from here; 299.99999999999994 and
// 300.0000000000001 both give 300.
DecimalDigits guard_digits(double value);

// The double nearest guard_digits(value), for the comparisons that choose a
// unit: compared with the double nearest a decimal limit, it is below the
// limit exactly when the guarded decimal is. Infinity and not-a-number stay.
double guarded(double value);

// Keeps the first `keep` significant digits, rounding half away from zero; a
// carry out of the first digit moves the point. A keep of zero or less leaves
// zero or a single 1 carried into the next place.
void round_digits(DecimalDigits& d, int keep);

// The decimal text of a single-precision value: a blank (for zero or more) or
// "-", then the value rounded half away from zero to 7 significant digits,
// trailing zeros dropped, no 0 before the point (" .5"), no point for a whole
// number. Fixed notation when that takes at most 7 digits in all, the zeros
// after the point counted (" .001", " .0000001", " 9999999"); otherwise
// exponent form with a sign and two digits (" 1E+07", " 3.333333E-03",
// " 1.1E-07"). Infinity and not-a-number read " INF", "-INF" and " NAN". The
// console prints counts with it (print_number); no quantity goes through it.
std::string decimal_text(float value);

// Reads the number a text begins with, in double precision, the double nearest
// the decimal it writes (times 10^power_of_ten, applied to the decimal before
// it is rounded once, so "4.7" with -6 is the double nearest 4.7e-6): blanks, tabs and
// line feeds are skipped wherever they stand (" 1 2" reads 12); sign, digits,
// point and fraction, exponent with E or D in either case. Reading stops at the
// first character that cannot continue the number ("4u7" reads 4, "1e" reads
// 1); a text without a leading number reads 0 ("abc", "-", "."). A number
// beyond the range of a double reads as infinity, one below it as zero.
double decimal_read(std::string_view text, int power_of_ten = 0);

// True when the text begins with one of the digits 0-9 (false for "").
bool begins_with_digit(std::string_view text);

// Formats a value given as its decimal digits (a guarded value, or the exact
// digits of a double) through a picture: the number field is the first run of
// '#' with at most one '.' among them; every other character (the unit,
// blanks, further '#' after the field) prints as it stands. Rounds those
// digits half away from zero to the decimals of the field, so a decimal tie
// such as 0.245 is a tie and goes up. Digits are right-aligned with leading
// blanks; a '-' takes a digit position; a value below 1 shows a '0' before the
// point when a position is free after the sign ("#.##": 0.50, -.50). An
// integer part too wide for the field is preceded by '%': printed whole when
// at most 4 positions are missing ("%10.00V"), otherwise as one digit, the
// field's decimals, "E", a sign and two exponent digits ("%1.50E+09"). A
// picture without a field comes back unchanged.
std::string picture_text(std::string_view picture, const DecimalDigits& value);

// The same number as a picture of enough positions and `decimals` decimals
// prints it, without blanks: rounded half away from zero, the sign where the
// digits are negative (so "-0.00" for a small negative value), a 0 before the
// point below one, the decimals after a point where there are any: "-0.50",
// "1000.00", "12".
std::string fixed_decimal_text(const DecimalDigits& value, int decimals);

}  // namespace voltrix
