// GETVALUE and GETOHMS: field loops over read_value.
#include "engvalue/value_entry.h"

#include "console/arith.h"
#include "engvalue/value_reading.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

// A number beyond a double is an overflow: the installed error trap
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
// `trim_leading_blanks` the caller's text loses its leading blanks.
void enter_value(EntryKind kind, bool trim_leading_blanks, std::string& text, int row, int column, int width,
                 int foreground, int background, double& result) {
  for (;;) {
    text = LINEEDIT(row, column, width, foreground, background, "", text);
    if (trim_leading_blanks) text.erase(0, text.find_first_not_of(' '));
    const ValueReading reading = read_value(text, kind);
    if (reading.accepted()) {
      result = reading.value;
      return;
    }
    if (reading.refusal == Refusal::BeyondRange) report_overflow();
  }
}

}  // namespace

void GETVALUE(std::string& text, int row, int column, int width, int foreground, int background, double& result) {
  enter_value(EntryKind::Value, true, text, row, column, width, foreground, background, result);
}

void GETOHMS(std::string& text, int row, int column, int width, int foreground, int background, double& result) {
  enter_value(EntryKind::Ohms, false, text, row, column, width, foreground, background, result);
}

}  // namespace voltrix
