// What the terminal tests share: a terminfo entry in force for a scope, and
// a small terminal that runs what the screen writer sends, so a test sees
// what a real terminal would show.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/cp437.h"
#include "terminal/cell_style.h"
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

// A terminal of the ECMA-48 kind, as far as the writer's sequences for the
// four terminals go: cursor moves, SGR, the clear, UTF-8 text, and the wait at
// the last column that xterm and its kind keep before they wrap.

struct ShownCell {
  char32_t ch = U' ';
  CellStyle style;
  bool operator==(const ShownCell&) const = default;
};

class Emulator {
 public:
  Emulator(int rows, int columns)
      : rows_(rows), columns_(columns), grid_(static_cast<std::size_t>(rows * columns)) {}

  // Runs `bytes`; a sequence it does not know, or a move it cannot be sure
  // of, fails the test.
  void run(const std::string& bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
      const auto byte = static_cast<unsigned char>(bytes[at]);
      if (byte == 0x1B) {
        at = escape(bytes, at + 1);
      } else if (byte == '\b') {
        ASSERT_FALSE(pending_wrap_) << "a backspace from the wrap position";
        if (column_ > 0) --column_;
        ++at;
      } else if (byte == 0x0F) {
        ++at;  // shift in: the ASCII set, which it is anyway
      } else {
        ASSERT_GE(byte, 0x20) << "control character " << static_cast<int>(byte);
        char32_t ch = 0;
        ASSERT_TRUE(next_utf8(bytes, at, ch)) << "bad UTF-8";
        print(ch);
      }
    }
  }

  const ShownCell& at(int row, int column) const {
    return grid_[static_cast<std::size_t>(row * columns_ + column)];
  }
  int row() const { return row_; }
  int column() const { return column_; }
  bool cursor_visible() const { return cursor_visible_; }
  int scrolled() const { return scrolled_; }

 private:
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

  std::size_t escape(const std::string& bytes, std::size_t at) {
    EXPECT_LT(at, bytes.size());
    if (at >= bytes.size()) return at;
    if (bytes[at] == '(') return at + 2;  // a character set
    EXPECT_EQ(bytes[at], '[') << "ESC " << bytes[at];
    std::string parameters;
    ++at;
    while (at < bytes.size() && ((bytes[at] >= '0' && bytes[at] <= '9') || bytes[at] == ';' || bytes[at] == '?' ||
                                 bytes[at] == ' ')) {
      parameters += bytes[at++];
    }
    EXPECT_LT(at, bytes.size()) << "a sequence cut short";
    if (at >= bytes.size()) return at;
    const char final = bytes[at];
    std::vector<int> numbers;
    if (parameters.empty() || parameters[0] != '?') {
      std::size_t from = 0;
      while (from <= parameters.size()) {
        const std::size_t to = std::min(parameters.find(';', from), parameters.size());
        numbers.push_back(to > from ? std::stoi(parameters.substr(from, to - from)) : 0);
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
        EXPECT_TRUE(row_ < rows_ && column_ < columns_);
        break;
      case 'G':
        pending_wrap_ = false;
        column_ = number(0, 1) - 1;
        break;
      case 'J':
        // Erase below (or all); with the cursor at home, everything.
        EXPECT_TRUE(numbers[0] == 0 || numbers[0] == 2);
        for (int i = numbers[0] == 2 ? 0 : row_ * columns_ + column_; i < rows_ * columns_; ++i) {
          grid_[static_cast<std::size_t>(i)] = {U' ', CellStyle{-1, style_.background}};
        }
        break;
      case 'm': sgr(numbers); break;
      case 'l':
      case 'h':
        if (parameters == "?25") cursor_visible_ = final == 'h';
        // (screen makes the cursor normal with 34h.)
        EXPECT_TRUE(parameters == "?25" || parameters == "?12" || parameters == "34") << parameters << final;
        break;
      case 'q': EXPECT_EQ(parameters.back(), ' '); break;  // the cursor's shape
      default: ADD_FAILURE() << "unknown sequence ESC [ " << parameters << final; break;
    }
    return at + 1;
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
        ADD_FAILURE() << "unknown SGR " << n;
      }
    }
  }

  int rows_, columns_;
  std::vector<ShownCell> grid_;
  int row_ = 0, column_ = 0;
  bool pending_wrap_ = false;
  CellStyle style_;
  bool cursor_visible_ = true;
  int scrolled_ = 0;
};

}  // namespace voltrix::testing
