// An independent reading of a printed working (`voltrix solve … --explain`),
// worked out from the digits it prints in exact arithmetic (GMP), for the
// tests of the working's lines.
//
// It knows only what a student sees: numbers with their units (prefixes
// p n µ m k M G; V A W Ω F H s, min and h, %), the operators + − ∙ ÷ / ² and
// ∥ (or ||), brackets, e^(), √(), nearest() of a standard series, the
// smallest common rating of a power, the divider's pair (a search, not
// worked out here), names, "---".
// Every line of the working is read: the headings, each step's rule, its
// chain "name = formula = values = result" (broken over lines before an "=",
// an "≈" or an operator), its base-unit line, its unknown's fault, each
// check's verdict and sum. Each relation between two pieces that hold numbers
// is held against its rule:
// - "=" in a step: the values put in, worked out exactly, round half away
//   from zero to the result at its last printed digit;
// - "=" in a check: the values' sum is the total exactly;
// - "≈": the result lies within the range the values put in give when each
//   varies by half a unit of its last printed digit, widened by half a unit
//   of the result's last digit; and "=" would not have held.
// A line it cannot read is a failure, so the notation cannot drift past it.
// It shares no code with the program.
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace voltrix::testing {

// ---------------------------------------------------------------------------
// Exact numbers and their ranges.

inline mpq_class ten_to_the(int power) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(power < 0 ? -power : power));
  return power < 0 ? mpq_class(mpz_class(1), p) : mpq_class(p);
}

// A closed range of rationals.
struct Range {
  mpq_class low, high;
};

inline Range point(const mpq_class& v) { return {v, v}; }
inline Range operator+(const Range& a, const Range& b) { return {a.low + b.low, a.high + b.high}; }
inline Range operator-(const Range& a) { return {-a.high, -a.low}; }
inline Range operator-(const Range& a, const Range& b) { return a + -b; }
inline Range operator*(const Range& a, const Range& b) {
  const std::array<mpq_class, 4> p{a.low * b.low, a.low * b.high, a.high * b.low, a.high * b.high};
  return {*std::min_element(p.begin(), p.end()), *std::max_element(p.begin(), p.end())};
}
// Nothing where the divisor's range holds zero.
inline std::optional<Range> operator/(const Range& a, const Range& b) {
  if (sgn(b.low) <= 0 && sgn(b.high) >= 0) return std::nullopt;
  return a * Range{1 / b.high, 1 / b.low};
}

// e^x for a whole x from −60 to 60: the sum of its series to far beyond any
// shown digit, with the bound of what the rest adds.
inline std::optional<Range> exponential_of(const Range& x) {
  if (x.low != x.high || x.low.get_den() != 1 || abs(x.low) > 60) return std::nullopt;
  const long n = x.low.get_num().get_si();
  static std::vector<std::optional<Range>> known(121);
  std::optional<Range>& e = known[static_cast<std::size_t>(n + 60)];
  if (!e) {
    const long k = n < 0 ? -n : n;
    // e^k = the sum of k^i / i!; past i = 2k each term is below half the
    // last, so all the rest is below the last term taken.
    mpq_class sum = 0, term = 1;
    for (long i = 0; i <= 2 * k + 100; ++i) {
      if (i > 0) term = term * k / i;
      sum += term;
    }
    e = n < 0 ? Range{1 / (sum + term), 1 / sum} : Range{sum, sum + term};
  }
  return e;
}

// √x for x at or above zero: bounds from a 512-bit root, squared to make
// sure of their side.
inline std::optional<Range> root_of(const Range& x) {
  if (sgn(x.low) < 0) return std::nullopt;
  const auto beside = [](const mpq_class& v, bool above) {
    mpf_class f(v, 512);
    f = sqrt(f);
    mpq_class r(f);
    const mpq_class step = r / mpq_class(mpz_class("1" + std::string(100, '0')));
    while (above ? r * r < v : r * r > v) r += above ? step : -step;
    return r;
  };
  return Range{beside(x.low, false), beside(x.high, true)};
}

// The rating a resistor taking half `needed` watts is bought with: the
// smallest of 1/8, 1/4, 1/2, 1, 2 and 5 W that is `needed` or more; nothing
// above 5 W (a power resistor).
inline std::optional<mpq_class> common_rating(const mpq_class& needed) {
  for (const mpq_class& r : {mpq_class(1, 8), mpq_class(1, 4), mpq_class(1, 2), mpq_class(1), mpq_class(2),
                            mpq_class(5)}) {
    if (r >= needed) return r;
  }
  return std::nullopt;
}

// A rating as a line writes it ("1/8W", "2W", "power resistor"); nothing
// for anything else.
inline std::optional<std::optional<mpq_class>> rating_named(std::string_view text) {
  if (text == "power resistor") return std::optional<mpq_class>{};
  for (const auto& [name, watts] : {std::pair{"1/8W", mpq_class(1, 8)}, std::pair{"1/4W", mpq_class(1, 4)},
                                    std::pair{"1/2W", mpq_class(1, 2)}, std::pair{"1W", mpq_class(1)},
                                    std::pair{"2W", mpq_class(2)}, std::pair{"5W", mpq_class(5)}}) {
    if (text == name) return std::optional<mpq_class>(watts);
  }
  return std::nullopt;
}

// The standard value of `series` nearest `ohms`, as the program names it:
// of the neighbours a <= ohms < b, a below their geometric middle, b from
// there on; the end parts (1 Ω, 10 MΩ) beyond the ends within their
// tolerance (5 % for E24, 10 % for E12). Nothing beyond that.
inline std::optional<mpq_class> nearest_part(const mpq_class& ohms, bool e24) {
  static const std::vector<int> kE24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                     33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
  static const std::vector<int> kE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
  const std::vector<int>& digits = e24 ? kE24 : kE12;
  const mpq_class tolerance(e24 ? 5 : 10, 100);
  std::vector<mpq_class> parts;
  for (int decade = 0; decade <= 6; ++decade) {
    for (const int d : digits) parts.push_back(mpq_class(d) * ten_to_the(decade - 1));
  }
  parts.push_back(ten_to_the(7));
  if (ohms < parts.front()) {
    if (ohms >= parts.front() * (1 - tolerance)) return parts.front();
    return std::nullopt;
  }
  if (ohms >= parts.back()) {
    if (ohms <= parts.back() * (1 + tolerance)) return parts.back();
    return std::nullopt;
  }
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    if (ohms >= parts[i + 1]) continue;
    return ohms * ohms < parts[i] * parts[i + 1] ? parts[i] : parts[i + 1];
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// The pieces of a line.

// A number as printed, with its unit: its value in base units and the worth
// of its last digit there.
struct PrintedNumber {
  mpq_class value;
  mpq_class last_digit;
  bool has_unit = false;
};

struct Token {
  enum class Kind {
    Number, Unknown, Name, Plus, Minus, Times, Divide, Parallel, Open, Close, Square, Exp, Root, Nearest
  };
  Kind kind;
  PrintedNumber number{};
  std::string name{};
};

// The units a number may carry, longest first where one begins another.
struct UnitWorth {
  std::string text;
  mpq_class worth;
};

inline const std::vector<UnitWorth>& units() {
  static const std::vector<UnitWorth> all = [] {
    std::vector<UnitWorth> u{{"min", mpq_class(60)}, {"h", mpq_class(3600)}, {"%", mpq_class(1, 100)}};
    static const std::array<std::pair<std::string_view, int>, 8> prefixes{
        {{"p", -12}, {"n", -9}, {"µ", -6}, {"m", -3}, {"k", 3}, {"M", 6}, {"G", 9}, {"", 0}}};
    static const std::array<std::string_view, 7> bases{"V", "A", "W", "Ω", "F", "H", "s"};
    for (const auto& [prefix, power] : prefixes) {
      for (const std::string_view base : bases) u.push_back({std::string(prefix) + std::string(base), ten_to_the(power)});
    }
    return u;
  }();
  return all;
}

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
inline bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The tokens of `text`; nothing where a character belongs to no token.
inline std::optional<std::vector<Token>> tokens_of(std::string_view text) {
  using TokenKind = Token::Kind;
  std::vector<Token> tokens;
  std::size_t at = 0;
  const auto here = [&](std::string_view s) { return text.substr(at, s.size()) == s; };
  // A unit at `from`, not running on into a letter or digit.
  const auto unit_at = [&](std::size_t from) -> const UnitWorth* {
    for (const UnitWorth& u : units()) {
      if (text.substr(from, u.text.size()) != u.text) continue;
      const std::size_t end = from + u.text.size();
      if (end < text.size() && (is_letter(text[end]) || is_digit(text[end]))) continue;
      return &u;
    }
    return nullptr;
  };
  static const std::array<std::pair<std::string_view, TokenKind>, 14> kSymbols{{{"---", TokenKind::Unknown},
                                                                           {"√", TokenKind::Root},
                                                                           {"||", TokenKind::Parallel},
                                                                           {"∥", TokenKind::Parallel},
                                                                           {"+", TokenKind::Plus},
                                                                           {"−", TokenKind::Minus},
                                                                           {"-", TokenKind::Minus},
                                                                           {"∙", TokenKind::Times},
                                                                           {"÷", TokenKind::Divide},
                                                                           {"/", TokenKind::Divide},
                                                                           {"(", TokenKind::Open},
                                                                           {")", TokenKind::Close},
                                                                           {"²", TokenKind::Square},
                                                                           {"e^", TokenKind::Exp}}};
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    if (is_digit(text[at])) {
      std::string digits;
      int decimals = 0;
      for (; at < text.size() && is_digit(text[at]); ++at) digits += text[at];
      if (at + 1 < text.size() && text[at] == '.' && is_digit(text[at + 1])) {
        for (++at; at < text.size() && is_digit(text[at]); ++at, ++decimals) digits += text[at];
      }
      int exponent = 0;
      if (at < text.size() && text[at] == 'E') {
        std::size_t e = at + 1;
        bool minus = false;
        if (text.substr(e, 3) == "−") {
          minus = true;
          e += 3;
        } else if (e < text.size() && text[e] == '-') {
          minus = true;
          ++e;
        }
        if (e >= text.size() || !is_digit(text[e])) return std::nullopt;
        for (; e < text.size() && is_digit(text[e]); ++e) exponent = exponent * 10 + (text[e] - '0');
        if (minus) exponent = -exponent;
        at = e;
      }
      PrintedNumber n;
      n.value = mpq_class(mpz_class(digits, 10)) * ten_to_the(exponent - decimals);
      n.last_digit = ten_to_the(exponent - decimals);
      // The unit, right behind the number or after one blank.
      const UnitWorth* unit = unit_at(at);
      if (unit == nullptr && at < text.size() && text[at] == ' ') {
        unit = unit_at(at + 1);
        if (unit != nullptr) ++at;
      }
      if (unit != nullptr) {
        n.value *= unit->worth;
        n.last_digit *= unit->worth;
        n.has_unit = true;
        at += unit->text.size();
      }
      tokens.push_back({TokenKind::Number, n});
      continue;
    }
    if (here("nearest(")) {
      tokens.push_back({TokenKind::Nearest});
      tokens.push_back({TokenKind::Open});
      at += 8;
      continue;
    }
    const auto symbol =
        std::find_if(kSymbols.begin(), kSymbols.end(), [&](const auto& s) { return here(s.first); });
    if (symbol != kSymbols.end()) {
      tokens.push_back({symbol->second});
      at += symbol->first.size();
      continue;
    }
    // A name: letters (τ among them) and digits, and a series in brackets
    // right behind it ("I(E24)").
    std::string name;
    while (at < text.size()) {
      if (is_letter(text[at]) || (!name.empty() && is_digit(text[at]))) {
        name += text[at++];
      } else if (here("τ")) {
        name += "τ";
        at += 2;
      } else {
        break;
      }
    }
    if (name.empty()) return std::nullopt;
    if (at < text.size() && text[at] == '(' && name != "e") {
      const std::size_t close = text.find(')', at);
      const std::string_view inside = text.substr(at + 1, close == std::string_view::npos ? 0 : close - at - 1);
      if (close != std::string_view::npos && !inside.empty() &&
          std::all_of(inside.begin(), inside.end(), [](char c) { return is_letter(c) || is_digit(c); })) {
        name += std::string(text.substr(at, close - at + 1));
        at = close + 1;
      }
    }
    tokens.push_back({TokenKind::Name, {}, name});
  }
  return tokens;
}

// What a piece gives: a range, or that it is symbolic (it holds a name) or
// holds an unknown value. `widened`: each number with a unit spans half a unit
// of its last digit either way.
struct Worth {
  bool read = false;  // the piece follows the grammar
  bool symbolic = false;
  bool unknown = false;
  std::optional<Range> range;  // where neither, and it can be worked out
};

// sum := product (("+" | "−") product)*; product := parallel (("∙" | "÷" |
// "/") parallel)*; parallel := unary (("∥") unary)*; unary := ("−" | "+")
// unary | power; power := primary "²"?; primary := number | name | "---" |
// "(" sum ")" | "e^(" sum ")" | "√(" sum ")" | "nearest(" sum ")".
class PieceReader {
 public:
  PieceReader(std::vector<Token> tokens, bool widened, std::optional<bool> e24)
      : tokens_(std::move(tokens)), widened_(widened), e24_(e24) {}

  Worth read() {
    Worth w;
    std::optional<Range> value = sum();
    w.read = ok_ && at_ == tokens_.size();
    w.symbolic = symbolic_;
    w.unknown = unknown_;
    if (w.read && !symbolic_ && !unknown_) w.range = value;
    return w;
  }

 private:
  using TokenKind = Token::Kind;
  bool next_is(TokenKind k) const { return at_ < tokens_.size() && tokens_[at_].kind == k; }
  bool take(TokenKind k) {
    if (!next_is(k)) return false;
    ++at_;
    return true;
  }
  // Combines two ranges where both are known.
  template <typename Op>
  std::optional<Range> both(const std::optional<Range>& a, const std::optional<Range>& b, Op op) {
    if (!a || !b) return std::nullopt;
    return op(*a, *b);
  }

  std::optional<Range> sum() {
    std::optional<Range> v = product();
    while (ok_ && (next_is(TokenKind::Plus) || next_is(TokenKind::Minus))) {
      const bool plus = tokens_[at_++].kind == TokenKind::Plus;
      const std::optional<Range> t = product();
      v = both(v, t, [&](const Range& a, const Range& b) { return std::optional(plus ? a + b : a - b); });
    }
    return v;
  }
  std::optional<Range> product() {
    std::optional<Range> v = parallel();
    while (ok_ && (next_is(TokenKind::Times) || next_is(TokenKind::Divide))) {
      const bool times = tokens_[at_++].kind == TokenKind::Times;
      const std::optional<Range> f = parallel();
      v = both(v, f, [&](const Range& a, const Range& b) { return times ? std::optional(a * b) : a / b; });
    }
    return v;
  }
  std::optional<Range> parallel() {
    std::optional<Range> v = unary();
    while (ok_ && take(TokenKind::Parallel)) {
      const std::optional<Range> o = unary();
      v = both(v, o, [](const Range& a, const Range& b) -> std::optional<Range> {
        const Range one = point(1);
        const std::optional<Range> ra = one / a, rb = one / b;
        if (!ra || !rb) return std::nullopt;
        return one / (*ra + *rb);
      });
    }
    return v;
  }
  std::optional<Range> unary() {
    if (take(TokenKind::Minus)) {
      const std::optional<Range> v = unary();
      return v ? std::optional(-*v) : std::nullopt;
    }
    take(TokenKind::Plus);
    return power();
  }
  std::optional<Range> power() {
    std::optional<Range> v = primary();
    if (ok_ && take(TokenKind::Square) && v) {
      // The square of a range across zero starts at zero.
      Range s = *v * *v;
      if (sgn(v->low) < 0 && sgn(v->high) > 0) s.low = 0;
      v = s;
    }
    return v;
  }
  std::optional<Range> primary() {
    if (at_ >= tokens_.size()) {
      ok_ = false;
      return std::nullopt;
    }
    const Token& t = tokens_[at_];
    switch (t.kind) {
      case TokenKind::Number: {
        ++at_;
        if (!widened_ || !t.number.has_unit) return point(t.number.value);
        const mpq_class half = t.number.last_digit / 2;
        return Range{t.number.value - half, t.number.value + half};
      }
      case TokenKind::Name:
        ++at_;
        symbolic_ = true;
        return std::nullopt;
      case TokenKind::Unknown:
        ++at_;
        unknown_ = true;
        return std::nullopt;
      case TokenKind::Open:
      case TokenKind::Exp:
      case TokenKind::Root:
      case TokenKind::Nearest: {
        ++at_;
        if (t.kind != TokenKind::Open && !take(TokenKind::Open)) break;
        const std::optional<Range> v = sum();
        if (!take(TokenKind::Close)) break;
        if (t.kind == TokenKind::Exp) return v ? exponential_of(*v) : std::nullopt;
        if (t.kind == TokenKind::Root) return v ? root_of(*v) : std::nullopt;
        if (t.kind == TokenKind::Nearest) {
          if (!v || !e24_) return std::nullopt;
          const std::optional<mpq_class> low = nearest_part(v->low, *e24_), high = nearest_part(v->high, *e24_);
          if (!low || !high) return std::nullopt;
          return Range{*low, *high};
        }
        return v;
      }
      default:
        break;
    }
    ok_ = false;
    return std::nullopt;
  }

  std::vector<Token> tokens_;
  bool widened_;
  std::optional<bool> e24_;  // the series of a nearest(), where the line names it
  std::size_t at_ = 0;
  bool ok_ = true;
  bool symbolic_ = false;
  bool unknown_ = false;
};

inline Worth worth_of(std::string_view piece, bool widened, std::optional<bool> e24 = std::nullopt) {
  const std::optional<std::vector<Token>> tokens = tokens_of(piece);
  if (!tokens || tokens->empty()) return {};
  return PieceReader(*tokens, widened, e24).read();
}

// The one number a piece is ("1.52mA", "−3.23%"), if it is one.
inline std::optional<PrintedNumber> single_number(std::string_view piece) {
  std::optional<std::vector<Token>> tokens = tokens_of(piece);
  if (!tokens || tokens->empty() || tokens->size() > 2) return std::nullopt;
  bool negative = false;
  if (tokens->size() == 2) {
    if (tokens->front().kind != Token::Kind::Minus && tokens->front().kind != Token::Kind::Plus) return std::nullopt;
    negative = tokens->front().kind == Token::Kind::Minus;
  }
  if (tokens->back().kind != Token::Kind::Number) return std::nullopt;
  PrintedNumber n = tokens->back().number;
  if (negative) n.value = -n.value;
  return n;
}

// True when every value of `r` rounds half away from zero to `shown` at its
// last digit.
inline bool rounds_to(const Range& r, const PrintedNumber& shown) {
  const mpq_class half = shown.last_digit / 2;
  const mpq_class below = shown.value - half, above = shown.value + half;
  const int sign = sgn(shown.value);
  const bool low_ok = sign > 0 ? r.low >= below : r.low > below;
  const bool high_ok = sign < 0 ? r.high <= above : r.high < above;
  return low_ok && high_ok;
}

// ---------------------------------------------------------------------------
// The lines.

// What the reading found: every failure as a sentence, and what it held.
struct WorkingReading {
  std::vector<std::string> failures;
  int equal_lines = 0;   // relations "=" held
  int rounded_lines = 0; // relations "≈" held
  int steps = 0, checks = 0;
};

inline int cells_of(std::string_view utf8) {
  return static_cast<int>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The pieces of a chain and the relations between them, split at " = " and
// " ≈ " outside brackets.
struct Chain {
  std::vector<std::string> pieces;
  std::vector<bool> approximate;  // between piece i and i + 1
};

inline Chain chain_of(const std::string& line) {
  Chain c;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] == '(') ++depth;
    if (line[at] == ')') --depth;
    if (depth != 0) continue;
    const bool equals = line.compare(at, 3, " = ") == 0, about = line.compare(at, 5, " ≈ ") == 0;
    if (!equals && !about) continue;
    c.pieces.push_back(line.substr(start, at - start));
    c.approximate.push_back(about);
    at += equals ? 2 : 4;
    start = at + 1;
  }
  c.pieces.push_back(line.substr(start));
  return c;
}

class WorkingReader {
 public:
  // Reads `text` (the whole output of `voltrix solve … --explain`) from its
  // "Working:" line on; the lines are at most `width` cells.
  WorkingReading read(const std::string& text, int width = 78) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines_.push_back(line);
    while (at_ < lines_.size() && lines_[at_] != "Working:") ++at_;
    if (at_ == lines_.size()) {
      fail("no \"Working:\" line");
      return reading_;
    }
    for (std::size_t i = at_; i < lines_.size(); ++i) {
      if (cells_of(lines_[i]) > width) fail("wider than " + std::to_string(width) + " cells: " + lines_[i]);
    }
    ++at_;
    while (at_ < lines_.size() && step()) {
    }
    if (at_ < lines_.size() && lines_[at_] == "Checks:") {
      ++at_;
      while (at_ < lines_.size() && check()) {
      }
    }
    // What may follow: the message of an incomplete solution.
    for (; at_ < lines_.size(); ++at_) {
      if (lines_[at_].rfind("voltrix solve: ", 0) != 0) fail("a line the reader does not know: " + lines_[at_]);
    }
    return reading_;
  }

 private:
  void fail(std::string why) { reading_.failures.push_back(std::move(why)); }
  bool more() const { return at_ < lines_.size(); }
  const std::string& line() const { return lines_[at_]; }
  static bool indented(const std::string& l, std::size_t n) {
    return l.size() > n && l.compare(0, n, std::string(n, ' ')) == 0 && l[n] != ' ';
  }

  // Lines of words from the current one on, up to one that ends with ".":
  // a rule, a fault or a verdict. False when none ends so.
  bool sentence(std::size_t first_indent) {
    for (bool first = true; more(); first = false) {
      const std::string& l = line();
      if (!first && !indented(l, first_indent)) return false;
      ++at_;
      if (!l.empty() && l.back() == '.') return true;
    }
    return false;
  }

  // The line of a chain from the current one on, with its continuations
  // (indented by 9) joined back.
  std::string joined_chain() {
    std::string chain = line().substr(5);
    for (++at_; more() && indented(line(), 9); ++at_) chain += " " + line().substr(9);
    return chain;
  }

  bool step() {
    const std::string& head = line();
    const std::size_t dot = head.find(". ");
    if (dot == std::string::npos || dot < 1 || dot > 3 ||
        !std::all_of(head.begin(), head.begin() + static_cast<long>(dot),
                     [](char c) { return c == ' ' || is_digit(c); }) ||
        !is_digit(head[dot - 1])) {
      return false;
    }
    ++reading_.steps;
    const std::string where = head;
    if (!sentence(5)) {
      fail("a rule that does not end: " + where);
      return false;
    }
    if (!more() || !indented(line(), 5)) {
      fail("a step without its line: " + where);
      return false;
    }
    const std::string chain = joined_chain();
    const std::optional<bool> e24 = hold(chain, false, where);
    if (more() && line().rfind("     in base units: ", 0) == 0) {
      lines_[at_] = "     " + line().substr(20);
      hold(joined_chain(), false, where + " (in base units)", e24);
    }
    if (more() && line().rfind("     unknown: ", 0) == 0) {
      if (chain.find("---") == std::string::npos) fail("a fault named for a known result: " + where);
      if (!sentence(5)) fail("a fault that does not end: " + where);
    }
    return true;
  }

  bool check() {
    if (line().rfind("   - ", 0) != 0) return false;
    ++reading_.checks;
    const std::string where = line();
    if (!sentence(5)) {
      fail("a verdict that does not end: " + where);
      return false;
    }
    if (!more() || !indented(line(), 5)) {
      fail("a check without its sum: " + where);
      return false;
    }
    std::string sum = joined_chain();
    const std::size_t against = sum.find(", against ");
    if (against != std::string::npos) {
      hold(sum.substr(against + 10), true, where);
      sum.resize(against);
    }
    hold(sum, true, where);
    return true;
  }

  // Holds each relation of `chain` between two pieces that hold numbers; the
  // series of a nearest() is the quantity the chain begins with (or that of
  // the step, for its base-unit line). Gives that series.
  std::optional<bool> hold(const std::string& chain, bool sum, const std::string& where,
                           std::optional<bool> e24 = std::nullopt) {
    const Chain c = chain_of(chain);
    if (c.pieces.front() == "E24") e24 = true;
    if (c.pieces.front() == "E12") e24 = false;
    static constexpr std::string_view kRating = "smallest rating ≥ ";
    std::vector<Worth> exact;
    std::vector<bool> rating;  // "smallest rating ≥ …"
    for (const std::string& piece : c.pieces) {
      rating.push_back(piece.rfind(kRating, 0) == 0);
      if (rating_named(piece)) {
        exact.push_back({true, false, false, std::nullopt});  // a rating's name: held below
        continue;
      }
      // The divider's pair, found by trying every pair of its series: no
      // arithmetic of the line's digits.
      const bool pair = (piece.rfind("R1 of the E", 0) == 0 || piece.rfind("R2 of the E", 0) == 0) &&
                        piece.find(" pair nearest ") != std::string::npos;
      exact.push_back(pair ? Worth{true, true, false, std::nullopt}
                           : worth_of(rating.back() ? piece.substr(kRating.size()) : piece, false, e24));
      if (!exact.back().read) fail("a piece the reader cannot read: \"" + piece + "\" in " + chain);
    }
    for (std::size_t i = 0; i + 1 < c.pieces.size(); ++i) {
      const Worth& left = exact[i];
      if (!left.read || left.symbolic || left.unknown || !exact[i + 1].read || exact[i + 1].symbolic ||
          exact[i + 1].unknown) {
        continue;
      }
      const std::string relation = c.pieces[i] + (c.approximate[i] ? " ≈ " : " = ") + c.pieces[i + 1];
      if (rating[i]) {
        hold_rating(c.pieces[i].substr(kRating.size()), c.pieces[i + 1], c.approximate[i], relation + " (" + where + ")");
        continue;
      }
      if (rating_named(c.pieces[i + 1])) {
        fail("a rating of no \"smallest rating ≥\": " + relation + " (" + where + ")");
        continue;
      }
      const std::optional<PrintedNumber> result = single_number(c.pieces[i + 1]);
      if (!result) {
        fail("a result that is not one number: " + relation + " (" + where + ")");
        continue;
      }
      if (!left.range) {
        fail("nothing to work out: " + relation + " (" + where + ")");
        continue;
      }
      const bool equal = sum ? left.range->low == result->value && left.range->high == result->value
                             : rounds_to(*left.range, *result);
      if (!c.approximate[i]) {
        if (equal) {
          ++reading_.equal_lines;
        } else {
          fail("\"=\" where the digits do not give the result: " + relation + " (" + where + ")");
        }
        continue;
      }
      if (equal) fail("\"≈\" where \"=\" holds: " + relation + " (" + where + ")");
      const Worth varied = worth_of(c.pieces[i], true, e24);
      const mpq_class half = result->last_digit / 2;
      if (varied.range && varied.range->low - half <= result->value && result->value <= varied.range->high + half) {
        ++reading_.rounded_lines;
      } else {
        fail("\"≈\" beyond the range of the digits put in: " + relation + " (" + where + ")");
      }
    }
    return e24;
  }

  // "smallest rating ≥ X = name": the smallest common rating X reaches, or a
  // power resistor above them all; with "≈", one of those X's digits give
  // within half a unit of its last digit.
  void hold_rating(const std::string& needed, const std::string& name, bool approximate, const std::string& what) {
    const std::optional<std::optional<mpq_class>> shown = rating_named(name);
    const Worth point = worth_of(needed, false), varied = worth_of(needed, true);
    if (!shown || !point.range || !varied.range) {
      fail("a rating the reader cannot hold: " + what);
      return;
    }
    // Nothing (a power resistor) stands above every rating.
    const auto at_most = [](const std::optional<mpq_class>& a, const std::optional<mpq_class>& b) {
      return !b || (a && *a <= *b);
    };
    const std::optional<mpq_class> exact = common_rating(point.range->low);
    const bool equal = common_rating(point.range->high) == exact && exact == *shown;
    if (!approximate) {
      if (equal) {
        ++reading_.equal_lines;
      } else {
        fail("\"=\" where the digits do not give the rating: " + what);
      }
      return;
    }
    if (equal) fail("\"≈\" where \"=\" holds: " + what);
    if (at_most(common_rating(varied.range->low), *shown) && at_most(*shown, common_rating(varied.range->high))) {
      ++reading_.rounded_lines;
    } else {
      fail("\"≈\" beyond the ratings of the digits put in: " + what);
    }
  }

  std::vector<std::string> lines_;
  std::size_t at_ = 0;
  WorkingReading reading_;
};

}  // namespace voltrix::testing
