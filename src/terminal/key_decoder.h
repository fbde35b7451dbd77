// The key decoder: what the terminal sent, turned into keys (console/key.h).
//
// A plain class without a terminal or a clock. It is fed the bytes the
// terminal sent (UTF-8, escape sequences as their characters) and told when
// the escape delay has passed with
// nothing further, which is how a bare Esc is told apart from an Alt prefix and
// how a sequence cut short ends. It reads whole CSI and SS3 sequences
// (parameters, then one final character) in the xterm, rxvt and Linux console
// forms, and yields the keys of the console: one code page 437 character for
// an ordinary key, or the scan code a PC keyboard gives for an extended key
// (Home 71, Ctrl+Left 115, Alt+N 49, Shift+F1 84 ...).
//
// Every key the terminal can send becomes a key, never text it did not type:
// a key without a DOS code (Alt+Space, F13, a character outside code page 437, a
// sequence we do not know, or one cut short) is the unknown key, which screens
// refuse or take as "any key". Mouse reports, focus changes and terminal
// replies are not keys and give nothing. Alt may come as an Esc prefix or as
// the meta bit (a default xterm sends Alt+N as U+00EE): characters U+0080 to
// U+00FF are read as Alt with the character 128 below.
//
// Bracketed paste: between the terminal's paste markers every printable
// character of the first line becomes a pasted key (Key::pasted); a line end or a tab after it ends what is typed, so one value
// is pasted, never two run together. Control characters and sequences inside
// a paste are dropped, as is a character outside code page 437. What follows
// the first line is skipped as it comes, up to the end marker, without
// decoding: a paste of any size costs a scan of its bytes. A paste whose end
// marker never comes ends when the caller says it stalled (its bytes stopped
// for a while, measured by the caller's clock). Ctrl+C is not a key but an interrupt, in a paste
// too; Ctrl+Z and Ctrl+L are requests to suspend and to repaint. Resizes are
// the platform's business.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/key.h"

namespace voltrix {

class KeyDecoder {
 public:
  // Bytes the terminal sent, in UTF-8; a character or a sequence cut across
  // two calls goes on at the next. A byte that starts no UTF-8 character is
  // the character of its value (the meta bit of an 8-bit terminal: 0xEE is
  // Alt+N, as U+00EE is).
  void bytes(std::string_view input);
  // One character the terminal sent (Unicode; control characters included).
  void character(char32_t ch);
  // The escape delay passed and nothing followed: a pending Esc becomes the
  // Esc key (Esc [ becomes Alt+[), a sequence cut short becomes the unknown key,
  // a UTF-8 lead byte alone the character of its value.
  void delay_passed();

  // Nothing came for a while (the caller's paste limit) within a paste: its
  // end marker was lost, and the paste is over.
  void paste_stalled();

  // True while an Esc or a sequence waits for more characters; the caller
  // then waits up to the escape delay before it calls delay_passed.
  bool escape_pending() const { return state_ != State::Ground || utf8_needed_ > 0; }
  // How many times escape_pending has become true: a caller that feeds what
  // it read in chunks tells by it whether the Esc or sequence pending now
  // began in the last chunk or waits since an earlier one (and so whether it
  // has outlived its limit).
  unsigned long escapes_begun() const { return escapes_begun_; }
  // True between the markers of a paste; the caller waits up to its paste
  // limit for more before it calls paste_stalled.
  bool in_paste() const { return pasting_; }

  // Takes the oldest decoded key; nothing when none waits.
  std::optional<Key> take_key();

  // True once Ctrl+C was typed; reading it clears it.
  bool take_interrupt() { return take(interrupted_); }
  // True once Ctrl+Z was typed outside a paste; reading it clears it.
  bool take_suspend() { return take(suspend_); }
  // True once Ctrl+L was typed outside a paste; reading it clears it.
  bool take_repaint() { return take(repaint_); }

 private:
  enum class State {
    Ground,
    Escape,         // Esc
    EscapeEscape,   // Esc Esc: a bare Esc, or Alt and a sequence
    Sequence,       // within a CSI or SS3 sequence
    LinuxFunction,  // Esc [ [, which the Linux console sends before A-E for F1-F5
    MouseBytes,     // the three bytes of an X10 mouse report
  };

  static bool take(bool& flag) {
    const bool was = flag;
    flag = false;
    return was;
  }
  void emit(Key key);
  // One byte of what the terminal sent; one character, past UTF-8.
  void take_byte(unsigned char byte);
  void decode(char32_t ch);
  // True where a paste's bytes are skipped: past its first line, between sequences.
  bool skipping_paste() const { return pasting_ && paste_line_ended_ && state_ == State::Ground && utf8_needed_ == 0; }
  // A UTF-8 character begun and not ended: the lead byte stands for itself.
  void flush_utf8();
  // A bare Esc key, and the unknown key; outside a paste only.
  void lone_escape();
  void unknown();
  void ground(char32_t ch);
  void pasted(char32_t ch);
  void after_escape(char32_t ch);
  void start_sequence(char32_t introducer, bool alt);
  void in_sequence(char32_t ch);
  void finish_sequence(char32_t final);

  State state_ = State::Ground;
  bool pasting_ = false;
  bool paste_typed_ = false;       // the paste has given a key
  bool paste_line_ended_ = false;  // its first line has ended: the rest is dropped
  // The sequence being read.
  char32_t introducer_ = 0;       // '[' (CSI) or 'O' (SS3)
  bool sequence_alt_ = false;     // an Esc came before the sequence's own
  std::string parameters_;        // parameter and intermediate characters, up to kMaxParameters
  bool overlong_ = false;         // more characters came than are kept
  int mouse_bytes_left_ = 0;
  // The UTF-8 character being read.
  char32_t utf8_value_ = 0;
  int utf8_needed_ = 0;      // continuation bytes still to come
  unsigned char utf8_lead_ = 0;
  bool utf8_continued_ = false;  // a continuation byte has come

  unsigned long escapes_begun_ = 0;
  std::deque<Key> keys_;
  bool interrupted_ = false;
  bool suspend_ = false;
  bool repaint_ = false;
};

}  // namespace voltrix
