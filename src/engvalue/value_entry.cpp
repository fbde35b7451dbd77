// GETVALUE and GETOHMS: field loops over read_value.
#include "engvalue/value_entry.h"

#include <utility>

#include "console/arith.h"
#include "engvalue/value_reading.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

// A number beyond single precision is an overflow: the installed error trap
// shows its message. With none installed the fault ends the program.
void report_overflow() {
  try {
    throw RuntimeFault("overflow");
  } catch (const RuntimeFault&) {
    handle_fault();
  }
}

// Opens the field (no prompt; every caller passes a positive width, so it
// starts empty) until its text reads as a value of `kind`. With
// `trim_leading_blanks` the caller's text loses its leading blanks. Esc in
// the empty field, where `ways` offers it, ends the entry at once.
FieldEnd enter_value(EntryKind kind, bool trim_leading_blanks, std::string& text, int row, int column, int width,
                     int foreground, int background, float& result, const FieldWays& ways) {
  for (;;) {
    FieldAnswer answer = edit_field(row, column, width, foreground, background, "", text, ways);
    text = std::move(answer.text);
    if (answer.end == FieldEnd::Back) return FieldEnd::Back;
    if (trim_leading_blanks) text.erase(0, text.find_first_not_of(' '));
    const ValueReading reading = read_value(text, kind);
    if (reading.accepted()) {
      result = reading.value;
      return FieldEnd::Enter;
    }
    if (reading.refusal == Refusal::BeyondSingle) report_overflow();
  }
}

}  // namespace

FieldEnd GETVALUE(std::string& text, int row, int column, int width, int foreground, int background, float& result,
                  const FieldWays& ways) {
  return enter_value(EntryKind::Value, true, text, row, column, width, foreground, background, result, ways);
}

FieldEnd GETOHMS(std::string& text, int row, int column, int width, int foreground, int background, float& result,
                 const FieldWays& ways) {
  return enter_value(EntryKind::Ohms, false, text, row, column, width, foreground, background, result, ways);
}

}  // namespace voltrix
