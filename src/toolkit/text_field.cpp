// PLACETEXT, the line editor and its chirp.
#include "toolkit/text_field.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "console/cell_memory.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/sound.h"
#include "console/ticks.h"
#include "toolkit/bottom_row.h"

namespace voltrix {
namespace {

constexpr char kFieldOpen = 16;   // ►
constexpr Cp437Text kNoUse = "This key has no use in a field";
constexpr char kFieldClose = 17;  // ◄

// The field while it is edited; what is typed is code page 437 (the keys'
// characters). `line` holds, at index p - 1, the character
// shown in screen column p: the F - 1 filler blanks, then the typed text; it is
// empty when nothing has been typed. The cursor column `k` runs from F to
// N + 1 and never above the last screen column.
class Field {
 public:
  Field(int row, int first, int width) : row_(row), first_(first), last_(first + width - 1), k_(first) {}

  // Starts from `text` in place (edit mode); the text is cut to the field.
  void preset(Cp437Text text) {
    text = text.substr(0, static_cast<std::size_t>(width()));
    line_ = Cp437String::blanks(first_ - 1);
    line_ += text;
    locate(row_, first_);
    print(text);
    k_ = std::min(first_ + static_cast<int>(text.size()), kScreenColumns);
  }

  // Handles one key; returns the reason it is refused, or nothing when it is taken.
  std::optional<Cp437String> handle(Key key) {
    if (key.is_extended()) return taken_unless(extended(key), extended_refusal(key));
    if (key.code() >= 32) return taken_unless(character(static_cast<char>(key.code())), field_full_reason(width()));
    if (key == keys::kBackspace) return taken_unless(backspace(), "Nothing to delete before the cursor");
    if (key == keys::kCtrlD) {
      cut(k_);
      return std::nullopt;
    }
    if (key == keys::kCtrlT) return taken_unless(delete_word(), "No word after the cursor");
    if (key == keys::kEsc) {
      clear();
      return std::nullopt;
    }
    return Cp437String(kNoUse);  // Enter is the caller's business
  }

  bool holds_text() const { return !typed().empty(); }
  int cursor() const { return k_; }
  bool overtype() const { return overtype_; }

  // The typed line without the filler.
  Cp437String typed() const {
    const auto filler = static_cast<std::size_t>(first_ - 1);
    return line_.size() > filler ? line_.substr(filler) : Cp437String();
  }

 private:
  // Nothing when the key was taken, else why it was refused.
  static std::optional<Cp437String> taken_unless(bool taken, Cp437Text refusal) {
    if (taken) return std::nullopt;
    return Cp437String(refusal);
  }

  int n() const { return static_cast<int>(line_.size()); }
  int width() const { return last_ - first_ + 1; }
  bool empty() const { return line_.empty(); }
  // Index in `line_` of screen column `column`.
  static std::size_t at(int column) { return static_cast<std::size_t>(column - 1); }

  bool character(char c) {
    if (k_ < first_ || k_ > last_) return false;
    if (n() < k_) {
      line_ += Cp437String::blanks(k_ - n() - 1);
      line_.push_back(c);
      locate(row_, k_);
      print(Cp437String::repeated(c, 1));
    } else if (overtype_) {
      line_.set(at(k_), c);
      locate(row_, k_);
      print(Cp437String::repeated(c, 1));
    } else {
      if (n() >= last_) return false;  // the field is full
      line_.insert(at(k_), c);
      redisplay();
    }
    k_ = std::min(k_ + 1, kScreenColumns);
    return true;
  }

  bool extended(Key key) {
    switch (key.code()) {
      case keys::kLeft.code():
        if (k_ <= first_) return false;
        --k_;
        return true;
      case keys::kRight.code():
        if (k_ > n() || k_ >= kScreenColumns) return false;
        ++k_;
        return true;
      case keys::kHome.code():
        if (empty()) return false;
        k_ = first_;
        return true;
      case keys::kEnd.code():
        if (empty()) return false;
        k_ = std::min(n() + 1, kScreenColumns);
        return true;
      case keys::kIns.code():
        overtype_ = !overtype_;
        return true;
      case keys::kDel.code():
        if (k_ < first_ || k_ > n()) return false;
        line_.erase(at(k_), 1);
        redisplay();
        return true;
      case keys::kCtrlLeft.code(): return word_left();
      case keys::kCtrlRight.code(): return word_right();
      default: return false;
    }
  }

  // Why an extended key that `extended` refused is refused.
  static Cp437Text extended_refusal(Key key) {
    switch (key.code()) {
      case keys::kLeft.code(): return "The cursor is at the start of the field";
      case keys::kRight.code(): return "The cursor is at the end of the text";
      case keys::kHome.code(): case keys::kEnd.code(): return "The field is empty";
      case keys::kDel.code(): return "Nothing to delete under the cursor";
      case keys::kCtrlLeft.code(): return "No word before the cursor";
      case keys::kCtrlRight.code(): return "No word after the cursor";
      default: return kNoUse;
    }
  }

  bool backspace() {
    if (k_ <= first_ || k_ - 1 > n()) return false;
    line_.erase(at(k_ - 1), 1);
    --k_;
    redisplay();
    return true;
  }

  // Position (from 1 at column F) of the first blank of the typed text met
  // going from position `from` by `step` (+1 or -1) up to `to`, or 0 when
  // there is none (also when the range is empty).
  int find_blank(int from, int to, int step) const {
    const Cp437String text = typed();
    const int length = static_cast<int>(text.size());
    for (int i = from; step > 0 ? i <= to : i >= to; i += step) {
      if (i >= 1 && i <= length && text[static_cast<std::size_t>(i - 1)] == ' ') return i;
    }
    return 0;
  }

  int typed_length() const { return std::max(0, n() - (first_ - 1)); }

  bool word_left() {
    if (empty() || k_ - first_ < 2) return false;
    const int blank = find_blank(k_ - first_ - 1, 1, -1);
    k_ = first_ + blank;  // the first cell of the word after that blank, or F
    redisplay();
    return true;
  }

  bool word_right() {
    if (empty() || k_ > n()) return false;
    const int blank = find_blank(k_ - first_ + 1, typed_length() - 1, +1);
    k_ = blank != 0 ? first_ + blank : std::min(n() + 1, kScreenColumns);
    redisplay();
    return true;
  }

  // Ctrl+T: the rest of the word under the cursor and the blank after it go.
  bool delete_word() {
    if (empty() || k_ > n()) return false;
    const int blank = find_blank(k_ - first_ + 1, typed_length() - 1, +1);
    if (blank == 0) return cut(k_);
    const int end = first_ + blank - 1;  // last column removed
    line_.erase(at(k_), static_cast<std::size_t>(end - k_ + 1));
    redisplay();
    return true;
  }

  // Ctrl+D and Ctrl+T without a blank: everything from column `from` on goes.
  bool cut(int from) {
    if (from >= 1 && at(from) < line_.size()) line_.resize(at(from));
    redisplay();
    return true;
  }

  void clear() {
    line_.clear();
    k_ = first_;
    locate(row_, first_);
    print(Cp437String::blanks(width()));
  }

  // Shows the typed text from column F and blanks the rest of the field.
  void redisplay() {
    if (empty()) {
      clear();
      return;
    }
    Cp437String shown = typed();
    shown.resize(static_cast<std::size_t>(width()));
    locate(row_, first_);
    print(shown);
  }

  int row_;
  int first_;  // F
  int last_;   // G
  int k_;
  bool overtype_ = false;
  Cp437String line_;
};

// The hint of a waiting field: the keys it offers besides editing.
void show_field_keys(const FieldWays& ways) {
  if (ways.help && ways.back) {
    show_hint({{"F1", "help"}, {"Esc", "back"}, {"Enter", "accept"}});
  } else if (ways.help) {
    show_hint({{"F1", "help"}, {"Enter", "accept"}});
  } else if (ways.back) {
    show_hint({{"Esc", "back"}, {"Enter", "accept"}});
  } else {
    show_hint({{"Enter", "accept"}});
  }
}

}  // namespace

int PLACETEXT(int row, int column, Colour foreground, Colour background, Cp437Text text) {
  set_colour(foreground, background);
  const int half = static_cast<int>(text.size()) / 2;
  if (column == 0) column = 40 - half;
  else if (column < 0) column = -column - half;
  locate(row, column);
  print(text);
  return column;
}

Cp437String LINEEDIT(const FieldSetup& setup, Cp437Text prompt, Cp437Text text, FieldPlace* used) {
  return edit_field(setup, prompt, text, FieldWays{}, used).text;
}

FieldAnswer edit_field(const FieldSetup& setup, Cp437Text prompt, Cp437Text text, const FieldWays& ways,
                       FieldPlace* used) {
  set_colour(setup.foreground, setup.background);
  const int row = setup.row;
  int column = setup.column;
  const bool edit = setup.width < 0;
  const int width = std::abs(setup.width);
  const int prompt_cells = prompt.empty() ? 0 : static_cast<int>(prompt.size()) + 2;
  if (column == 0) column = 40 - (width + prompt_cells) / 2;
  if (used != nullptr) *used = FieldPlace{column, width};

  const int first = column + prompt_cells;
  Field field(row, first, width);
  set_cursor(false, 6, 7);

  // The prompt, then the brackets; the cell between them keeps what it had.
  locate(row, column);
  print(prompt);
  locate(row, first - 1);
  Cp437String brackets = Cp437String::repeated(kFieldOpen, 1) + Cp437String::blanks(width);
  brackets.push_back(kFieldClose);
  print(brackets);
  if (edit) field.preset(text);
  // The bottom row is the field's own when it stands there.
  const BottomRowUse bottom = row == kBottomRow ? BottomRowUse::ScreensOwn : BottomRowUse::Free;
  if (bottom == BottomRowUse::Free) show_field_keys(ways);

  for (;;) {
    locate(row, field.cursor(), true, field.overtype() ? 1 : 6, 7);
    const Key key = wait_key_or_paste();  // a paste is typing; serves nothing
    set_cursor(false, 6, 7);
    end_reason();  // a reason stands until the next key
    if (key == keys::kEnter) {
      clear_hint();
      return {field.typed(), FieldEnd::Enter};
    }
    if (key == keys::kEsc && ways.back && !field.holds_text()) {
      clear_hint();
      return {Cp437String(), FieldEnd::Back};
    }
    if (key == keys::kF1 && ways.help) {
      ways.help();
      set_colour(setup.foreground, setup.background);
      continue;
    }
    if (const std::optional<Cp437String> refusal = field.handle(key)) {
      show_reason(*refusal, bottom);
      ERRBEEP();
    }
  }
}

void refuse_in_field(Cp437Text reason) {
  show_reason(reason);
  ERRBEEP();
}

Cp437String field_full_reason(int width) {
  return utf8_to_cp437("This field holds " + std::to_string(width) + (width == 1 ? " character" : " characters"));
}

void ERRBEEP() {
  constexpr double kTick = 1.0 / kTicksPerSecond;
  sound_refusal({{1000, kTick}, {1500, kTick}, {600, kTick}}, false);
}

}  // namespace voltrix
