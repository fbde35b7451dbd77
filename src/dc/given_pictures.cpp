// The DC pictures with the values a problem gives.
#include "dc/given_pictures.h"

#include "dc/dc_screen.h"
#include "dc/label_places.h"
#include "engvalue/value_display.h"
#include "shell/library_screens.h"
#include "shell/resources.h"

namespace voltrix {

// Each function draws its library picture first and writes the given values over it, as a picture
// drawn afterwards would cover them. The label loops stop at the shorter of values and places, so
// a partly filled problem leaves the remaining places untouched.
void series_picture_with_givens(const ScreenLibrary& library, const SeriesProblem& problem) {
  const int n = problem.resistors;
  show_library_screen(library, program_screen::series_picture(n));
  // With four resistors and Rx asked, three values label R1 to R3, and row 11, column 9 stays
  // free.
  for (int k = 1; k <= static_cast<int>(problem.resistances.size()) && k <= n; ++k) {
    const LabelPlace place = series_label_place(n, k);
    resistor_label(place.row, place.column, problem.resistances[static_cast<std::size_t>(k - 1)].value);
  }
  // When V is asked, a voltage here would show a value the problem never gave.
  if (problem.find != SeriesUnknown::V) {
    DISPVSRC(kSeriesSourceLabel.row, kSeriesSourceLabel.column, colour::kBrightWhite, colour::kBlack,
             problem.volts.value);
  }
}

void parallel_picture_with_givens(const ScreenLibrary& library, const ParallelProblem& problem) {
  const int n = problem.resistors;
  show_library_screen(library, program_screen::parallel_picture(n));
  for (int k = 1; k <= static_cast<int>(problem.resistances.size()) && k <= n; ++k) {
    // Three resistors get columns 5, 17 and 29; two get 14 and 29.
    resistor_label(kParallelLabelRow, parallel_label_column(n, k),
                   problem.resistances[static_cast<std::size_t>(k - 1)].value);
  }
  voltage_echo(problem.volts.value, kParallelSourceLabel.row, kParallelSourceLabel.column, kVoltageEchoCells);
}

void series_parallel_picture_with_givens(const ScreenLibrary& library, const SeriesParallelProblem& problem) {
  show_library_screen(library, program_screen::kSeriesParallel);
  // Counts from 0, unlike the loops above; the second bound keeps a longer list inside the three
  // places.
  for (std::size_t k = 0; k < problem.resistances.size() && k < kSeriesParallelLabelPlaces.size(); ++k) {
    const LabelPlace place = kSeriesParallelLabelPlaces[k];
    resistor_label(place.row, place.column, problem.resistances[k].value);
  }
  voltage_echo(problem.volts.value, kSeriesParallelSourceLabel.row, kSeriesParallelSourceLabel.column,
               kVoltageEchoCells);
}

}  // namespace voltrix
