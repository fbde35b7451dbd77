// Terminal input to DOS key strings.
#include "console/terminal/key_decoder.h"

#define NCURSES_NOMACROS
#include <curses.h>

#include "console/cp437.h"

namespace voltrix {
namespace {

constexpr char32_t kEscape = 27;
constexpr char32_t kCtrlC = 3;

// DOS scan codes of the Alt combinations: the scan code of the key itself.
int alt_scan_code(char32_t ch) {
  if (ch >= 'A' && ch <= 'Z') ch = ch - 'A' + 'a';
  static constexpr char kRows[] = "qwertyuiop\0asdfghjkl\0zxcvbnm";
  static constexpr int kRowStart[] = {16, 30, 44};
  int row = 0;
  int column = 0;
  for (const char key : kRows) {
    if (key == '\0') {
      ++row;
      column = 0;
      continue;
    }
    if (static_cast<char32_t>(key) == ch) return kRowStart[row] + column;
    ++column;
  }
  if (ch == ',' || ch == '<') return 51;
  if (ch == '.' || ch == '>') return 52;
  if (ch >= '1' && ch <= '9') return 120 + static_cast<int>(ch - '1');
  if (ch == '0') return 129;
  return 0;
}

// DOS scan codes of the curses function keys we know.
int scan_code(int code) {
  if (code >= KEY_F(1) && code <= KEY_F(10)) return 59 + (code - KEY_F(1));
  if (code == KEY_F(11)) return 133;
  if (code == KEY_F(12)) return 134;
  switch (code) {
    case KEY_HOME: case KEY_A1: return 71;
    case KEY_UP: return 72;
    case KEY_PPAGE: case KEY_A3: return 73;
    case KEY_LEFT: return 75;
    case KEY_RIGHT: return 77;
    case KEY_END: case KEY_C1: return 79;
    case KEY_DOWN: return 80;
    case KEY_NPAGE: case KEY_C3: return 81;
    case KEY_IC: return 82;
    case KEY_DC: return 83;
    case KEY_BTAB: return 15;
    default: return 0;
  }
}

}  // namespace

void KeyDecoder::ordinary(char32_t ch) {
  if (ch == kCtrlC) {
    interrupted_ = true;
    return;
  }
  if (ch == 127 || ch == 8) {
    emit("\b");
    return;
  }
  if (ch < 128) {
    emit(std::string(1, static_cast<char>(ch)));
    return;
  }
  // A character outside code page 437 has no key to give.
  if (const auto code = unicode_to_cp437(ch)) emit(std::string(1, static_cast<char>(*code)));
}

void KeyDecoder::alt(char32_t ch) {
  if (const int scan = alt_scan_code(ch)) emit(extended_key(scan));
  // Alt with anything else is no DOS key at all.
}

void KeyDecoder::character(char32_t ch) {
  if (escape_pending_) {
    escape_pending_ = false;
    if (ch == kEscape) {
      // Esc Esc: the first is a bare Esc, the second may start an Alt key.
      emit("\x1b");
      escape_pending_ = true;
      return;
    }
    if (ch == kCtrlC) {
      interrupted_ = true;
      return;
    }
    alt(ch);
    return;
  }
  if (ch == kEscape) {
    escape_pending_ = true;
    return;
  }
  ordinary(ch);
}

void KeyDecoder::key_code(int code) {
  if (escape_pending_) {
    // Esc and then a function key: the Esc stood alone.
    escape_pending_ = false;
    emit("\x1b");
  }
  if (code == KEY_BACKSPACE) {
    emit("\b");
  } else if (code == KEY_ENTER) {
    emit("\r");
  } else if (code == codes_.ctrl_left && code != -1) {
    emit(extended_key(115));
  } else if (code == codes_.ctrl_right && code != -1) {
    emit(extended_key(116));
  } else if (const int scan = scan_code(code)) {
    emit(extended_key(scan));
  }
}

void KeyDecoder::delay_passed() {
  if (!escape_pending_) return;
  escape_pending_ = false;
  emit("\x1b");
}

std::string KeyDecoder::take_key() {
  if (keys_.empty()) return "";
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

bool KeyDecoder::take_interrupt() {
  const bool was = interrupted_;
  interrupted_ = false;
  return was;
}

}  // namespace voltrix
