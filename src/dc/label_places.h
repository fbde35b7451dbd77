// Where the resistor labels go in the DC circuit pictures. The artwork leaves
// these cells free (its sources list them), the solvers write there, and the
// tests of both read the same table.
#pragma once

#include <array>

namespace voltrix {

struct LabelPlace {
  int row;
  int column;
};

// Width of a resistor label (FMTOHMS).
inline constexpr int kLabelCells = 6;

// The series pictures of two to five resistors: the place of R1 ... R(count);
// the last place of a picture also takes a solved Rx.
inline constexpr std::array<std::array<LabelPlace, 5>, 4> kSeriesLabelPlaces{{
    {{{6, 16}, {11, 16}}},
    {{{6, 16}, {8, 27}, {11, 16}}},
    {{{6, 9}, {6, 22}, {11, 22}, {11, 9}}},
    {{{6, 9}, {6, 22}, {9, 27}, {11, 22}, {11, 9}}},
}};

// The place of resistor k (1..count) in the series picture of `count` (2-5).
constexpr LabelPlace series_label_place(int count, int k) { return kSeriesLabelPlaces[count - 2][k - 1]; }

// The parallel pictures put every label on row 6, at a running column that
// starts at 5 and grows after each label by 6 (five resistors), 8 (four) or
// 12 (three); for two it grows by 9 before each label and by 6 after it. The
// last label ends in column 34, a blank short of the panel's frame.
inline constexpr int kParallelLabelRow = 6;
constexpr int parallel_label_column(int count, int k) {
  int column = 5;
  for (int i = 1; i <= k; ++i) {
    if (count == 2) column += 9;
    if (i == k) break;
    column += count == 5 ? 6 : count == 4 ? 8 : count == 3 ? 12 : 6;
  }
  return column;
}

// The series-parallel picture: R1, R2, R3.
inline constexpr std::array<LabelPlace, 3> kSeriesParallelLabelPlaces{{{6, 9}, {8, 15}, {8, 26}}};

// The source's voltage beside the source: the series pictures' (DISPVSRC) and
// the parallel and series-parallel pictures' echo of the typed voltage.
// The series pictures write it after their "Vs", right of the source's wire
// above the battery (row 8, "Vs" at 7); the series-parallel picture after its
// "Vs" under the battery (row 11), as row 8 has R2's label there; the parallel
// pictures in their box, after "Every branch has Vs=". Each room holds every
// voltage the field takes, with all its digits ("-123.4nV").
inline constexpr LabelPlace kSeriesSourceLabel{8, 10};
inline constexpr int kSeriesSourceLabelCells = 9;
inline constexpr LabelPlace kParallelSourceLabel{18, 25};
inline constexpr LabelPlace kSeriesParallelSourceLabel{11, 10};
inline constexpr int kVoltageEchoCells = 8;

}  // namespace voltrix
