// Text in code page 437 as a type of its own, so that UTF-8 cannot reach the
// cells unconverted, nor code page 437 bytes the UTF-8 of the batch.
//
// Every text of the program is one of two kinds. What goes into the cells,
// and what the fields, value displays and reasons make, is code page 437 (one
// byte a cell, so its length is its width): a Cp437String owns such bytes, a
// Cp437Text is a view of them, the type the drawing routines take. Everything
// else (the batch's output, the working's text form, the command line) is
// UTF-8 in a std::string. The one way across is a named conversion in
// cp437.h: utf8_to_cp437 (and the _cp literal), cp437_to_utf8. A Cp437String
// is made from an ASCII literal (the same bytes in both; any other literal
// fails to compile), from other code page 437 text, from character codes (a
// char is a cell's character: repeated, push_back) or by that conversion; it
// turns into no std::string by itself. The few bytes that are code page
// 437 already by where they come from (a data file, a word of the command
// line that is no UTF-8) are named so: utf8_or_cp437 (cp437.h),
// Cp437Text::bytes.
//
// A Cp437Text is a view: it must not outlive the bytes it shows. The two are
// marked as a view and its owner for clang's lifetime analysis, which then
// warns where a view is made of a temporary owner that dies at once
// (`const Cp437Text t = utf8_to_cp437(s);`); other compilers know no such
// marks and are given none.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#if defined(__has_cpp_attribute)
#if __has_cpp_attribute(gsl::Owner) && __has_cpp_attribute(gsl::Pointer)
#define VOLTRIX_OWNER_OF_BYTES [[gsl::Owner(char)]]
#define VOLTRIX_VIEW_OF_BYTES [[gsl::Pointer(char)]]
#endif
#endif
#ifndef VOLTRIX_OWNER_OF_BYTES
#define VOLTRIX_OWNER_OF_BYTES
#define VOLTRIX_VIEW_OF_BYTES
#endif

namespace voltrix {

class Cp437String;

// A view of code page 437 bytes: what the drawing routines take.
class VOLTRIX_VIEW_OF_BYTES Cp437Text {
 public:
  constexpr Cp437Text() = default;
  // An ASCII literal. A byte of 0x80 or above would be UTF-8 in the source:
  // such a literal does not compile here; write it with the _cp literal.
  template <std::size_t N>
  consteval Cp437Text(const char (&ascii)[N]) : bytes_(ascii, N - 1) {  // NOLINT: implicit on purpose
    for (const char c : bytes_) {
      if (static_cast<unsigned char>(c) >= 0x80) throw "not ASCII: convert it from UTF-8 with _cp";
    }
  }
  Cp437Text(const Cp437String& text);  // NOLINT: implicit on purpose

  // Bytes that are code page 437 already, by where they come from.
  static constexpr Cp437Text bytes(std::string_view cp437) { return Cp437Text(cp437); }

  constexpr std::string_view view() const { return bytes_; }
  constexpr std::size_t size() const { return bytes_.size(); }
  constexpr bool empty() const { return bytes_.empty(); }
  constexpr char operator[](std::size_t i) const { return bytes_[i]; }
  constexpr auto begin() const { return bytes_.begin(); }
  constexpr auto end() const { return bytes_.end(); }
  // A piece of the text, as std::string_view::substr cuts it.
  constexpr Cp437Text substr(std::size_t from, std::size_t count = std::string_view::npos) const {
    return Cp437Text(bytes_.substr(from, count));
  }

  constexpr bool operator==(const Cp437Text& other) const { return bytes_ == other.bytes_; }

 private:
  constexpr explicit Cp437Text(std::string_view cp437) : bytes_(cp437) {}
  std::string_view bytes_;
};

// Code page 437 bytes, owned.
class VOLTRIX_OWNER_OF_BYTES Cp437String {
 public:
  Cp437String() = default;
  // Code page 437 text (an ASCII literal in braces: Cp437String{"V"}).
  Cp437String(Cp437Text text) : bytes_(text.view()) {}  // NOLINT: implicit on purpose
  // `count` times the character `code`; `count` blanks.
  static Cp437String repeated(char code, int count) {
    Cp437String text;
    text.bytes_.assign(static_cast<std::size_t>(count > 0 ? count : 0), code);
    return text;
  }
  static Cp437String blanks(int count) { return repeated(' ', count); }

  // The bytes themselves, for what stores or compares bytes (cells, keys of
  // a table); they are no UTF-8: cp437_to_utf8 makes that.
  const std::string& bytes() const { return bytes_; }
  std::string_view view() const { return bytes_; }

  std::size_t size() const { return bytes_.size(); }
  bool empty() const { return bytes_.empty(); }
  char front() const { return bytes_.front(); }
  char back() const { return bytes_.back(); }
  char operator[](std::size_t i) const { return bytes_[i]; }
  auto begin() const { return bytes_.begin(); }
  auto end() const { return bytes_.end(); }
  // A piece of code page 437 is code page 437.
  Cp437String substr(std::size_t from, std::size_t count = std::string::npos) const {
    return Cp437Text(*this).substr(from, count);
  }

  // The character `code` (a cell's character) at the end; more text at the end.
  void push_back(char code) { bytes_.push_back(code); }
  Cp437String& operator+=(Cp437Text more) {
    bytes_ += more.view();
    return *this;
  }
  // The same edits as on a std::string, for a text built in place.
  void resize(std::size_t size, char code = ' ') { bytes_.resize(size, code); }
  void insert(std::size_t at, char code) { bytes_.insert(at, 1, code); }
  void erase(std::size_t at, std::size_t count = std::string::npos) { bytes_.erase(at, count); }
  void set(std::size_t at, char code) { bytes_[at] = code; }
  void clear() { bytes_.clear(); }

  bool operator==(const Cp437String&) const = default;

 private:
  // The conversions from UTF-8 (cp437.h) make their bytes themselves.
  friend Cp437String utf8_to_cp437(std::string_view utf8);
  friend std::optional<Cp437String> try_utf8_to_cp437(std::string_view utf8);
  friend Cp437String utf8_or_cp437(std::string_view word);
  static Cp437String converted(std::string cp437) {
    Cp437String text;
    text.bytes_ = std::move(cp437);
    return text;
  }

  std::string bytes_;
};

inline Cp437Text::Cp437Text(const Cp437String& text) : bytes_(text.view()) {}

// Code page 437 joined to code page 437 stays code page 437 (an ASCII literal
// included); joined to UTF-8 it does not compile: convert one side.
inline Cp437String operator+(Cp437Text a, Cp437Text b) {
  Cp437String joined(a);
  joined += b;
  return joined;
}

inline bool operator==(const Cp437String& a, Cp437Text b) { return Cp437Text(a) == b; }

}  // namespace voltrix
