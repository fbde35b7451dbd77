// Practice problems: their given values, their solutions' quantities by name,
// and their words.
#include "practice/practice_problem.h"
#include "practice/overloaded.h"

#include <cctype>

namespace voltrix {
namespace {

// Callers pass k counted from 1, as the tables number their entries, while the vectors behind them
// are indexed from 0.
std::string numbered(const char* name, int k) { return name + std::to_string(k); }

// Each resistor is named by its place, so the third entry becomes R3. The typed text travels
// beside the value so that the words and the solver arguments can repeat it as typed.
void add_resistors(std::vector<GivenValue>& out, const std::vector<Given>& resistances) {
  for (std::size_t k = 0; k < resistances.size(); ++k) {
    const Given& r = resistances[k];
    out.push_back({numbered("R", static_cast<int>(k + 1)), r.text, Measure::Ohms, r.value});
  }
}

// Zero to five come out as words and a larger count as digits, so 6 gives "6". The range test
// comes before the indexing, so a negative count cannot reach outside the table.
std::string count_word(int n) {
  static const char* const words[] = {"no", "one", "two", "three", "four", "five"};
  return n >= 0 && n <= 5 ? words[n] : std::to_string(n);
}

std::string capitalised(std::string text) {
  // The cast is needed because toupper is undefined for a negative char, which a byte of a UTF-8
  // character can be. A text that starts with a digit is left as it is.
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// "a, b and c".
std::string listed(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The test for the first item comes before the one for the last, so a single item, which is
    // both, gets no " and " before it.
    out += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  }
  return out;
}

// "R1 = 1kΩ, R2 = 2.2kΩ and R3 = 4.7kΩ", from the given values named R, and
// `last` after them where it is not empty.
std::string resistor_list(const std::vector<GivenValue>& given, const std::string& last = "") {
  std::vector<std::string> items;
  for (const GivenValue& g : given) {
    // The digit after the R keeps out the plain "R" of a time constant problem. The size is tested
    // first, so that name[1] exists when it is read.
    if (g.name.size() >= 2 && g.name[0] == 'R' && std::isdigit(static_cast<unsigned char>(g.name[1]))) {
      items.push_back(g.name + " = " + given_text(g));
    }
  }
  // Added before the joining, so that `last` takes the " and " and the resistor before it gets a
  // comma.
  if (!last.empty()) items.push_back(last);
  return listed(items);
}

// "a" or "an" before a value as it is read out: an 8 (eight, eighty), an 11
// or an 18 (eleven, eighteen) standing alone.
std::string a_or_an(const std::string& value) {
  // The third character decides whether the number stands alone: "18V" and "11kΩ" take "an", while
  // "180V" takes "a" because a digit follows. "1.8kΩ" fails at its second character.
  const bool eleven_or_eighteen = value.size() >= 2 && value[0] == '1' && (value[1] == '1' || value[1] == '8') &&
                                  (value.size() == 2 || !std::isdigit(static_cast<unsigned char>(value[2])));
  // A leading 8 takes "an" at any length, as in "8.2kΩ" or "820Ω". The value must not be empty, as
  // front() needs a character.
  return value.front() == '8' || eleven_or_eighteen ? "an " + value : "a " + value;
}

// The result refers into `given`, so it is valid only as long as that vector is. A name that is
// not there yields the first value, which needs at least one element.
const GivenValue& given_named(const std::vector<GivenValue>& given, std::string_view name) {
  for (const GivenValue& g : given) {
    if (g.name == name) return g;
  }
  return given.front();
}

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The name a quantity is known by when answers are marked: lower case, the
// totals by one name whatever their table calls them, τ also as "tau".
std::string canonical(std::string_view name) {
  // Lowering first means that the tests below need just one spelling each. solved_quantity passes
  // both the wanted name and each listed name through here, so "it" matches the series table's
  // "IT" as well as the parallel table's "Itotal".
  const std::string n = lowered(name);
  if (n == "rt") return "rtotal";
  if (n == "it") return "itotal";
  if (n == "pt") return "ptotal";
  if (n == "tau") return "τ";
  return n;
}

// Rx, V and IT are listed only when they are the unknown, since otherwise the problem gives them.
// The order of the push_back calls is the order that callers of solved_quantities see.
void series_quantities(const SeriesSolution& s, std::vector<SolvedQuantity>& out) {
  const SeriesProblem& p = s.problem;
  if (p.find == SeriesUnknown::Rx) out.push_back({"Rx", Measure::Ohms, s.Rx, "the last resistor"});
  out.push_back({"Rtotal", Measure::Ohms, s.Rt, "the total resistance"});
  if (p.find == SeriesUnknown::V) out.push_back({"V", Measure::Volts, s.V, "the source voltage"});
  if (p.find == SeriesUnknown::I) out.push_back({"IT", Measure::Amps, s.I, "the current"});
  for (std::size_t k = 1; k <= s.rows.size(); ++k) {
    const std::string r = "R" + std::to_string(k);
    out.push_back({numbered("VR", static_cast<int>(k)), Measure::Volts, s.rows[k - 1].drop, "the drop across " + r});
    out.push_back({numbered("PR", static_cast<int>(k)), Measure::Watts, s.rows[k - 1].power, "the power in " + r});
  }
  // The total power needs a solution that is complete and possible; the entries above are added
  // without that test.
  if (s.complete() && !s.impossible) out.push_back({"PT", Measure::Watts, s.Pt, "the total power"});
}

// Shared by the parallel and series-parallel lists, which put their totals last. Series names its
// current and power "IT" and "PT" instead, and canonical brings the two spellings together.
void totals(const Found& rt, const Found& it, const Found& pt, std::vector<SolvedQuantity>& out) {
  out.push_back({"Rtotal", Measure::Ohms, rt, "the total resistance"});
  out.push_back({"Itotal", Measure::Amps, it, "the total current"});
  out.push_back({"Ptotal", Measure::Watts, pt, "the total power"});
}

// The power comes before the current for each branch. Branches are listed even while the solution
// is incomplete; just the totals wait for complete().
void parallel_quantities(const ParallelSolution& s, std::vector<SolvedQuantity>& out) {
  for (std::size_t k = 1; k <= s.branches.size(); ++k) {
    const std::string r = "R" + std::to_string(k);
    out.push_back({numbered("PR", static_cast<int>(k)), Measure::Watts, s.branches[k - 1].power, "the power in " + r});
    out.push_back({numbered("IR", static_cast<int>(k)), Measure::Amps, s.branches[k - 1].current,
                   "the current in " + r});
  }
  if (s.complete()) totals(s.Rt, s.It, s.Pt, out);
}

void series_parallel_quantities(const SeriesParallelSolution& s, std::vector<SolvedQuantity>& out) {
  // Nothing at all is listed for an incomplete solution, unlike the parallel list, which still
  // shows its branches.
  if (!s.complete()) return;
  for (int j = 1; j <= 3; ++j) {
    const std::string r = "R" + std::to_string(j);
    // The names count from 1 and the arrays from 0, so VR3 is read from VR[2].
    const auto at = static_cast<std::size_t>(j - 1);
    out.push_back({numbered("VR", j), Measure::Volts, s.VR[at], "the drop across " + r});
    out.push_back({numbered("IR", j), Measure::Amps, s.IR[at], "the current in " + r});
    out.push_back({numbered("PR", j), Measure::Watts, s.PR[at], "the power in " + r});
  }
  totals(s.Rt, s.It, s.Pt, out);
}

std::string after(int i) { return "after " + std::to_string(i) + " time constant" + (i == 1 ? "" : "s"); }

void time_constant_quantities(const TimeConstantSolution& s, std::vector<SolvedQuantity>& out) {
  // τ and Imax are read from the first line, and front() on an empty vector is undefined, so this
  // test must come first.
  if (s.lines.empty()) return;
  const bool rc = s.problem.rc;
  // The first line stands one time constant in, so its time is τ itself. The same value is listed
  // again as t1, because either name may be asked for.
  out.push_back({"τ", Measure::Seconds, s.lines.front().t, "the time constant"});
  if (!rc) out.push_back({"Imax", Measure::Amps, s.lines.front().Imax, "the current it rises toward"});
  // Each line adds its time and then its value, so two lines of an RC problem give t1, Vc1, t2,
  // Vc2.
  for (std::size_t i = 1; i <= s.lines.size(); ++i) {
    const int n = static_cast<int>(i);
    const TimeConstantLine& line = s.lines[i - 1];
    out.push_back({numbered("t", n), Measure::Seconds, line.t, "the time " + after(n)});
    // Both kinds keep their result in line.value; the kind decides whether it is read as volts or
    // as amps.
    if (rc) {
      out.push_back({numbered("Vc", n), Measure::Volts, line.value, "the capacitor voltage " + after(n)});
    } else {
      out.push_back({numbered("IL", n), Measure::Amps, line.value, "the inductor current " + after(n)});
    }
  }
}

const char* find_word(SeriesUnknown find) {
  return find == SeriesUnknown::V ? "V" : find == SeriesUnknown::I ? "I" : "Rx";
}

}  // namespace

// The names given here are the ones problem_words looks up through given_named, so a name changed
// here must change there too.
std::vector<GivenValue> given_values(const PracticeProblem& problem) {
  std::vector<GivenValue> out;
  std::visit(overloaded{
                 [&](const SeriesProblem& p) {
                   if (p.find != SeriesUnknown::V) out.push_back({"V", p.volts.text, Measure::Volts, p.volts.value});
                   if (p.find != SeriesUnknown::I) {
                     out.push_back({"IT", p.current.text, Measure::Amps, p.current.value});
                   }
                   add_resistors(out, p.resistances);
                 },
                 [&](const ParallelProblem& p) {
                   out.push_back({"Vs", p.volts.text, Measure::Volts, p.volts.value});
                   add_resistors(out, p.resistances);
                 },
                 [&](const SeriesParallelProblem& p) {
                   out.push_back({"Vs", p.volts.text, Measure::Volts, p.volts.value});
                   add_resistors(out, p.resistances);
                 },
                 [&](const TimeConstantProblem& p) {
                   out.push_back({"Vs", p.volts.text, Measure::Volts, p.volts.value});
                   out.push_back({"R", p.resistance.text, Measure::Ohms, p.resistance.value});
                   // The one reactance field holds the capacitance or the inductance, and p.rc
                   // says which, so the name and the unit are chosen together.
                   if (p.rc) {
                     out.push_back({"C", p.reactance.text, Measure::Farads, p.reactance.value});
                   } else {
                     out.push_back({"L", p.reactance.text, Measure::Henries, p.reactance.value});
                   }
                 },
             },
             problem.circuit);
  return out;
}

std::string given_text(const GivenValue& given) {
  std::string text;
  // Copying byte by byte is sound for UTF-8, as no byte of a longer character equals 'u' or 'U'.
  // The µ is appended as a string because it takes more than one byte.
  for (const char c : given.text) {
    if (c == 'u' || c == 'U') {
      text += "µ";
    } else {
      text += c;
    }
  }
  return text + std::string(unit_symbol(given.measure));
}

SolvedProblem solve_practice(const PracticeProblem& problem) {
  // std::visit needs the same return type from every lambda, so each names SolvedProblem and its
  // own solution type converts to that variant.
  return std::visit(overloaded{
                        [](const SeriesProblem& p) -> SolvedProblem { return solve_series(p); },
                        [](const ParallelProblem& p) -> SolvedProblem { return solve_parallel(p); },
                        [](const SeriesParallelProblem& p) -> SolvedProblem { return solve_series_parallel(p); },
                        [](const TimeConstantProblem& p) -> SolvedProblem { return solve_time_constants(p); },
                    },
                    problem.circuit);
}

std::vector<SolvedQuantity> solved_quantities(const SolvedProblem& solved) {
  std::vector<SolvedQuantity> out;
  // The empty alternative, where nothing was solved, adds nothing and so gives an empty list.
  std::visit(overloaded{
                 [](const std::monostate&) {},
                 [&](const SeriesSolution& s) { series_quantities(s, out); },
                 [&](const ParallelSolution& s) { parallel_quantities(s, out); },
                 [&](const SeriesParallelSolution& s) { series_parallel_quantities(s, out); },
                 [&](const TimeConstantSolution& s) { time_constant_quantities(s, out); },
             },
             solved);
  return out;
}

std::optional<SolvedQuantity> solved_quantity(const SolvedProblem& solved, std::string_view name) {
  const std::string wanted = canonical(name);
  // The list is built anew at each call and dies with the loop, so the match is returned as a
  // copy.
  for (SolvedQuantity& q : solved_quantities(solved)) {
    if (canonical(q.name) == wanted) return q;
  }
  return std::nullopt;
}

std::string problem_words(const PracticeProblem& problem) {
  const std::vector<GivenValue> given = given_values(problem);
  return std::visit(
      overloaded{
          [&](const SeriesProblem& p) {
            // The count includes the unknown resistor: with p.resistors at 3, the Rx wording says
            // "three resistors" and calls the last one R3.
            const std::string n = count_word(p.resistors);
            switch (p.find) {
              case SeriesUnknown::V:
                return "A current of " + given_text(given_named(given, "IT")) + " flows through " + n +
                       " resistors in series: " + resistor_list(given) + ".";
              case SeriesUnknown::I:
                return capitalised(n) + " resistors in series, " + resistor_list(given) + ", are connected across " +
                       a_or_an(given_text(given_named(given, "V"))) + " source.";
              // Leaves the switch for the return below it, which is the wording for an unknown
              // resistor.
              case SeriesUnknown::Rx: break;
            }
            // The article is chosen before the capital is set, so "18V" becomes "an 18V" and then
            // "An 18V".
            return capitalised(a_or_an(given_text(given_named(given, "V")))) + " source drives " +
                   given_text(given_named(given, "IT")) + " through " + n + " resistors in series: " +
                   resistor_list(given, "an unknown last one, R" + std::to_string(p.resistors) + " (Rx)") + ".";
          },
          [&](const ParallelProblem& p) {
            return capitalised(count_word(p.resistors)) + " resistors in parallel, " + resistor_list(given) +
                   ", are connected across " + a_or_an(given_text(given_named(given, "Vs"))) + " supply.";
          },
          [&](const SeriesParallelProblem&) {
            return "R1 = " + given_text(given_named(given, "R1")) + " is in series with R2 = " +
                   given_text(given_named(given, "R2")) + " and R3 = " + given_text(given_named(given, "R3")) +
                   " in parallel, across " + a_or_an(given_text(given_named(given, "Vs"))) + " supply.";
          },
          [&](const TimeConstantProblem& p) {
            const std::string vs = given_text(given_named(given, "Vs")), r = given_text(given_named(given, "R"));
            if (p.rc) {
              return "An uncharged " + given_text(given_named(given, "C")) + " capacitor charges through " + a_or_an(r) +
                     " resistor from " + a_or_an(vs) + " supply.";
            }
            return capitalised(a_or_an(given_text(given_named(given, "L")))) + " inductor is switched onto " +
                   a_or_an(vs) + " supply through " + a_or_an(r) + " resistor.";
          },
      },
      problem.circuit);
}

std::string asked_words(const PracticeProblem& problem) {
  std::vector<std::string> items;
  for (const AskedQuantity& q : problem.asked) items.push_back(q.name + " (" + q.meaning + ")");
  return "Find " + listed(items) + ".";
}

std::vector<std::string> solve_arguments(const PracticeProblem& problem) {
  std::vector<std::string> a;
  // Appends to `a`, so it must run after the assignment in each lambda below, which replaces the
  // whole vector.
  const auto resistors = [&a](const std::vector<Given>& resistances) {
    for (const Given& r : resistances) a.push_back(r.text);
  };
  std::visit(overloaded{
                 [&](const SeriesProblem& p) {
                   a = {"series", "--find", find_word(p.find)};
                   // The unknown gets no option of its own. A problem that seeks V therefore reads
                   // series, --find, V, --current with its value, then the resistors.
                   if (p.find != SeriesUnknown::V) a.insert(a.end(), {"--volts", p.volts.text});
                   if (p.find != SeriesUnknown::I) a.insert(a.end(), {"--current", p.current.text});
                   resistors(p.resistances);
                 },
                 [&](const ParallelProblem& p) {
                   a = {"parallel", "--volts", p.volts.text};
                   resistors(p.resistances);
                 },
                 [&](const SeriesParallelProblem& p) {
                   a = {"series-parallel", "--volts", p.volts.text};
                   resistors(p.resistances);
                 },
                 [&](const TimeConstantProblem& p) {
                   // The resistance and the reactance carry no option names, so their order is
                   // what tells them apart: resistance first.
                   a = {p.rc ? "rc" : "lr", "--volts", p.volts.text, p.resistance.text, p.reactance.text, "--count",
                        std::to_string(p.count)};
                 },
             },
             problem.circuit);
  return a;
}

}  // namespace voltrix
