// The text table and the JSON of a Report.
#include "batch/report_output.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "console/numbers.h"
#include "engvalue/room_text.h"

namespace voltrix {
namespace {

// Cells a UTF-8 text fills: its characters.
std::size_t cells_of(std::string_view utf8) {
  // Bytes of the form 10xxxxxx continue a character and are not counted: "µs" is three bytes but
  // two cells. Counting bytes would push the columns out of line.
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool any_unknown(const Report& report) {
  return std::any_of(report.quantities.begin(), report.quantities.end(),
                     [](const ReportedQuantity& q) { return shown_as_unknown(q.value); });
}

// The note on the unknown values and the faults behind them, each kind once
// with how often it was met: "overflow (2), division by zero (1)".
std::string fault_note(const Report& report) {
  std::string note = "--- marks a value left unknown: its formula faulted, or it was computed from an unknown value.";
  // A list of pairs, not a map, so the kinds stay in the order first met. The faults overflow,
  // division by zero, overflow give "overflow (2), division by zero (1)".
  std::vector<std::pair<std::string, int>> kinds;
  for (const std::string& fault : report.faults) {
    const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == fault; });
    if (kind == kinds.end()) {
      kinds.emplace_back(fault, 1);
    } else {
      ++kind->second;
    }
  }
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    note += (i ? ", " : " Faults: ") + kinds[i].first + " (" + std::to_string(kinds[i].second) + ")";
  }
  // The opening sentence has its full stop already; the list of faults added after it does not.
  return kinds.empty() ? note : note + ".";
}


// Appends `count` blanks.
void blanks(std::string& out, std::size_t count) { out.append(count, ' '); }

// The length of the UTF-8 sequence at the start of `text`, or 0 when it is
// not a whole, shortest, valid one.
std::size_t utf8_sequence(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

// Writes into room made at the end of a string once, through a pointer, and
// gives back what it did not use: for the many short pieces of a quantity's
// JSON, without a check of the string's size for each.
class RoomWriter {
 public:
  RoomWriter(std::string& out, std::size_t room) : out_(out) {
    const std::size_t start = out.size();
    out.resize(start + room);
    at_ = out.data() + start;
  }
  ~RoomWriter() { out_.resize(static_cast<std::size_t>(at_ - out_.data())); }
  RoomWriter(const RoomWriter&) = delete;
  RoomWriter& operator=(const RoomWriter&) = delete;

  // The room a JSON string of `text` may need: quotes, and six bytes a byte
  // (\u001f), which covers U+FFFD (three) too.
  static std::size_t string_room(std::string_view text) { return 2 + 6 * text.size(); }
  static constexpr std::size_t kNumberRoom = 32;

  void put(char c) { *at_++ = c; }
  void put(std::string_view text) {
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  void put_string(std::string_view text);
  void put_number(double value);

 private:
  std::string& out_;
  char* at_;
};

// The bytes a JSON string takes as they are: printable ASCII but the quote
// and the backslash.
constexpr std::array<bool, 256> kPlainBytes = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

void RoomWriter::put_string(std::string_view text) {
  put('"');
  std::size_t i = 0;
  while (i < text.size()) {
    // A run of plain bytes (most texts are nothing else) goes over at once.
    std::size_t run = i;
    while (run < text.size() && kPlainBytes[static_cast<unsigned char>(text[run])]) ++run;
    put(text.substr(i, run - i));
    i = run;
    if (i == text.size()) break;
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '"' || byte == '\\') {
      put('\\');
      put(text[i++]);
    } else if (byte < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      put("\\u00");
      put(kHex[byte >> 4]);
      put(kHex[byte & 0xF]);
      ++i;
    } else if (const std::size_t length = utf8_sequence(text.substr(i))) {
      put(text.substr(i, length));
      i += length;
    } else {
      put("\xEF\xBF\xBD");  // U+FFFD: the byte is no UTF-8
      ++i;
    }
  }
  put('"');
}

void RoomWriter::put_number(double value) {
  // The guarded digits are the shortest decimal of the guarded double (a
  // decimal of 15 digits or fewer is the only one of its length that reads
  // as its double), written as std::to_chars writes it: fixed or with an
  // exponent, whichever is shorter, fixed when they are as long. At most
  // 1 + 12 + 1 + 5 characters (-1.23456789012e-308) or fixed ones as few.
  const DecimalDigits d = guard_digits(value);
  if (d.negative) put('-');
  if (d.digits.empty()) return put('0');
  const int count = static_cast<int>(d.digits.size());
  const int point = d.point;  // 0.D times 10^point
  const int exponent = point - 1;
  const int magnitude = exponent < 0 ? -exponent : exponent;
  const int fixed_length = point <= 0 ? 2 - point + count : point < count ? count + 1 : point;
  const int exponent_length = count + (count > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);
  const std::string_view digits = d.digits;
  if (fixed_length <= exponent_length) {
    if (point <= 0) {
      put("0.");
      for (int k = 0; k < -point; ++k) put('0');
      put(digits);
    } else if (point < count) {
      put(digits.substr(0, static_cast<std::size_t>(point)));
      put('.');
      put(digits.substr(static_cast<std::size_t>(point)));
    } else {
      put(digits);
      for (int k = count; k < point; ++k) put('0');
    }
    return;
  }
  put(digits[0]);
  if (count > 1) {
    put('.');
    put(digits.substr(1));
  }
  put(exponent < 0 ? "e-" : "e+");
  if (magnitude < 10) put('0');
  at_ = std::to_chars(at_, at_ + 3, magnitude).ptr;
}

// Where JSON members and array items begin: each on a line of its own,
// indented two blanks a level, or all on one line, parted by ", ".
class JsonLayout {
 public:
  JsonLayout(std::string& out, bool indented) : out_(out), indented_(indented) {}
  // Before the first member or item at `depth`, and before a closing bracket
  // (at the depth of its opening line).
  void begin(int depth) {
    if (!indented_) return;
    out_ += '\n';
    blanks(out_, 2 * static_cast<std::size_t>(depth));
  }
  // Between two members or items at `depth`.
  void next(int depth) {
    out_ += ',';
    if (indented_) {
      begin(depth);
    } else {
      out_ += ' ';
    }
  }

 private:
  std::string& out_;
  bool indented_;
};

void append_json_strings(std::string& out, const std::vector<std::string>& texts) {
  out += '[';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i) out += ", ";
    append_json_string(out, texts[i]);
  }
  out += ']';
}

// A member `"name": "text"` after ", ".
void append_string_member(std::string& out, std::string_view name, std::string_view text) {
  out.append(", \"", 3);
  out += name;
  out.append("\": ", 3);
  append_json_string(out, text);
}

// The members a step gives its quantity in the JSON: ", "rule": ..., "formula":
// ..., "substituted": ..., "result": ..., "approximate": ...", the base-unit
// line and the fault where it has them.
void append_step_members(std::string& out, const WorkedStep& step) {
  append_string_member(out, "rule", step.rule);
  append_string_member(out, "formula", step.formula);
  append_string_member(out, "substituted", step.substituted);
  append_string_member(out, "result", step.result);
  out += step.approximate ? ", \"approximate\": true" : ", \"approximate\": false";
  if (!step.base_units.empty()) append_string_member(out, "base_units", step.base_units);
  if (!step.fault.empty()) append_string_member(out, "fault", step.fault);
}

// The members of the quantity `name` from its step of the working; none when
// it has none (a given value, or no working asked for).
void append_working_members(std::string& out, const Working& working, const std::string& name) {
  for (const WorkedStep& step : working.steps) {
    if (step.listed && step.quantity == name) return append_step_members(out, step);
  }
}

void append_quantity(std::string& out, const ReportedQuantity& q, const Working& working) {
  {
    RoomWriter w(out, 96 + RoomWriter::string_room(q.name) + RoomWriter::kNumberRoom + RoomWriter::string_room(q.unit) +
                          RoomWriter::string_room(q.text) + RoomWriter::string_room(q.meaning));
    w.put("{\"name\": ");
    w.put_string(q.name);
    w.put(", \"value\": ");
    if (shown_as_unknown(q.value)) {
      w.put("null");
    } else {
      w.put_number(q.value);
    }
    w.put(", \"unit\": ");
    w.put_string(q.unit);
    w.put(", \"text\": ");
    w.put_string(q.text);
    w.put(q.given ? ", \"given\": true, \"meaning\": " : ", \"given\": false, \"meaning\": ");
    w.put_string(q.meaning);
  }
  append_working_members(out, working, q.name);
  out += '}';
}

// The working's arrays after the notes: the steps of values the table does not
// list ("intermediate") and the checks; nothing without a working.
void append_working_arrays(std::string& out, JsonLayout& layout, const Working& working) {
  if (working.empty()) return;
  layout.next(1);
  out += "\"intermediate\": [";
  bool first = true;
  for (const WorkedStep& step : working.steps) {
    if (step.listed) continue;
    first ? layout.begin(2) : layout.next(2);
    out += "{\"name\": ";
    append_json_string(out, step.quantity);
    append_string_member(out, "text", step.result);
    append_step_members(out, step);
    out += '}';
    first = false;
  }
  if (!first) layout.begin(1);
  out += ']';
  layout.next(1);
  out += "\"checks\": [";
  for (std::size_t i = 0; i < working.checks.size(); ++i) {
    const WorkedCheck& c = working.checks[i];
    i ? layout.next(2) : layout.begin(2);
    out += "{\"rule\": ";
    append_json_string(out, c.rule);
    append_string_member(out, "formula", c.formula);
    append_string_member(out, "substituted", c.substituted);
    append_string_member(out, "total", c.total);
    append_string_member(out, "text", c.result);
    out += c.approximate ? ", \"approximate\": true" : ", \"approximate\": false";
    // A check with an unknown term cannot be checked: null, and why.
    if (c.holds) {
      out += *c.holds ? ", \"holds\": true}" : ", \"holds\": false}";
    } else {
      out += ", \"holds\": null";
      append_string_member(out, "reason", c.reason);
      out += '}';
    }
  }
  if (!working.checks.empty()) layout.begin(1);
  out += ']';
}

}  // namespace

void append_json_string(std::string& out, std::string_view text) {
  RoomWriter(out, RoomWriter::string_room(text)).put_string(text);
}

std::string json_string(std::string_view text) {
  std::string out;
  append_json_string(out, text);
  return out;
}

void append_json_number(std::string& out, double value) {
  RoomWriter(out, RoomWriter::kNumberRoom).put_number(value);
}

std::string json_number(double value) {
  std::string out;
  append_json_number(out, value);
  return out;
}

void append_text(const Report& report, std::string& out, std::string_view heading) {
  const std::string_view name_heading = "quantity", text_heading = "shown";
  std::size_t name_width = name_heading.size(), text_width = text_heading.size();
  for (const ReportedQuantity& q : report.quantities) {
    name_width = std::max(name_width, cells_of(q.name));
    text_width = std::max(text_width, cells_of(q.text));
  }
  out += heading;
  out += report.title;
  out += '\n';
  out += name_heading;
  blanks(out, name_width - name_heading.size() + 2 + text_width - text_heading.size());
  out += text_heading;
  out += "  meaning\n";
  for (const ReportedQuantity& q : report.quantities) {
    out += q.name;
    blanks(out, name_width - cells_of(q.name) + 2 + text_width - cells_of(q.text));
    out += q.text;
    out += "  ";
    out += q.meaning;
    if (q.given) out += ", given";
    out += '\n';
  }
  for (const std::string& note : report.notes) {
    out += "note: ";
    out += note;
    out += '\n';
  }
  if (any_unknown(report) || !report.faults.empty()) {
    out += "note: ";
    out += fault_note(report);
    out += '\n';
  }
  if (!report.working.empty()) {
    out += '\n';
    for (const std::string& line : working_lines(report.working)) {
      out += line;
      out += '\n';
    }
  }
}

void append_json(const Report& report, std::string& out, bool indented) {
  JsonLayout layout(out, indented);
  out += '{';
  layout.begin(1);
  out += "\"problem\": ";
  append_json_string(out, report.problem);
  if (!report.find.empty()) {
    layout.next(1);
    out += "\"find\": ";
    append_json_string(out, report.find);
  }
  if (report.resistors > 0) {
    layout.next(1);
    out += "\"resistors\": " + std::to_string(report.resistors);
  }
  if (report.time_constants > 0) {
    layout.next(1);
    out += "\"time_constants\": " + std::to_string(report.time_constants);
  }
  layout.next(1);
  out += "\"quantities\": [";
  for (std::size_t i = 0; i < report.quantities.size(); ++i) {
    i ? layout.next(2) : layout.begin(2);
    append_quantity(out, report.quantities[i], report.working);
  }
  if (!report.quantities.empty()) layout.begin(1);
  out += ']';
  layout.next(1);
  out += "\"faults\": ";
  append_json_strings(out, report.faults);
  layout.next(1);
  out += "\"notes\": ";
  if (any_unknown(report) || !report.faults.empty()) {
    std::vector<std::string> notes = report.notes;
    notes.push_back(fault_note(report));
    append_json_strings(out, notes);
  } else {
    append_json_strings(out, report.notes);
  }
  append_working_arrays(out, layout, report.working);
  layout.begin(0);
  out += '}';
}

void write_text(const Report& report, std::ostream& out) {
  std::string text;
  append_text(report, text);
  out << text;
}

void write_json(const Report& report, std::ostream& out) {
  std::string text;
  append_json(report, text, true);
  out << text << '\n';
}

}  // namespace voltrix
