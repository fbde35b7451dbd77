// GETVALUE and GETOHMS: field loops over read_value.
#include "engvalue/value_entry.h"

#include <utility>

#include "console/arith.h"
#include "console/cp437.h"
#include "engvalue/entry_rules.h"
#include "engvalue/value_reading.h"
#include "toolkit/bottom_row.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

// A number beyond a double is an overflow: the installed error trap
// shows its message. With none installed the fault ends the program.
void report_overflow() { handle_fault(RuntimeFault("overflow")); }

// Opens the field (no prompt; every caller passes a positive width, so it
// starts empty) until `check` accepts its text. A refused text shows its reason
// on the bottom row with the chirp, and the field opens again blank; one
// beyond a double goes to the error trap instead. An accepted text with a
// notice (entry_notice.h) shows it on the bottom row until the next key. With
// `trim_leading_blanks` the caller's text loses its leading blanks. Esc in
// the empty field, where `ways` offers it, ends the entry at once.
FieldEnd enter_value(const EntryCheck& check, bool trim_leading_blanks, std::string& text, const FieldSetup& field,
                     double& result, const FieldWays& ways) {
  for (;;) {
    FieldAnswer answer = edit_field(field, "", utf8_to_cp437(text), ways);
    Cp437String typed = std::move(answer.text);
    if (trim_leading_blanks) typed.erase(0, typed.view().find_first_not_of(' '));
    text = cp437_to_utf8(typed);
    if (answer.end == FieldEnd::Back) return FieldEnd::Back;
    const CheckedEntry checked = check(typed);
    if (checked.accepted()) {
      result = checked.value;
      // What the value was taken as, where it may not be what was meant: it
      // stands like a refusal's reason, without the chirp.
      if (!checked.notice.empty()) {
        show_reason(checked.notice, field.row == kBottomRow ? BottomRowUse::ScreensOwn : BottomRowUse::Free);
      }
      return FieldEnd::Enter;
    }
    if (checked.reading == Refusal::BeyondRange) {
      report_overflow();
    } else {
      refuse_in_field(checked.reason);
    }
  }
}

EntryCheck by_rule(const EntryRule& rule) {
  return [rule](Cp437Text text) { return check_entry(text, rule); };
}

}  // namespace

FieldEnd GETVALUE(std::string& text, const FieldSetup& field, double& result, const FieldWays& ways) {
  return enter_value(by_rule(EntryRule{Quantity::Voltage}), true, text, field, result, ways);
}

FieldEnd GETOHMS(std::string& text, const FieldSetup& field, double& result, const FieldWays& ways) {
  return enter_value(by_rule(EntryRule{Quantity::Resistance}), false, text, field, result, ways);
}

FieldEnd enter_quantity(const EntryRule& rule, std::string& text, const FieldSetup& field, double& result,
                        const FieldWays& ways) {
  return enter_value(by_rule(rule), rule.quantity != Quantity::Resistance, text, field, result, ways);
}

FieldEnd enter_checked(const EntryCheck& check, std::string& text, const FieldSetup& field, double& result,
                       const FieldWays& ways) {
  return enter_value(check, true, text, field, result, ways);
}

}  // namespace voltrix
