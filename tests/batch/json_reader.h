// A small, strict JSON reader (RFC 8259) and writer for the batch tests: what
// `voltrix solve --json` writes must parse as JSON, and read back the same.
//
// Numbers keep their literal, so a test can read it as a double directly
// (strtod).
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace voltrix::testing {

// Parses a complete JSON text by recursive descent into a tree of values, and writes such a tree
// back as compact text. The parsing steps share one cursor into the text: a step moves it past
// what it has recognised and leaves the rest to its caller. Input that breaks the grammar is
// thrown as an exception, which the entry point turns into an empty result and a message. In the
// tree, `type` says which of the other fields carries the value.
struct Json {
  enum class Type { Null, Boolean, Number, String, Array, Object };
  Type type = Type::Null;
  bool boolean = false;
  std::string literal;  // a number as written
  std::string text;     // a string, unescaped (UTF-8)
  std::vector<Json> items;
  std::vector<std::pair<std::string, Json>> members;  // in order; keys are unique

  // Member order and number spelling count: two objects with the same members in another order
  // differ, and so do 1e3 and 1000.
  bool operator==(const Json&) const = default;

  // The member named `key` of an object; throws when there is none.
  const Json& operator[](std::string_view key) const {
    // The result refers into this object and lives no longer than it does.
    for (const auto& [name, value] : members) {
      if (name == key) return value;
    }
    throw std::runtime_error("no member " + std::string(key));
  }
  bool has(std::string_view key) const {
    for (const auto& member : members) {
      if (member.first == key) return true;
    }
    return false;
  }
  // An empty literal, as in a value that is not a number, gives 0 here, so check `type` where that
  // matters.
  double as_double() const { return std::strtod(literal.c_str(), nullptr); }
};

class JsonReader {
 public:
  // The value of the whole `text`; nothing when it is not JSON (then `error`
  // says where).
  static std::optional<Json> read(std::string_view text, std::string* error = nullptr) {
    JsonReader reader(text);
    try {
      // value() skips blanks before a value but not after it, so those at the end are passed over
      // before the test that nothing is left: "1 " is read, "1 x" is refused.
      Json value = reader.value();
      reader.blanks();
      if (reader.pos_ != text.size()) reader.fail("text after the value");
      return value;
    } catch (const std::runtime_error& e) {
      if (error) *error = e.what();
      return std::nullopt;
    }
  }

 private:
  explicit JsonReader(std::string_view text) : text_(text) {}

  [[noreturn]] void fail(const std::string& why) const {
    throw std::runtime_error(why + " at byte " + std::to_string(pos_));
  }
  // The '\0' at the end matches no character the grammar looks for, so callers can compare without
  // testing for the end first.
  char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  bool at_end() const { return pos_ >= text_.size(); }
  void expect(char c) {
    // The second test tells the end of the text from a real zero byte, since peek() gives '\0' for
    // both.
    if (peek() != c || at_end()) fail(std::string("expected '") + c + "'");
    ++pos_;
  }
  void blanks() {
    while (!at_end() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++pos_;
  }
  void word(std::string_view w) {
    // substr() stops at the end of the text, so a cut-off "tru" compares unequal. What follows the
    // word is left to the caller: in "nullx" the x is refused as text after the value.
    if (text_.substr(pos_, w.size()) != w) fail("expected " + std::string(w));
    pos_ += w.size();
  }

  Json value() {
    blanks();
    Json v;
    if (at_end()) fail("no value");
    switch (peek()) {
      case 'n': word("null"); break;
      case 't': word("true"), v.type = Json::Type::Boolean, v.boolean = true; break;
      case 'f': word("false"), v.type = Json::Type::Boolean; break;
      case '"': v.type = Json::Type::String, v.text = string(); break;
      case '[': v = array(); break;
      case '{': v = object(); break;
      // Any other character lands here too, and number() refuses it with "expected a digit".
      default: v.type = Json::Type::Number, v.literal = number(); break;
    }
    return v;
  }

  Json array() {
    Json v;
    v.type = Json::Type::Array;
    expect('[');
    blanks();
    // An empty array is recognised only here, before the first item. After a comma value() must
    // find something, so "[1,]" is refused.
    if (peek() == ']') return ++pos_, v;
    for (;;) {
      v.items.push_back(value());
      blanks();
      if (peek() == ']') return ++pos_, v;
      expect(',');
    }
  }

  Json object() {
    Json v;
    v.type = Json::Type::Object;
    expect('{');
    blanks();
    if (peek() == '}') return ++pos_, v;
    for (;;) {
      blanks();
      std::string key = string();
      if (v.has(key)) fail("key " + key + " twice");
      blanks();
      expect(':');
      // std::move is only a cast: the key is moved when the pair is built, after value() has
      // returned.
      v.members.emplace_back(std::move(key), value());
      blanks();
      if (peek() == '}') return ++pos_, v;
      expect(',');
    }
  }

  std::string number() {
    const std::size_t start = pos_;
    auto digits = [&] {
      const std::size_t from = pos_;
      while (!at_end() && peek() >= '0' && peek() <= '9') ++pos_;
      if (pos_ == from) fail("expected a digit");
    };
    if (peek() == '-') ++pos_;
    // A leading zero ends the whole part. In "012" the literal is "0", and the caller then refuses
    // the 1.
    if (peek() == '0') {
      ++pos_;
    } else {
      digits();
    }
    if (peek() == '.') ++pos_, digits();
    if (peek() == 'e' || peek() == 'E') {
      ++pos_;
      if (peek() == '+' || peek() == '-') ++pos_;
      digits();
    }
    return std::string(text_.substr(start, pos_ - start));
  }

  unsigned hex4() {
    unsigned code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = peek();
      ++pos_;
      code <<= 4;
      if (c >= '0' && c <= '9') code |= unsigned(c - '0');
      else if (c >= 'a' && c <= 'f') code |= unsigned(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') code |= unsigned(c - 'A' + 10);
      else fail("bad \\u escape");
    }
    return code;
  }

  // Code points below 0x80 take one byte, the others two to four. 0xE9 gives 0xC3 (0xC0 | 3) and
  // 0xA9 (0x80 | 0x29).
  static void append_utf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += char(code);
    } else if (code < 0x800) {
      out += char(0xC0 | (code >> 6)), out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += char(0xE0 | (code >> 12)), out += char(0x80 | ((code >> 6) & 0x3F)), out += char(0x80 | (code & 0x3F));
    } else {
      out += char(0xF0 | (code >> 18)), out += char(0x80 | ((code >> 12) & 0x3F));
      out += char(0x80 | ((code >> 6) & 0x3F)), out += char(0x80 | (code & 0x3F));
    }
  }

  std::string string() {
    expect('"');
    std::string out;
    for (;;) {
      if (at_end()) fail("unended string");
      const char c = text_[pos_++];
      if (c == '"') return out;
      // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and
      // refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) fail("control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      const char e = text_[pos_++];
      switch (e) {
        case '"': case '\\': case '/': out += e; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned code = hex4();
          if (code >= 0xD800 && code < 0xDC00) {
            word("\\u");
            const unsigned low = hex4();
            if (low < 0xDC00 || low >= 0xE000) fail("lone surrogate");
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          }
          append_utf8(out, code);
          break;
        }
        default: fail("bad escape");
      }
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// `value` as JSON text, every string escaped the plainest way.
inline std::string write_json_value(const Json& value) {
  auto quote = [](const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
      if (c == '"' || c == '\\') out += '\\', out += c;
      else if (static_cast<unsigned char>(c) < 0x20) out += "\\u00" + std::string{"0123456789abcdef"[c >> 4]} + "0123456789abcdef"[c & 15];
      else out += c;
    }
    return out + "\"";
  };
  switch (value.type) {
    case Json::Type::Null: return "null";
    case Json::Type::Boolean: return value.boolean ? "true" : "false";
    case Json::Type::Number: return value.literal;
    case Json::Type::String: return quote(value.text);
    case Json::Type::Array: {
      std::string out = "[";
      for (std::size_t i = 0; i < value.items.size(); ++i) out += (i ? "," : "") + write_json_value(value.items[i]);
      return out + "]";
    }
    // Objects are written below the switch, where their keys go through the same quoting as
    // strings.
    case Json::Type::Object: break;
  }
  std::string out = "{";
  for (std::size_t i = 0; i < value.members.size(); ++i) {
    out += (i ? "," : "") + quote(value.members[i].first) + ":" + write_json_value(value.members[i].second);
  }
  return out + "}";
}

}  // namespace voltrix::testing
