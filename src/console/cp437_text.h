// Text in code page 437 as a type of its own, so that UTF-8 cannot reach the
// cells unconverted.
//
// The routines that put characters into cell memory take a Cp437Text, a view
// of code page 437 bytes. One comes from an ASCII literal (the same bytes in
// both; any other literal fails to compile), from a Cp437String (what the
// conversion from UTF-8 and the _cp literal give), or, for bytes that are code
// page 437 already (built from such texts, typed into a field, read from the
// cells), from Cp437Text::bytes, which says so.
//
// A Cp437Text is a view: it must not outlive the bytes it shows. The two are
// marked as a view and its owner for clang's lifetime analysis, which then
// warns where a view is made of a temporary owner that dies at once
// (`const Cp437Text t = utf8_to_cp437(s);`); other compilers know no such
// marks and are given none.
#pragma once

#include <cstddef>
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

// Code page 437 bytes, owned.
class VOLTRIX_OWNER_OF_BYTES Cp437String {
 public:
  Cp437String() = default;
  // Bytes that are code page 437 already.
  explicit Cp437String(std::string bytes) : bytes_(std::move(bytes)) {}
  // `count` times the character `code`; `count` blanks.
  static Cp437String repeated(char code, int count) {
    return Cp437String(std::string(static_cast<std::size_t>(count > 0 ? count : 0), code));
  }
  static Cp437String blanks(int count) { return repeated(' ', count); }

  const std::string& bytes() const { return bytes_; }
  // The bytes may go where any bytes go; only the way in is guarded.
  operator const std::string&() const { return bytes_; }
  operator std::string_view() const { return bytes_; }

  std::size_t size() const { return bytes_.size(); }
  bool empty() const { return bytes_.empty(); }
  char front() const { return bytes_.front(); }
  // A piece of code page 437 is code page 437.
  Cp437String substr(std::size_t from, std::size_t count = std::string::npos) const {
    return Cp437String(bytes_.substr(from, count));
  }

  bool operator==(const Cp437String&) const = default;
  bool operator==(std::string_view bytes) const { return bytes_ == bytes; }

 private:
  std::string bytes_;
};

// Code page 437 joined to code page 437 stays code page 437; joined to other
// bytes it is bytes.
inline Cp437String operator+(const Cp437String& a, const Cp437String& b) { return Cp437String(a.bytes() + b.bytes()); }
inline std::string operator+(std::string a, const Cp437String& b) { return std::move(a) + b.bytes(); }
inline std::string operator+(const Cp437String& a, std::string_view b) { return a.bytes() + std::string(b); }

// A view of code page 437 bytes: what the drawing routines take.
class VOLTRIX_VIEW_OF_BYTES Cp437Text {
 public:
  // An ASCII literal. A byte of 0x80 or above would be UTF-8 in the source:
  // such a literal does not compile here; write it with the _cp literal.
  template <std::size_t N>
  consteval Cp437Text(const char (&ascii)[N]) : bytes_(ascii, N - 1) {  // NOLINT: implicit on purpose
    for (const char c : bytes_) {
      if (static_cast<unsigned char>(c) >= 0x80) throw "not ASCII: convert it from UTF-8 with _cp";
    }
  }
  Cp437Text(const Cp437String& text) : bytes_(text.bytes()) {}  // NOLINT: implicit on purpose

  // Bytes that are code page 437 already.
  static constexpr Cp437Text bytes(std::string_view cp437) { return Cp437Text(cp437); }

  constexpr std::string_view view() const { return bytes_; }
  constexpr operator std::string_view() const { return bytes_; }
  constexpr std::size_t size() const { return bytes_.size(); }
  constexpr bool empty() const { return bytes_.empty(); }
  constexpr auto begin() const { return bytes_.begin(); }
  constexpr auto end() const { return bytes_.end(); }

 private:
  constexpr explicit Cp437Text(std::string_view cp437) : bytes_(cp437) {}
  std::string_view bytes_;
};

}  // namespace voltrix
