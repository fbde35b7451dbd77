// The text table and the JSON of a Report.
#include "batch/report_output.h"

#include <algorithm>
#include <cstdio>
#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

#include "console/numbers.h"
#include "engvalue/room_text.h"

namespace voltrix {
namespace {

// Cells a UTF-8 text fills: its characters.
std::size_t cells_of(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string padded(std::string_view text, std::size_t width, bool right) {
  const std::string blanks(width > cells_of(text) ? width - cells_of(text) : 0, ' ');
  return right ? blanks + std::string(text) : std::string(text) + blanks;
}

}  // namespace

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

namespace {

std::string json_strings(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) out += (i ? ", " : "") + json_string(texts[i]);
  return out + "]";
}

bool any_unknown(const Report& report) {
  return std::any_of(report.quantities.begin(), report.quantities.end(),
                     [](const ReportedQuantity& q) { return shown_as_unknown(q.value); });
}

// The note on the unknown values and the faults behind them, each kind once
// with how often it was met: "overflow (2), division by zero (1)".
std::string fault_note(const Report& report) {
  std::string note = "--- marks a value left unknown: its formula faulted, or it was computed from an unknown value.";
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
  return kinds.empty() ? note : note + ".";
}

// The members a step gives its quantity in the JSON: ", "rule": ..., "formula":
// ..., "substituted": ..., "result": ..., "approximate": ...", the base-unit
// line and the fault where it has them.
std::string step_members(const WorkedStep& step) {
  std::string members = ", \"rule\": " + json_string(step.rule) + ", \"formula\": " + json_string(step.formula) +
                        ", \"substituted\": " + json_string(step.substituted) + ", \"result\": " +
                        json_string(step.result) + ", \"approximate\": " + (step.approximate ? "true" : "false");
  if (!step.base_units.empty()) members += ", \"base_units\": " + json_string(step.base_units);
  if (!step.fault.empty()) members += ", \"fault\": " + json_string(step.fault);
  return members;
}

// The members of the quantity `name` from its step of the working; "" when it
// has none (a given value, or no working asked for).
std::string working_members(const Working& working, const std::string& name) {
  for (const WorkedStep& step : working.steps) {
    if (step.listed && step.quantity == name) return step_members(step);
  }
  return "";
}

// The working's arrays after the notes: the steps of values the table does not
// list ("intermediate") and the checks; "" without a working.
std::string working_arrays(const Working& working) {
  if (working.empty()) return "";
  std::string out = ",\n  \"intermediate\": [";
  bool first = true;
  for (const WorkedStep& step : working.steps) {
    if (step.listed) continue;
    out += std::string(first ? "\n" : ",\n") + "    {\"name\": " + json_string(step.quantity) +
           ", \"text\": " + json_string(step.result) + step_members(step) + "}";
    first = false;
  }
  out += first ? "]" : "\n  ]";
  out += ",\n  \"checks\": [";
  for (std::size_t i = 0; i < working.checks.size(); ++i) {
    const WorkedCheck& c = working.checks[i];
    out += std::string(i ? ",\n" : "\n") + "    {\"rule\": " + json_string(c.rule) +
           ", \"formula\": " + json_string(c.formula) + ", \"substituted\": " + json_string(c.substituted) +
           ", \"total\": " + json_string(c.total) + ", \"text\": " + json_string(c.result) +
           ", \"approximate\": " + (c.approximate ? "true" : "false") + ", \"holds\": " +
           (!c.holds ? "null, \"reason\": " + json_string(c.reason) : *c.holds ? "true" : "false") + "}";
  }
  out += working.checks.empty() ? "]" : "\n  ]";
  return out;
}

}  // namespace

std::string json_number(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, guarded(value)).ptr;
  return std::string(text, end);
}

void write_text(const Report& report, std::ostream& out) {
  const std::string name_heading = "quantity", text_heading = "shown";
  std::size_t name_width = name_heading.size(), text_width = text_heading.size();
  for (const ReportedQuantity& q : report.quantities) {
    name_width = std::max(name_width, cells_of(q.name));
    text_width = std::max(text_width, cells_of(q.text));
  }
  out << report.title << "\n";
  out << padded(name_heading, name_width, false) << "  " << padded(text_heading, text_width, true) << "  meaning\n";
  for (const ReportedQuantity& q : report.quantities) {
    out << padded(q.name, name_width, false) << "  " << padded(q.text, text_width, true) << "  " << q.meaning
        << (q.given ? ", given" : "") << "\n";
  }
  for (const std::string& note : report.notes) out << "note: " << note << "\n";
  if (any_unknown(report) || !report.faults.empty()) out << "note: " << fault_note(report) << "\n";
  if (!report.working.empty()) {
    out << "\n";
    for (const std::string& line : working_lines(report.working)) out << line << "\n";
  }
}

void write_json(const Report& report, std::ostream& out) {
  out << "{\n  \"problem\": " << json_string(report.problem) << ",\n";
  if (!report.find.empty()) out << "  \"find\": " << json_string(report.find) << ",\n";
  if (report.resistors > 0) out << "  \"resistors\": " << report.resistors << ",\n";
  if (report.time_constants > 0) out << "  \"time_constants\": " << report.time_constants << ",\n";
  out << "  \"quantities\": [\n";
  for (std::size_t i = 0; i < report.quantities.size(); ++i) {
    const ReportedQuantity& q = report.quantities[i];
    out << "    {\"name\": " << json_string(q.name)
        << ", \"value\": " << (shown_as_unknown(q.value) ? std::string("null") : json_number(q.value))
        << ", \"unit\": " << json_string(q.unit) << ", \"text\": " << json_string(q.text)
        << ", \"given\": " << (q.given ? "true" : "false") << ", \"meaning\": " << json_string(q.meaning)
        << working_members(report.working, q.name) << "}"
        << (i + 1 < report.quantities.size() ? "," : "") << "\n";
  }
  out << "  ],\n  \"faults\": " << json_strings(report.faults) << ",\n";
  std::vector<std::string> notes = report.notes;
  if (any_unknown(report) || !report.faults.empty()) notes.push_back(fault_note(report));
  out << "  \"notes\": " << json_strings(notes) << working_arrays(report.working) << "\n}\n";
}

}  // namespace voltrix
