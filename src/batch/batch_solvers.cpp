// The five problems solved by the solver core, reported with the screen's texts
// and the resistors' power ratings; the technician's jobs by job_reports.h.
#include "batch/batch_solvers.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "batch/job_reports.h"
#include "batch/rating_rows.h"
#include "dc/dc_working.h"
#include "dc/label_places.h"
#include "dc/series_verdict.h"
#include "dc/standard_part_rows.h"
#include "engvalue/resistor_label.h"
#include "engvalue/value_display.h"
#include "engvalue/value_echo.h"
#include "solution/parallel_circuit.h"
#include "solution/series_circuit.h"
#include "solution/series_parallel_circuit.h"
#include "solution/time_constant_circuit.h"
#include "solution/working.h"
#include "timeconst/tc_working.h"
#include "timeconst/time_constant_entry.h"
#include "timeconst/time_display.h"

namespace voltrix {
namespace {

// A room text freed of its blanks, in UTF-8.
std::string shown(Cp437Text room) { return shown_text(room); }

// Names and meanings numbered 1 to 10 ("VR3", "drop across R3"), made once,
// so that a report copies them instead of building them for every problem.
class Numbered {
 public:
  // Calls make once for each number from 1 to 10 while the object is built; place 0 is left an
  // empty string.
  template <typename Make>
  explicit Numbered(Make make) {
    for (int k = 1; k < kCount; ++k) texts_[static_cast<std::size_t>(k)] = make(k);
  }
  // The bounds check of at() makes a k above 10 throw, and a negative k too, since the cast turns
  // it into a huge index; k = 0 gives the empty string. The reference stays good as long as the
  // table does.
  const std::string& operator[](int k) const { return texts_.at(static_cast<std::size_t>(k)); }

 private:
  // One more than the highest number, so that k indexes its own text without a subtraction.
  static constexpr int kCount = 11;
  std::array<std::string, kCount> texts_;
};

std::string after(const char* before, int k) { return before + std::to_string(k); }

const Numbered kResistor([](int k) { return after("R", k); });
const Numbered kResistorMeaning([](int k) { return after("resistor ", k); });
const Numbered kDrop([](int k) { return after("VR", k); });
const Numbered kDropMeaning([](int k) { return after("drop across R", k); });
const Numbered kCurrent([](int k) { return after("IR", k); });
const Numbered kCurrentMeaning([](int k) { return after("current in R", k); });
const Numbered kPower([](int k) { return after("PR", k); });
const Numbered kPowerMeaning([](int k) { return after("power in R", k); });
const Numbered kTime([](int k) { return after("t", k); });
// Must stay above the three tables of meanings that read it: objects of one file are built in the
// order they are defined, and those tables copy these texts while they are being built.
const Numbered kAfterConstants([](int k) { return after("after ", k) + (k == 1 ? " time constant" : " time constants"); });
// Put together from the table above: number 1 gives "time after 1 time constant", number 3 "time
// after 3 time constants".
const Numbered kTimeMeaning([](int k) { return "time " + kAfterConstants[k]; });
const Numbered kCapacitorVolts([](int k) { return after("Vc", k); });
const Numbered kCapacitorVoltsMeaning([](int k) { return "capacitor voltage " + kAfterConstants[k]; });
const Numbered kInductorAmps([](int k) { return after("IL", k); });
const Numbered kInductorAmpsMeaning([](int k) { return "inductor current " + kAfterConstants[k]; });

// Appends the rows of a report in the order its methods are called, so the order of calls in the
// solvers below is the order of the rows. It keeps a reference, so the report must outlive it.
class Reporter {
 public:
  // Room for the most rows a problem has, so that the rows are not moved.
  explicit Reporter(Report& report) : report_(report) { report_.quantities.reserve(40); }
  // A typed value, with the text of its echo or display.
  void given(const std::string& name, double value, const char* unit, Cp437Text room, const std::string& meaning) {
    add(name, value, unit, room, meaning, true);
  }
  // Called directly where a computed value needs another text than volts, amps, watts and ohms
  // give, such as a resistor label or a time.
  void found(const std::string& name, double value, const char* unit, Cp437Text room, const std::string& meaning) {
    add(name, value, unit, room, meaning, false);
  }
  // Computed quantities in the tables' displays.
  void volts(const std::string& name, double value, const std::string& meaning) {
    // The row takes both the number as computed and its display text, so shortening the text does
    // not touch the value; amps, watts and ohms work the same way.
    found(name, value, "V", volts_text(value), meaning);
  }
  void amps(const std::string& name, double value, const std::string& meaning) {
    found(name, value, "A", amps_text(value), meaning);
  }
  void watts(const std::string& name, double value, const std::string& meaning) {
    found(name, value, "W", watts_text(value), meaning);
  }
  void ohms(const std::string& name, double value, const std::string& meaning) {
    found(name, value, "ohm", ohms_text(value), meaning);
  }
  // The power of resistor k, and its rating right after it.
  void power_of(int k, double value) {
    watts(kPower[k], value, kPowerMeaning[k]);
    // The rating is asked for by the names of the resistor and its power row, not by the watts, so
    // the power row goes in first and under exactly this name.
    add_power_rating(report_, kResistor[k], kPower[k]);
  }

 private:
  void add(const std::string& name, double value, const char* unit, Cp437Text room, const std::string& meaning,
           bool given) {
    report_.quantities.push_back({name, value, unit, shown(room), meaning, given});
  }
  Report& report_;
};

// The working asked for with --explain, with the steps of the ratings the
// rows of R1 to R(count) have.
void explain(Report& report, Working working, int count) {
  // The working has to be in place before the rating steps are added: assigned afterwards, it
  // would replace any steps already put into it.
  report.working = std::move(working);
  add_rating_steps(report, count);
}

// The faults by name, in the order met.
std::vector<std::string> named(const std::vector<const char*>& faults) { return {faults.begin(), faults.end()}; }

// Keeps the order of the request, so element 0 becomes R1; the second member of each Given is left
// at its default.
std::vector<Given> given_values(const std::vector<double>& values) {
  std::vector<Given> given;
  for (const double value : values) given.push_back({value, {}});
  return given;
}

// The resistors as the screens label them (FMTOHMS).
void report_resistors(Reporter& out, const std::vector<Given>& resistances) {
  // k is the number in the name, so the element is k - 1. For a sought Rx the list holds the known
  // resistors alone, and the caller adds the last one itself.
  for (std::size_t k = 1; k <= resistances.size(); ++k) {
    const double r = resistances[k - 1].value;
    out.given(kResistor[static_cast<int>(k)], r, "ohm", FMTOHMS(r), kResistorMeaning[static_cast<int>(k)]);
  }
}

// The supply voltage of the parallel and series-parallel problems as their
// pictures echo it, and the resistors.
void report_supply_and_resistors(Reporter& out, const Given& volts, const std::vector<Given>& resistances) {
  out.given("Vs", volts.value, "V", volt_echo(volts.value, kVoltageEchoCells), "supply voltage");
  report_resistors(out, resistances);
}

// The totals of the parallel and series-parallel tables.
void report_totals(Reporter& out, const Found& rt, const Found& it, const Found& pt) {
  out.ohms("Rtotal", rt.value, "total resistance");
  out.amps("Itotal", it.value, "total current");
  out.watts("Ptotal", pt.value, "total power");
}

// Rx leaves the switch and shares the return below it, which also gives the function a result on
// every path.
const char* find_word(SeriesUnknown find) {
  switch (find) {
    case SeriesUnknown::V: return "V";
    case SeriesUnknown::I: return "I";
    case SeriesUnknown::Rx: break;
  }
  return "Rx";
}

// Adds three rows named after the series: if series_name gives E24, they are E24, IT(E24) and
// change(E24), so the rows of two series keep apart in one report.
void report_standard_part(Reporter& out, const StandardPart& part) {
  const std::string series(series_name(part.series));
  out.found(series, part.nearest.ohms, "ohm", FMTOHMS(part.nearest.ohms), "nearest " + series + " part for Rx");
  out.amps("IT(" + series + ")", part.current.value, "current with the " + series + " part");
  // The change is a comparison of two currents, so the row has an empty unit and its text comes
  // from current_change_text.
  out.found("change(" + series + ")", part.change.value, "", current_change_text(part.change.value),
            "its change against the asked current");
}

// Turns the request into a SeriesProblem, solves it, and reports the givens, the found values, the
// standard parts for Rx, each resistor's drop and power, and the total. An impossible problem
// gives no report at all, only the reason.
std::optional<Report> solve_series_request(const ProblemRequest& request, std::string* why_impossible) {
  const bool rx = request.find == SeriesUnknown::Rx;
  const int n = static_cast<int>(request.resistances.size()) + (rx ? 1 : 0);
  SeriesProblem problem{request.find, n, {}, {}, given_values(request.resistances)};
  // Only known quantities are copied from the request; the one sought keeps its default. When Rx
  // is sought, both voltage and current are filled in.
  if (request.find != SeriesUnknown::V) problem.volts = {request.volts, {}};
  if (request.find != SeriesUnknown::I) problem.current = {request.current, {}};
  const SeriesSolution s = solve_series(problem);
  if (s.impossible) {
    // The caller may pass null if it does not want the reason. The string is written on this path
    // alone and otherwise left as it was.
    if (why_impossible != nullptr) *why_impossible = impossible_reason(s);
    return std::nullopt;
  }

  Report report;
  // Faults met do not stop the report: they are listed in it beside the values. Only an impossible
  // problem ends without one.
  report.faults = named(faults_met(s));
  report.problem = "series";
  report.find = find_word(request.find);
  report.resistors = n;
  const char* solved = request.find == SeriesUnknown::V   ? "the source voltage V"
                       : request.find == SeriesUnknown::I ? "the current I"
                                                          : "the last resistor Rx";
  report.title = "Series circuit of " + std::to_string(n) + " resistors, solved for " + solved;
  Reporter out(report);
  // V has the same text whether it is reported as given or, further down, as found.
  const auto voltage = [&] { return source_volts_text(s.V.value); };
  if (request.find == SeriesUnknown::V) {
    out.given("IT", s.I.value, "A", amps_text(s.I.value), "current");
  } else {
    out.given("V", s.V.value, "V", voltage(), "source voltage");
    if (rx) out.given("IT", s.I.value, "A", amps_text(s.I.value), "current");
  }
  // These are the typed resistors only; a sought Rx follows as number n and is marked found, not
  // given.
  report_resistors(out, problem.resistances);
  if (rx) out.found(kResistor[n], s.Rx.value, "ohm", FMTOHMS(s.Rx.value), kResistorMeaning[n] + ", Rx");
  out.ohms("Rtotal", s.Rt.value, "total resistance");
  if (request.find == SeriesUnknown::V) out.found("V", s.V.value, "V", voltage(), "source voltage");
  if (request.find == SeriesUnknown::I) out.amps("IT", s.I.value, "current");
  if (rx) {
    // Rx is reported a second time under its own name: the row of the last resistor carries the
    // short label of FMTOHMS, this one the display of ohms_text.
    out.ohms("Rx", s.Rx.value, "the last resistor, in full");
    // E12 reaches further beyond the ends than E24 (its parts' tolerance).
    const auto side = [](const StandardPart& part) {
      return std::string(part.nearest.coverage == Coverage::Below ? "below" : "above");
    };
    // E12 is tested first because it reaches further, so E24 can miss where E12 still has a part.
    // An Rx of 10.8 MΩ is past E24's 5 % reach of 10.5 MΩ: it gets the E24 note, and the E12 rows
    // if that series covers it.
    if (s.e12.nearest.coverage == Coverage::Within) {
      if (s.e24.nearest.coverage == Coverage::Within) {
        report_standard_part(out, s.e24);
      } else {
        report.notes.push_back("Rx lies " + side(s.e24) +
                               " the E24 series (1Ω to 10MΩ, and 5 % beyond): no E24 part.");
      }
      // Stands outside the E24 test, so the E12 part is reported whether or not E24 has one.
      report_standard_part(out, s.e12);
    } else if (s.e12.nearest.coverage != Coverage::Unknown) {
      report.notes.push_back("Rx lies " + side(s.e12) +
                             " the E12 and E24 series (1Ω to 10MΩ, and their tolerance beyond): no standard part.");
    }
  }
  // Runs to n, so a sought Rx gets its drop, power and rating like the typed resistors.
  for (int k = 1; k <= n; ++k) {
    const SeriesRow& row = s.rows[static_cast<std::size_t>(k - 1)];
    out.volts(kDrop[k], row.drop.value, kDropMeaning[k]);
    out.power_of(k, row.power.value);
  }
  out.watts("PT", s.Pt.value, "total power");
  // Comes after the loop because the rating steps belong to rating rows that power_of adds there.
  if (request.explain) explain(report, series_working(s), n);
  return report;
}

// Has no impossible outcome, unlike the series problem, so it returns a plain Report and takes no
// string for a reason.
Report solve_parallel_request(const ProblemRequest& request) {
  const int n = static_cast<int>(request.resistances.size());
  const ParallelSolution s = solve_parallel({n, {request.volts, {}}, given_values(request.resistances)});

  Report report;
  report.faults = named(faults_met(s));
  report.problem = "parallel";
  report.resistors = n;
  report.title = "Parallel circuit of " + std::to_string(n) + " resistors";
  Reporter out(report);
  // The givens are read back from the problem the solution carries, so the rows show what the
  // solver worked with.
  report_supply_and_resistors(out, s.problem.volts, s.problem.resistances);
  for (int k = 1; k <= n; ++k) {
    const ParallelBranch& branch = s.branches[static_cast<std::size_t>(k - 1)];
    out.power_of(k, branch.power.value);
    out.amps(kCurrent[k], branch.current.value, kCurrentMeaning[k]);
  }
  report_totals(out, s.Rt, s.It, s.Pt);
  if (request.explain) explain(report, parallel_working(s), n);
  return report;
}

// Expects exactly three resistances: the count is written as 3 here, in the loop and in the
// explanation, and is not taken from the request.
Report solve_series_parallel_request(const ProblemRequest& request) {
  const SeriesParallelSolution s = solve_series_parallel({{request.volts, {}}, given_values(request.resistances)});

  Report report;
  report.faults = named(faults_met(s));
  report.problem = "series-parallel";
  report.resistors = 3;
  report.title = "Series-parallel circuit: R1 in series with R2 parallel R3";
  Reporter out(report);
  report_supply_and_resistors(out, s.problem.volts, s.problem.resistances);
  for (int j = 1; j <= 3; ++j) {
    // Drops, currents and powers lie in three arrays with one index: j = 2 reads element 1 of each
    // for R2.
    const std::size_t at = static_cast<std::size_t>(j - 1);
    out.volts(kDrop[j], s.VR[at].value, kDropMeaning[j]);
    out.amps(kCurrent[j], s.IR[at].value, kCurrentMeaning[j]);
    out.power_of(j, s.PR[at].value);
  }
  report_totals(out, s.Rt, s.It, s.Pt);
  if (request.explain) explain(report, series_parallel_working(s), 3);
  return report;
}

// Serves both RC and L/R; the rc flag chooses names, units and displays all the way down. The
// request must hold at least one resistance, as the first is read without a check.
Report solve_time_constants_request(const ProblemRequest& request) {
  const bool rc = request.problem == BatchProblem::RC;
  const TimeConstantSolution s = solve_time_constants(
      {rc, {request.volts, {}}, {request.resistances[0], {}}, {request.reactance, {}}, request.count});
  // A reference into the solution, so the count used from here on is the one the solution carries.
  const TimeConstantProblem& p = s.problem;

  Report report;
  report.problem = rc ? "rc" : "lr";
  report.time_constants = p.count;
  report.title = std::string(rc ? "RC circuit: a capacitor charging through a resistor"
                                : "L/R circuit: the current rising in an inductor through a resistor") +
                 ", " + std::to_string(p.count) + " time constant" + (p.count == 1 ? "" : "s");
  Reporter out(report);
  out.given("Vs", p.volts.value, "V", volt_echo(p.volts.value, kSourceEchoCells), "supply voltage");
  out.given("R", p.resistance.value, "ohm", ohm_echo(p.resistance.value, kResistanceEchoCells), "resistance");
  if (rc) {
    // The same field holds farads for RC and henries for L/R; only the name, unit and echo differ.
    out.given("C", p.reactance.value, "F", farad_echo(p.reactance.value, kReactanceEchoCells), "capacitance");
  } else {
    out.given("L", p.reactance.value, "H", henry_echo(p.reactance.value, kReactanceEchoCells), "inductance");
  }
  const char* value_name = rc ? "Vc" : "IL";
  // The capacitor voltage in volts, the inductor current in amperes.
  const auto line_value = [&](const std::string& name, double value, const std::string& meaning) {
    // Used for the row of each time constant and for the picture's value at the end, so both show
    // the quantity in the same unit and display.
    if (rc) {
      out.volts(name, value, meaning);
    } else {
      out.amps(name, value, meaning);
    }
  };
  // Times and values alternate: t1, Vc1, t2, Vc2 for RC, with IL in place of Vc for L/R. The count
  // may not pass 10, where the tables of names end.
  for (int i = 1; i <= p.count; ++i) {
    const TimeConstantLine& line = s.lines[static_cast<std::size_t>(i - 1)];
    const double t = line.t.value;
    out.found(kTime[i], t, "s", rc ? rc_time_text(t) : lr_time_text(t), kTimeMeaning[i]);
    line_value(rc ? kCapacitorVolts[i] : kInductorAmps[i], line.value.value,
               rc ? kCapacitorVoltsMeaning[i] : kInductorAmpsMeaning[i]);
  }
  // The last element is read only when there is one, since back() on an empty list is undefined;
  // without lines the row carries kUnknown.
  const double label = s.lines.empty() ? kUnknown : s.lines.back().label.value;
  line_value(value_name, label, "on the picture: the last line's");
  report.faults = named(faults_met(s));
  // Set directly, not through explain: this problem reports no power rows, so there are no rating
  // steps to add.
  if (request.explain) report.working = time_constant_working(s);
  return report;
}

}  // namespace

// Sends the request to the solver of its problem. Of the circuit problems only the series one uses
// why_impossible; the reports of the others are wrapped in the optional as they are returned.
std::optional<Report> solve_problem(const ProblemRequest& request, std::string* why_impossible) {
  switch (request.problem) {
    case BatchProblem::Series: return solve_series_request(request, why_impossible);
    case BatchProblem::Parallel: return solve_parallel_request(request);
    case BatchProblem::SeriesParallel: return solve_series_parallel_request(request);
    case BatchProblem::Ohms:
    case BatchProblem::Led:
    case BatchProblem::Divider: return job_report(request);
    // Both leave the switch for the shared call at the end, which reads request.problem again to
    // tell RC from L/R.
    case BatchProblem::RC:
    case BatchProblem::LR: break;
  }
  return solve_time_constants_request(request);
}

}  // namespace voltrix
