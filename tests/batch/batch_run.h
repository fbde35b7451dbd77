// Running `voltrix solve` in the tests, and reading its text table back.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "batch/solve_command.h"

namespace voltrix::testing {

struct BatchRun {
  int status = 0;
  std::string out, err;
};

inline BatchRun run_solve(const std::vector<std::string>& arguments) {
  std::ostringstream out, err;
  BatchRun run;
  run.status = solve_command(arguments, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// The first `cells` characters of a UTF-8 text.
inline std::string first_cells(const std::string& utf8, std::size_t cells) {
  std::size_t i = 0, count = 0;
  while (i < utf8.size() && count < cells) {
    ++i;
    while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
    ++count;
  }
  return utf8.substr(0, i);
}

// What the text table says: each quantity's shown text by its name, the title
// and the notes. The shown column ends two cells before the heading "meaning".
struct Table {
  std::string title;
  std::vector<std::string> names;  // in order
  std::map<std::string, std::string> shown;
  std::map<std::string, std::string> meaning;
  std::vector<std::string> notes;
};

inline Table read_table(const std::string& out) {
  Table table;
  std::istringstream lines(out);
  std::string line;
  std::getline(lines, table.title);
  std::string heading;
  std::getline(lines, heading);
  const std::size_t meaning = heading.find("meaning");
  EXPECT_NE(meaning, std::string::npos) << out;
  if (meaning == std::string::npos) return table;
  while (std::getline(lines, line)) {
    if (line.rfind("note: ", 0) == 0) {
      table.notes.push_back(line.substr(6));
      continue;
    }
    const std::string columns = first_cells(line, meaning - 2);
    const std::string name = columns.substr(0, columns.find(' '));
    std::string shown = columns.substr(name.size());
    shown.erase(0, shown.find_first_not_of(' '));
    table.names.push_back(name);
    table.shown[name] = shown;
    table.meaning[name] = line.substr(columns.size() + 2);
  }
  return table;
}

}  // namespace voltrix::testing
