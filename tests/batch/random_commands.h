// Random problems of every kind as `voltrix solve` takes them, for the
// property tests of the working: values as a student types them (round ones,
// technicians' ones, prefixes of every kind mixed in one problem, random
// digits, and now and then a resistance near the ends of a double).
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/problem_kinds.h"

namespace voltrix::testing {

class ValueDraw {
 public:
  explicit ValueDraw(std::uint32_t seed) : random_(seed) {}
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::string value() {
    static const std::vector<std::string> round{"1", "12", "2m", "20m", "500m", ".5", "1n", "4u7", "10", "100",
                                                "0", "-5", "999.999", "3m", "1.5", "-1.25"};
    if (below(3) == 0) return round[static_cast<std::size_t>(below(static_cast<int>(round.size())))];
    return digits() + std::string(1, "pnumM "[below(6)]);
  }
  std::string ohms() {
    static const std::vector<std::string> round{"1k", "4k7", "2.2k", "300", "9999", "1M", "2R2", "R47", "100",
                                                "4.75k", "470", "10M", "1e3", "999.999", "1e30", "1e-9"};
    if (below(3) == 0) return round[static_cast<std::size_t>(below(static_cast<int>(round.size())))];
    const std::string d = digits();
    return d == "0" ? "1" : d + std::string(1, "kMR "[below(4)]);
  }

 private:
  std::string digits() {
    std::string d = std::to_string(1 + below(999));
    if (below(2) == 0) d += "." + std::to_string(below(100));
    return d;
  }
  std::mt19937 random_;
};

// The arguments of a random problem of `kind`, --explain last.
inline std::vector<std::string> random_explain_command(ValueDraw& draw, ProblemKind kind) {
  const auto trimmed = [](std::string t) { return t.back() == ' ' ? t.substr(0, t.size() - 1) : t; };
  std::vector<std::string> a;
  const auto resistors = [&](int n) {
    for (int k = 0; k < n; ++k) a.push_back(trimmed(draw.ohms()));
  };
  switch (kind) {
    case ProblemKind::SeriesV:
    case ProblemKind::SeriesI:
    case ProblemKind::SeriesRx: {
      const int n = 2 + draw.below(4);
      a = {"series", "--find", kind == ProblemKind::SeriesV ? "V" : kind == ProblemKind::SeriesI ? "I" : "Rx"};
      if (kind != ProblemKind::SeriesV) a.insert(a.end(), {"--volts", trimmed(draw.value())});
      if (kind != ProblemKind::SeriesI) a.insert(a.end(), {"--current", trimmed(draw.value())});
      resistors(kind == ProblemKind::SeriesRx ? n - 1 : n);
      break;
    }
    case ProblemKind::Parallel:
      a = {"parallel", "--volts", trimmed(draw.value())};
      resistors(2 + draw.below(4));
      break;
    case ProblemKind::SeriesParallel:
      a = {"series-parallel", "--volts", trimmed(draw.value())};
      resistors(3);
      break;
    case ProblemKind::RC:
    case ProblemKind::LR:
      a = {kind == ProblemKind::RC ? "rc" : "lr", "--volts", trimmed(draw.value())};
      resistors(1);
      a.push_back(trimmed(draw.value()));
      a.insert(a.end(), {"--count", std::to_string(1 + draw.below(10))});
      break;
  }
  a.push_back("--explain");
  return a;
}

// "voltrix solve" and the arguments, as a command line.
inline std::string solve_command_line(const std::vector<std::string>& arguments) {
  std::string command = "voltrix solve";
  for (const std::string& a : arguments) command += " " + a;
  return command;
}

}  // namespace voltrix::testing
