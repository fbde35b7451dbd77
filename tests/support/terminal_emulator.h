// What the terminal layer's tests share: a terminfo entry in force for a
// scope, and a small terminal that runs what the screen writer sends, so a
// test sees what a real terminal would show.
//
// The terminal is of the ECMA-48 kind, as far as the screen writer's
// sequences for the terminals the tests use go: cursor
// moves, SGR, the clear, UTF-8 text, and the wait at the last column that
// xterm and its kind keep before they wrap. It takes what the writer sends
// in pieces of any size (a sequence or a character cut between two writes
// goes on in the next), and an Esc within a sequence starts a new one, as on
// a real terminal (what a write that failed half-way left behind). A sequence
// it does not know, or a move it cannot be sure of, is noted as a fault.
//
// Header-only: it shows cells as the terminal layer's CellStyle, so only the
// terminal's tests build it.
#pragma once

#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/cell_memory.h"
#include "console/cp437.h"
#include "terminal/cell_style.h"
#include "terminal/screen_rows.h"
#include "terminal/terminfo.h"

namespace voltrix::testing {

// The terminfo entry of `name`, set up for the lifetime of the object.
class Terminfo {
 public:
  explicit Terminfo(const char* name) : ok_(use_terminfo_entry(name)) {}
  ~Terminfo() {
    if (ok_) release_terminfo_entry();
  }
  Terminfo(const Terminfo&) = delete;
  Terminfo& operator=(const Terminfo&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

struct ShownCell {
  char32_t ch = U' ';
  CellStyle style;
  bool operator==(const ShownCell&) const = default;
};

class TerminalEmulator {
 public:
  TerminalEmulator(int rows, int columns)
      : rows_(rows), columns_(columns), grid_(static_cast<std::size_t>(rows * columns)) {}

  // Runs `bytes`, after what an earlier call left unfinished.
  void run(std::string_view bytes) {
    pending_ += bytes;
    std::size_t at = 0;
    while (at < pending_.size()) {
      const auto byte = static_cast<unsigned char>(pending_[at]);
      std::size_t next = at;
      if (byte == 0x1B) {
        next = escape(at);
      } else if (byte == '\b') {
        if (pending_wrap_) fault("a backspace from the wrap position");
        if (column_ > 0) --column_;
        next = at + 1;
      } else if (byte == 0x0F || byte == 0x07) {
        next = at + 1;  // shift in (the ASCII set, which it is anyway), the bell
      } else if (byte < 0x20) {
        fault("control character " + std::to_string(byte));
        next = at + 1;
      } else {
        next = character(at);
      }
      if (next == at) break;  // unfinished: the rest comes with the next bytes
      at = next;
    }
    pending_.erase(0, at);
  }

  const ShownCell& at(int row, int column) const {
    return grid_[static_cast<std::size_t>(row * columns_ + column)];
  }
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  int row() const { return row_; }
  int column() const { return column_; }
  bool cursor_visible() const { return cursor_visible_; }
  int scrolled() const { return scrolled_; }
  // True when no sequence or character waits for its end.
  bool idle() const { return pending_.empty(); }
  // What it could not follow, in order; empty when all was understood.
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  void fault(std::string what) {
    if (faults_.size() < 10) faults_.push_back(std::move(what));
  }

  // One UTF-8 character from `at`; `at` itself when it is not complete yet.
  std::size_t character(std::size_t at) {
    const auto lead = static_cast<unsigned char>(pending_[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0) {
      fault("bad UTF-8");
      return at + 1;
    }
    char32_t ch = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
      if (at + i >= pending_.size()) return at;
      const auto continuation = static_cast<unsigned char>(pending_[at + i]);
      if ((continuation & 0xC0) != 0x80) {
        // Cut short (a write that failed half-way): the rest starts afresh.
        print(U'\uFFFD');
        return at + i;
      }
      ch = (ch << 6) | (continuation & 0x3F);
    }
    print(ch);
    return at + length;
  }

  void print(char32_t ch) {
    if (pending_wrap_) {
      pending_wrap_ = false;
      column_ = 0;
      if (++row_ == rows_) {
        ++scrolled_;
        row_ = rows_ - 1;
      }
    }
    grid_[static_cast<std::size_t>(row_ * columns_ + column_)] = {ch, style_};
    if (column_ + 1 == columns_) {
      pending_wrap_ = true;
    } else {
      ++column_;
    }
  }

  // One escape sequence from the Esc at `at`; `at` when it is not complete yet.
  std::size_t escape(std::size_t at) {
    std::size_t next = at + 1;
    if (next >= pending_.size()) return at;
    if (pending_[next] == '(') return next + 2 <= pending_.size() ? next + 2 : at;  // a character set
    if (pending_[next] != '[') {
      fault(std::string("ESC ") + pending_[next]);
      return next + 1;
    }
    std::string parameters;
    ++next;
    while (next < pending_.size() && ((pending_[next] >= '0' && pending_[next] <= '9') || pending_[next] == ';' ||
                                      pending_[next] == '?' || pending_[next] == ' ')) {
      parameters += pending_[next++];
    }
    if (next >= pending_.size()) return at;
    // An Esc within a sequence: what came was cut short, a new one begins.
    if (pending_[next] == 0x1B) return next;
    sequence(parameters, pending_[next]);
    return next + 1;
  }

  void sequence(const std::string& parameters, char final) {
    std::vector<int> numbers;
    if (parameters.empty() || parameters[0] != '?') {
      std::size_t from = 0;
      while (from <= parameters.size()) {
        const std::size_t to = std::min(parameters.find(';', from), parameters.size());
        const std::string part = parameters.substr(from, to - from);
        numbers.push_back(!part.empty() && part.find(' ') == std::string::npos ? std::stoi(part) : 0);
        from = to + 1;
      }
    }
    const auto number = [&](std::size_t i, int otherwise) {
      return i < numbers.size() && numbers[i] != 0 ? numbers[i] : otherwise;
    };
    switch (final) {
      case 'H':
        pending_wrap_ = false;
        row_ = number(0, 1) - 1;
        column_ = number(1, 1) - 1;
        if (row_ >= rows_ || column_ >= columns_) fault("a move off the screen");
        break;
      case 'G':
        pending_wrap_ = false;
        column_ = number(0, 1) - 1;
        break;
      case 'J':
        // Erase below (or all); with the cursor at home, everything.
        if (numbers[0] != 0 && numbers[0] != 2) fault("ESC [ " + parameters + "J");
        for (int i = numbers[0] == 2 ? 0 : row_ * columns_ + column_; i < rows_ * columns_; ++i) {
          grid_[static_cast<std::size_t>(i)] = {U' ', CellStyle{-1, style_.background}};
        }
        break;
      case 'm': sgr(numbers); break;
      case 'l':
      case 'h':
        if (parameters == "?25") cursor_visible_ = final == 'h';
        // (screen makes the cursor normal with 34h.)
        if (parameters != "?25" && parameters != "?12" && parameters != "34") fault(parameters + final);
        break;
      case 'q':  // the cursor's shape
        if (parameters.empty() || parameters.back() != ' ') fault("ESC [ " + parameters + "q");
        break;
      case 't': break;  // a request for another size
      default: fault("unknown sequence ESC [ " + parameters + final); break;
    }
  }

  void sgr(const std::vector<int>& numbers) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const int n = numbers[i];
      if (n == 0) {
        style_ = CellStyle{};
      } else if (n == 1) {
        style_.bold = true;
      } else if (n == 4) {
        style_.underline = true;
      } else if (n == 5) {
        style_.blink = true;
      } else if (n == 7) {
        style_.reverse = true;
      } else if (n >= 30 && n <= 37) {
        style_.foreground = n - 30;
      } else if (n >= 90 && n <= 97) {
        style_.foreground = n - 90 + 8;
      } else if (n >= 40 && n <= 47) {
        style_.background = n - 40;
      } else if (n >= 100 && n <= 107) {
        style_.background = n - 100 + 8;
      } else if ((n == 38 || n == 48) && i + 2 < numbers.size() && numbers[i + 1] == 5) {
        (n == 38 ? style_.foreground : style_.background) = numbers[i + 2];
        i += 2;
      } else {
        fault("unknown SGR " + std::to_string(n));
      }
    }
  }

  int rows_, columns_;
  std::vector<ShownCell> grid_;
  std::string pending_;  // bytes of a sequence or character not complete yet
  int row_ = 0, column_ = 0;
  bool pending_wrap_ = false;
  CellStyle style_;
  bool cursor_visible_ = true;
  int scrolled_ = 0;
  std::vector<std::string> faults_;
};

// What the terminal must show for `cell` in `mode`.
inline ShownCell expected_cell(Cell cell, ColourMode mode) {
  CellStyle style = cell_style(cell_attribute(cell), mode);
  const char32_t ch = style.hidden ? U' ' : cp437_to_unicode(cell_character(cell));
  style.hidden = false;
  return {ch, style};
}

// How the terminal differs from `cells` placed as `placement` says
// (centred; at 24 rows without row 23), the margin blank in the terminal's
// own colours: the first few cells that differ and their count, or "" when
// it shows them exactly.
inline std::string shown_differences(const TerminalEmulator& terminal, std::span<const Cell, kScreenCells> cells,
                                     ColourMode mode, const ScreenRows& placement) {
  std::ostringstream out;
  int wrong = 0;
  for (int row = 0; row < terminal.rows(); ++row) {
    for (int column = 0; column < terminal.columns(); ++column) {
      const int r = placement.cell_row(row);
      const int c = column - placement.left() + 1;
      const bool inside = r != 0 && c >= 1 && c <= kScreenColumns;
      const ShownCell want = inside ? expected_cell(cells[static_cast<std::size_t>(cell_index(r, c))], mode) : ShownCell{};
      const ShownCell& got = terminal.at(row, column);
      if (got == want || ++wrong > 3) continue;
      out << "terminal cell (" << row << "," << column << ") shows U+" << std::hex << static_cast<int>(got.ch)
          << " fg " << std::dec << got.style.foreground << " bg " << got.style.background << ", expected U+"
          << std::hex << static_cast<int>(want.ch) << " fg " << std::dec << want.style.foreground << " bg "
          << want.style.background << "\n";
    }
  }
  if (wrong > 0) out << wrong << " cells differ";
  if (terminal.scrolled() != 0) out << "the terminal scrolled " << terminal.scrolled() << " rows";
  return out.str();
}

}  // namespace voltrix::testing
