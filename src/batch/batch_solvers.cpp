// The five problems through the solvers' formulas, reported with the screen's
// texts and the resistors' power ratings; the technician's jobs by job_reports.h.
#include "batch/batch_solvers.h"

#include <string>
#include <vector>

#include "batch/fault_record.h"
#include "batch/job_reports.h"
#include "batch/rating_rows.h"
#include "dc/dc_working.h"
#include "dc/label_places.h"
#include "dc/parallel_solution.h"
#include "dc/series_parallel_solution.h"
#include "dc/series_solution.h"
#include "dc/standard_part_rows.h"
#include "engvalue/resistor_label.h"
#include "engvalue/value_display.h"
#include "engvalue/value_echo.h"
#include "engvalue/working.h"
#include "shell/circuit_state.h"
#include "timeconst/tc_screen.h"
#include "timeconst/time_constant_solution.h"
#include "timeconst/tc_working.h"
#include "timeconst/time_display.h"

namespace voltrix {
namespace {

// A room text (code page 437) freed of its blanks, in UTF-8.
std::string shown(const std::string& room) { return shown_text(room); }

std::string numbered(const char* name, int k) { return name + std::to_string(k); }

class Reporter {
 public:
  explicit Reporter(Report& report) : report_(report) {}
  // A typed value, with the text of its echo or display.
  void given(std::string name, double value, const char* unit, const std::string& room, std::string meaning) {
    add(std::move(name), value, unit, room, std::move(meaning), true);
  }
  void found(std::string name, double value, const char* unit, const std::string& room, std::string meaning) {
    add(std::move(name), value, unit, room, std::move(meaning), false);
  }
  // Computed quantities in the tables' displays.
  void volts(std::string name, double value, std::string meaning) {
    found(std::move(name), value, "V", volts_text(value), std::move(meaning));
  }
  void amps(std::string name, double value, std::string meaning) {
    found(std::move(name), value, "A", amps_text(value), std::move(meaning));
  }
  void watts(std::string name, double value, std::string meaning) {
    found(std::move(name), value, "W", watts_text(value), std::move(meaning));
  }
  void ohms(std::string name, double value, std::string meaning) {
    found(std::move(name), value, "ohm", ohms_text(value), std::move(meaning));
  }

 private:
  void add(std::string name, double value, const char* unit, const std::string& room, std::string meaning, bool given) {
    report_.quantities.push_back({std::move(name), value, unit, shown(room), std::move(meaning), given});
  }
  Report& report_;
};

// The resistors as the screens label them (FMTOHMS), R1 up to R(last).
void report_resistors(Reporter& out, const CircuitState& c, int last) {
  for (int k = 1; k <= last; ++k) {
    out.given(numbered("R", k), c.R[k], "ohm", FMTOHMS(c.R[k]), "resistor " + std::to_string(k));
  }
}

// The supply voltage of the parallel and series-parallel problems as their
// pictures echo it, and the resistors R1 up to R(last).
void report_supply_and_resistors(Reporter& out, const CircuitState& c, int last) {
  out.given("Vs", c.Vs, "V", volt_echo(c.Vs, kVoltageEchoCells), "supply voltage");
  report_resistors(out, c, last);
}

// The totals of the parallel and series-parallel tables.
void report_totals(Reporter& out, const CircuitState& c) {
  out.ohms("Rtotal", c.Rt, "total resistance");
  out.amps("Itotal", c.It, "total current");
  out.watts("Ptotal", c.Pt, "total power");
}

const char* find_word(SeriesFind find) {
  switch (find) {
    case SeriesFind::V: return "V";
    case SeriesFind::I: return "I";
    case SeriesFind::Rx: break;
  }
  return "Rx";
}

SeriesUnknown unknown_of(SeriesFind find) {
  switch (find) {
    case SeriesFind::V: return SeriesUnknown::V;
    case SeriesFind::I: return SeriesUnknown::I;
    case SeriesFind::Rx: break;
  }
  return SeriesUnknown::Rx;
}

void report_standard_part(Reporter& out, const StandardPart& part) {
  const std::string series(series_name(part.series));
  out.found(series, part.nearest.ohms, "ohm", FMTOHMS(part.nearest.ohms), "nearest " + series + " part for Rx");
  out.amps("IT(" + series + ")", part.current, "current with the " + series + " part");
  out.found("change(" + series + ")", part.error, "", current_change_text(part.error),
            "its change against the asked current");
}

std::optional<Report> solve_series(const ProblemRequest& request) {
  Report report;
  FaultRecord faults;
  CircuitState c;
  const bool rx = request.find == SeriesFind::Rx;
  const int n = static_cast<int>(request.resistances.size()) + (rx ? 1 : 0);
  const int entered = rx ? n - 1 : n;
  c.ResistorCount = n;
  start_series_problem(c);
  switch (request.find) {
    case SeriesFind::V:
      c.I = request.current;
      take_entered_current(c);
      for (int k = 1; k <= n; ++k) {
        c.R[k] = request.resistances[k - 1];
        add_to_total_resistance(c, k);
      }
      solve_source_voltage(c);
      break;
    case SeriesFind::I:
      c.V = request.volts;
      for (int k = 1; k <= n; ++k) {
        c.R[k] = request.resistances[k - 1];
        add_to_total_resistance(c, k);
      }
      solve_current(c);
      break;
    case SeriesFind::Rx:
      start_last_resistor_problem(c);
      c.V = request.volts;
      c.I = request.current;
      take_entered_current(c);
      for (int k = 1; k < n; ++k) {
        c.R[k] = request.resistances[k - 1];
        add_to_known_resistance(c, k);
      }
      solve_last_resistor(c);
      if (impossible_problem(c)) return std::nullopt;
      break;
  }
  StandardPart e24, e12;
  if (rx) {
    e24 = fit_standard_part(c, ESeries::E24);
    e12 = fit_standard_part(c, ESeries::E12);
  }
  // Each row's power is overwritten by the next row's, as the table shows it.
  std::vector<double> powers(n + 1);
  for (int k = 1; k <= n; ++k) {
    series_row_quantities(c, k);
    powers[k] = c.row_power;
  }
  series_total_power(c);

  report.problem = "series";
  report.find = find_word(request.find);
  report.resistors = n;
  const char* solved = request.find == SeriesFind::V ? "the source voltage V"
                       : request.find == SeriesFind::I ? "the current I"
                                                       : "the last resistor Rx";
  report.title = "Series circuit of " + std::to_string(n) + " resistors, solved for " + solved;
  Reporter out(report);
  const auto voltage = [&] { return source_volts_text(c.V); };
  if (request.find == SeriesFind::V) {
    out.given("IT", c.I, "A", amps_text(c.I), "current");
  } else {
    out.given("V", c.V, "V", voltage(), "source voltage");
    if (rx) out.given("IT", c.I, "A", amps_text(c.I), "current");
  }
  report_resistors(out, c, entered);
  if (rx) out.found(numbered("R", n), c.R[n], "ohm", FMTOHMS(c.R[n]), "resistor " + std::to_string(n) + ", Rx");
  out.ohms("Rtotal", c.Rt, "total resistance");
  if (request.find == SeriesFind::V) out.found("V", c.V, "V", voltage(), "source voltage");
  if (request.find == SeriesFind::I) out.amps("IT", c.I, "current");
  if (rx) {
    out.ohms("Rx", c.R[n], "the last resistor, in full");
    // E12 reaches further beyond the ends than E24 (its parts' tolerance).
    const auto side = [](const StandardPart& part) {
      return std::string(part.nearest.coverage == Coverage::Below ? "below" : "above");
    };
    if (e12.nearest.coverage == Coverage::Within) {
      if (e24.nearest.coverage == Coverage::Within) {
        report_standard_part(out, e24);
      } else {
        report.notes.push_back("Rx lies " + side(e24) +
                               " the E24 series (1Ω to 10MΩ, and 5 % beyond): no E24 part.");
      }
      report_standard_part(out, e12);
    } else if (e12.nearest.coverage != Coverage::Unknown) {
      report.notes.push_back("Rx lies " + side(e12) +
                             " the E12 and E24 series (1Ω to 10MΩ, and their tolerance beyond): no standard part.");
    }
  }
  for (int k = 1; k <= n; ++k) {
    out.volts(numbered("VR", k), c.series_drop[k], "drop across R" + std::to_string(k));
    out.watts(numbered("PR", k), powers[k], "power in R" + std::to_string(k));
  }
  out.watts("PT", c.Pt, "total power");
  report.faults = faults.faults();
  if (request.explain) {
    report.working =
        series_working({unknown_of(request.find), c, {powers.begin(), powers.end()}, e24, e12}, report.faults);
  }
  add_power_ratings(report, n);
  return report;
}

Report solve_parallel(const ProblemRequest& request) {
  Report report;
  FaultRecord faults;
  CircuitState c;
  const int n = static_cast<int>(request.resistances.size());
  c.ResistorCount = n;
  c.start_problem();
  c.Vs = request.volts;
  std::vector<double> currents(n + 1), powers(n + 1);
  for (int k = 1; k <= n; ++k) {
    c.R[k] = request.resistances[k - 1];
    parallel_branch(c, k);
    currents[k] = c.row_current;
    powers[k] = c.row_power;
  }
  parallel_total_resistance_and_current(c);
  parallel_total_power(c);

  report.problem = "parallel";
  report.resistors = n;
  report.title = "Parallel circuit of " + std::to_string(n) + " resistors";
  Reporter out(report);
  report_supply_and_resistors(out, c, n);
  for (int k = 1; k <= n; ++k) {
    out.watts(numbered("PR", k), powers[k], "power in R" + std::to_string(k));
    out.amps(numbered("IR", k), currents[k], "current in R" + std::to_string(k));
  }
  report_totals(out, c);
  report.faults = faults.faults();
  if (request.explain) {
    report.working =
        parallel_working({c, {currents.begin(), currents.end()}, {powers.begin(), powers.end()}}, report.faults);
  }
  add_power_ratings(report, n);
  return report;
}

Report solve_series_parallel_problem(const ProblemRequest& request) {
  Report report;
  FaultRecord faults;
  CircuitState c;
  c.start_problem();
  c.Vs = request.volts;
  for (int k = 1; k <= 3; ++k) c.R[k] = request.resistances[k - 1];
  solve_series_parallel(c);
  series_parallel_total_power(c);

  report.problem = "series-parallel";
  report.resistors = 3;
  report.title = "Series-parallel circuit: R1 in series with R2 parallel R3";
  Reporter out(report);
  report_supply_and_resistors(out, c, 3);
  for (int j = 1; j <= 3; ++j) {
    const std::string r = "R" + std::to_string(j);
    out.volts(numbered("VR", j), c.VR[j], "drop across " + r);
    out.amps(numbered("IR", j), c.IR[j], "current in " + r);
    out.watts(numbered("PR", j), c.PR[j], "power in " + r);
  }
  report_totals(out, c);
  report.faults = faults.faults();
  if (request.explain) report.working = series_parallel_working(c, report.faults);
  add_power_ratings(report, 3);
  return report;
}

Report solve_time_constants(const ProblemRequest& request) {
  const bool rc = request.problem == BatchProblem::RC;
  Report report;
  FaultRecord faults;
  TimeConstantQuantities q;
  q.Vs = request.volts;
  q.R = request.resistances[0];
  q.X = request.reactance;
  q.n = request.count;
  std::vector<double> times(q.n + 1), values(q.n + 1);
  double label = kUnknown;
  for (int i = 1; i <= q.n; ++i) {
    if (rc) {
      rc_line_quantities(q, i);
      label = q.value;
    } else {
      lr_line_time(q, i);
      lr_line_current(q);
      label = lr_label_current(q);
    }
    times[i] = q.t;
    values[i] = q.value;
  }

  report.problem = rc ? "rc" : "lr";
  report.time_constants = q.n;
  report.title = std::string(rc ? "RC circuit: a capacitor charging through a resistor"
                                : "L/R circuit: the current rising in an inductor through a resistor") +
                 ", " + std::to_string(q.n) + " time constant" + (q.n == 1 ? "" : "s");
  Reporter out(report);
  out.given("Vs", q.Vs, "V", volt_echo(q.Vs, kSourceEchoCells), "supply voltage");
  out.given("R", q.R, "ohm", ohm_echo(q.R, kResistanceEchoCells), "resistance");
  if (rc) {
    out.given("C", q.X, "F", farad_echo(q.X, kReactanceEchoCells), "capacitance");
  } else {
    out.given("L", q.X, "H", henry_echo(q.X, kReactanceEchoCells), "inductance");
  }
  const char* value_name = rc ? "Vc" : "IL";
  // The capacitor voltage in volts, the inductor current in amperes.
  const auto line_value = [&](std::string name, double value, std::string meaning) {
    if (rc) {
      out.volts(std::move(name), value, std::move(meaning));
    } else {
      out.amps(std::move(name), value, std::move(meaning));
    }
  };
  for (int i = 1; i <= q.n; ++i) {
    const std::string after = "after " + std::to_string(i) + " time constant" + (i == 1 ? "" : "s");
    out.found(numbered("t", i), times[i], "s", rc ? rc_time_text(times[i]) : lr_time_text(times[i]), "time " + after);
    line_value(numbered(value_name, i), values[i], std::string(rc ? "capacitor voltage " : "inductor current ") + after);
  }
  line_value(value_name, label, "on the picture: the last line's");
  report.faults = faults.faults();
  if (request.explain) {
    report.working =
        time_constant_working({rc, q, {times.begin(), times.end()}, {values.begin(), values.end()}}, report.faults);
  }
  return report;
}

}  // namespace

std::optional<Report> solve_problem(const ProblemRequest& request) {
  switch (request.problem) {
    case BatchProblem::Series: return solve_series(request);
    case BatchProblem::Parallel: return solve_parallel(request);
    case BatchProblem::SeriesParallel: return solve_series_parallel_problem(request);
    case BatchProblem::Ohms:
    case BatchProblem::Led:
    case BatchProblem::Divider: return job_report(request);
    case BatchProblem::RC:
    case BatchProblem::LR: break;
  }
  return solve_time_constants(request);
}

}  // namespace voltrix
