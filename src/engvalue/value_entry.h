// Typed engineering values: GETVALUE and GETOHMS turn what the user types into
// a field into a double in base units, the one nearest the decimal typed.
//
// Both open the field through LINEEDIT (where and how its FieldSetup says, no
// prompt) and read the text with read_value (value_reading.h, where the rules
// of the letters, the notation 4k7 and the refusals live). They keep opening
// the field until the text is accepted; a refused text shows its reason on the
// bottom row (entry_rules.h, toolkit/bottom_row.h) with the refusal chirp,
// and the field opens again blank. An accepted value taken in a meaning the
// user may not have meant (.5 in a volt field is 0.5 µV) says so there, as a
// reason does, without the chirp (entry_notice.h). The field's unit may follow
// the value (12V, 4k7Ω), within the field's cells. enter_quantity also holds the value to its
// field's rule (a limit, above zero). None serves the one-second event: the
// clock stands still while a field is open.
//
// The text typed is code page 437, as the field holds it; the caller's `text`
// receives it in UTF-8, as a problem keeps what was typed (solution/given.h).
//
// With `ways` (toolkit/text_field.h) the field also offers F1 (help, after
// which the same field goes on with its text) and Esc in the empty field,
// which ends the entry with FieldEnd::Back and leaves `text` empty and
// `result` untouched. Without them the user cannot leave the field.
//
// A number beyond a double (1e309) is refused through the installed
// error trap (its message, one second) and the field opens again.
#pragma once

#include <functional>
#include <string>

#include "engvalue/entry_rules.h"
#include "toolkit/text_field.h"

namespace voltrix {

// Reads a value with the submultiple letters p n u m and µ (either case; M is
// milli here), as read_value does for EntryKind::Value; a refusal names it a
// voltage. `text` receives the accepted
// text with its leading blanks removed; `result` is written once, when a text
// is accepted. Returns how the field ended.
// Our screens read values through enter_quantity (below), with its limits;
// GETVALUE stays as a routine of the library the screens are written against.
FieldEnd GETVALUE(std::string& text, const FieldSetup& field, double& result, const FieldWays& ways = {});

// Reads a resistance with the letters k, M (m is mega here) and R, as
// read_value does for EntryKind::Ohms: zero and negatives are refused.
// `text` receives the text exactly as typed; `result` is written once.
// Returns how the field ended.
FieldEnd GETOHMS(std::string& text, const FieldSetup& field, double& result, const FieldWays& ways = {});

// Reads the value of `rule`'s quantity (GETOHMS's reading for a resistance,
// GETVALUE's for the rest) until it also passes the rule: a value above the
// limit, or not above zero where the rule asks it, is refused with its reason.
// Returns how the field ended, as GETVALUE does.
FieldEnd enter_quantity(const EntryRule& rule, std::string& text, const FieldSetup& field, double& result,
                        const FieldWays& ways = {});

// How a field of another reading checks its text: its value, or why it
// refuses it, and a notice, as check_entry gives them.
using EntryCheck = std::function<CheckedEntry(Cp437Text text)>;

// The same field loop over `check` (the answers of a practice problem,
// read as the fields read values with their units: practice/marking.h):
// refusals, the overflow and notices as above; leading blanks go.
FieldEnd enter_checked(const EntryCheck& check, std::string& text, const FieldSetup& field, double& result,
                       const FieldWays& ways = {});

}  // namespace voltrix
