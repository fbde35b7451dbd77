// The upper limits of the entry fields, each including itself: a larger value
// is asked again on the screens and refused by `voltrix solve`.
#pragma once

namespace voltrix {

inline constexpr double kSeriesVoltageLimit = 9999;  // series, solving for I or Rx (volts)
inline constexpr double kSeriesCurrentLimit = 10;    // series, solving for V or Rx (amperes)
inline constexpr double kSupplyVoltageLimit = 600;   // parallel, series-parallel, RC and L/R (volts)
inline constexpr int kTimeConstantsLimit = 10;      // the RC and L/R count

// The cells of a value field: any value within its limit with four
// significant digits, a point and a prefix letter (12.65, 500m, 4.753k, 999.9M).
inline constexpr int kValueFieldCells = 6;

}  // namespace voltrix
