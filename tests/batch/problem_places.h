// The problems the batch property tests draw, typed into the screen and given
// on the command line alike, and where the screen shows each quantity that
// `voltrix solve` reports.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dc/label_places.h"
#include "support/problem_kinds.h"

namespace voltrix::testing {

using Kind = ProblemKind;

struct Problem {
  Kind kind;
  int count = 0;                   // resistors, or time constants
  std::string keys;                // typed into the screen from its first step
  std::vector<std::string> batch;  // the same values on the command line
};

// The command line that solves `p` in the batch, for a failure's trace.
inline std::string command_of(const Problem& p) {
  std::string command = "voltrix solve";
  for (const std::string& a : p.batch) command += " " + a;
  return command;
}

struct Place {
  int row, column, cells;
};

// The number after `prefix` at the start of `name` ("VR3" -> 3), or 0.
inline int index_after(const std::string& name, const std::string& prefix) {
  if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size()) return 0;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
  }
  return std::stoi(name.substr(prefix.size()));
}

// Where the screen shows the quantity `name` of problem `p`; nothing for a
// quantity it does not show.
inline std::optional<Place> screen_place(const Problem& p, const std::string& name) {
  const int n = p.count;
  switch (p.kind) {
    case Kind::SeriesV:
    case Kind::SeriesI:
    case Kind::SeriesRx: {
      // A solved V in the table, a given one in the picture.
      if (name == "V") return p.kind == Kind::SeriesV ? Place{8, 58, 9} : Place{8, 10, 9};
      if (name == "IT") return Place{11, 46, 8};
      if (name == "Rtotal") return Place{19, 58, 9};
      if (name == "PT") return Place{11, 67, 8};
      if (const int k = index_after(name, "R")) return Place{series_label_place(n, k).row, series_label_place(n, k).column, 6};
      if (const int k = index_after(name, "VR")) return Place{12 + k, 46, 8};
      if (const int k = index_after(name, "PR")) return Place{12 + k, 67, 8};
      // The standard parts: under the table for two and three, above its
      // heading for four and five.
      const int row = n <= 3 ? n + 14 : 7;
      const int r = name.find("E12") != std::string::npos ? row + 1 : row;
      if (name == "Rx") return Place{row, 41, 9};
      if (name == "E24" || name == "E12") return Place{r, 55, 6};
      if (name.rfind("IT(", 0) == 0) return Place{r, 62, 8};
      if (name.rfind("change(", 0) == 0) return Place{r, 71, 6};
      return std::nullopt;
    }
    case Kind::Parallel:
      if (name == "Vs") return Place{kParallelSourceLabel.row, kParallelSourceLabel.column, kVoltageEchoCells};
      if (name == "Rtotal") return Place{7 + 2 * n, 62, 9};
      if (name == "Itotal") return Place{8 + 2 * n, 62, 8};
      if (name == "Ptotal") return Place{9 + 2 * n, 62, 8};
      if (const int k = index_after(name, "R")) return Place{kParallelLabelRow, parallel_label_column(n, k), 6};
      if (const int k = index_after(name, "PR")) return Place{5 + 2 * k, 55, 8};
      if (const int k = index_after(name, "IR")) return Place{5 + 2 * k, 69, 8};
      return std::nullopt;
    case Kind::SeriesParallel:
      if (name == "Vs") return Place{kSeriesParallelSourceLabel.row, kSeriesParallelSourceLabel.column, kVoltageEchoCells};
      if (name == "Rtotal") return Place{15, 63, 9};
      if (name == "Itotal") return Place{17, 63, 8};
      if (name == "Ptotal") return Place{19, 63, 8};
      if (const int k = index_after(name, "R")) {
        return Place{kSeriesParallelLabelPlaces[k - 1].row, kSeriesParallelLabelPlaces[k - 1].column, 6};
      }
      if (const int j = index_after(name, "VR")) return Place{10 + j, 42, 8};
      if (const int j = index_after(name, "IR")) return Place{10 + j, 56, 8};
      if (const int j = index_after(name, "PR")) return Place{10 + j, 69, 8};
      return std::nullopt;
    case Kind::RC:
    case Kind::LR: {
      const bool rc = p.kind == Kind::RC;
      if (name == "Vs") return Place{13, 11, 8};
      if (name == "R") return Place{8, rc ? 17 : 19, 7};
      if (name == "C" || name == "L") return Place{rc ? 14 : 13, rc ? 26 : 25, 8};
      if (name == "Vc") return Place{10, 22, 8};
      if (name == "IL") return Place{17, 18, 8};
      if (const int i = index_after(name, "t")) return Place{8 + i, 65, 10};
      if (const int i = index_after(name, rc ? "Vc" : "IL")) return Place{8 + i, 49, 8};
      return std::nullopt;
    }
  }
  return std::nullopt;
}

inline std::string trimmed(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace voltrix::testing
