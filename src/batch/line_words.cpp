// Splitting a line of a problem file into words.
#include "batch/line_words.h"

namespace voltrix {
namespace {

// The characters that end a run of ordinary ones: blanks, quotes, a backslash.
bool ends_a_run(char c) { return c == ' ' || c == '\t' || c == '\'' || c == '"' || c == '\\'; }

}  // namespace

LineWords split_line(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  LineWords result;
  result.words.reserve(16);  // a problem's words, without growing
  std::string word;
  bool in_word = false;  // a word has begun, though it may still be empty ('')
  std::size_t i = 0;
  const auto fail = [&](const char* error) {
    result.words.clear();
    result.error = error;
    return result;
  };
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t') {
      if (in_word) result.words.push_back(std::move(word));
      word.clear();
      in_word = false;
      ++i;
    } else if (c == '#' && !in_word) {
      break;
    } else if (c == '\'') {
      const std::size_t close = line.find('\'', i + 1);
      if (close == std::string_view::npos) return fail("a quote ' is not closed");
      word.append(line.substr(i + 1, close - i - 1));
      in_word = true;
      i = close + 1;
    } else if (c == '"') {
      ++i;
      for (;;) {
        if (i == line.size()) return fail("a quote \" is not closed");
        if (line[i] == '"') break;
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
        word += line[i++];
      }
      in_word = true;
      ++i;
    } else if (c == '\\') {
      if (i + 1 == line.size()) return fail("a backslash ends the line");
      word += line[i + 1];
      in_word = true;
      i += 2;
    } else {
      // A run of ordinary characters, taken at once.
      std::size_t end = i;
      while (end < line.size() && !ends_a_run(line[end])) ++end;
      word.append(line.substr(i, end - i));
      in_word = true;
      i = end;
    }
  }
  if (in_word) result.words.push_back(std::move(word));
  return result;
}

}  // namespace voltrix
