// The key decoder: what the terminal delivered, turned into DOS key strings.
//
// A plain class without a terminal or a clock. It is fed the results of
// wget_wch (characters, and curses key codes including the run-time codes of
// Ctrl+Left and Ctrl+Right) and told when the escape delay has passed with no
// further key, which is how a bare Esc is told apart from an Alt prefix. It
// yields the key strings of the console: one code page 437 character for an
// ordinary key, or "\0" and the scan code for an extended key. Ctrl+C is not a
// key: it is reported as an interrupt. Resizes are the platform's business.
#pragma once

#include <deque>
#include <string>

#include "console/platform.h"

namespace voltrix {

class KeyDecoder {
 public:
  // The curses codes that this terminal uses for Ctrl+Left and Ctrl+Right
  // (allocated by ncurses at run time); -1 where there are none.
  struct ExtraCodes {
    int ctrl_left = -1;
    int ctrl_right = -1;
  };

  KeyDecoder() = default;
  explicit KeyDecoder(ExtraCodes codes) : codes_(codes) {}

  // A character that wget_wch returned with OK (Unicode).
  void character(char32_t ch);
  // A key code that wget_wch returned with KEY_CODE_YES. Unknown codes are dropped.
  void key_code(int code);
  // The escape delay passed and nothing followed: a pending Esc becomes the Esc key.
  void delay_passed();

  // True while an Esc waits to learn whether it starts an Alt key.
  bool escape_pending() const { return escape_pending_; }

  // True when a decoded key waits.
  bool has_key() const { return !keys_.empty(); }
  // Takes the oldest decoded key; "" when none waits.
  std::string take_key();

  // True once Ctrl+C was typed; reading it clears it.
  bool take_interrupt();

 private:
  void emit(std::string key) { keys_.push_back(std::move(key)); }
  void ordinary(char32_t ch);
  void alt(char32_t ch);

  ExtraCodes codes_;
  std::deque<std::string> keys_;
  bool escape_pending_ = false;
  bool interrupted_ = false;
};

}  // namespace voltrix
