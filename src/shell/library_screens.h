// Where each screen lies in the two screen libraries: the element index of
// its first word. The artwork's manifest (artwork/manifest.txt) packs the
// screens at these indexes; a test holds the two against each other.
#pragma once

#include <array>

namespace voltrix {

// Screens of the program library, VOLTRIX.PSL.
namespace program_screen {
inline constexpr int kSeries5 = 2;  // also the series intro's picture
inline constexpr int kSeries4 = 666;
inline constexpr int kSeries3 = 1337;
inline constexpr int kSeries2 = 1981;
inline constexpr int kParallel5 = 2611;  // also the parallel intro's picture
inline constexpr int kParallel4 = 3411;
inline constexpr int kParallel3 = 4169;
inline constexpr int kParallel2 = 4877;
inline constexpr int kSeriesParallel = 5541;
inline constexpr int kTcMenuBackdrop = 6232;
inline constexpr int kRc = 6988;
inline constexpr int kLr = 7722;
inline constexpr int kDcMenuBackdrop = 9301;
inline constexpr int kMainMenuBackdrop = 9995;

// Every screen the program shows from the library: what a VOLTRIX.PSL must
// hold for the program to take it (resources.h).
inline constexpr std::array kAll = {kSeries5,   kSeries4,   kSeries3,        kSeries2,        kParallel5,
                                    kParallel4, kParallel3, kParallel2,      kSeriesParallel, kTcMenuBackdrop,
                                    kRc,        kLr,        kDcMenuBackdrop, kMainMenuBackdrop};

// The series and the parallel picture of `count` resistors (2-5).
constexpr int series_picture(int count) {
  constexpr int pictures[] = {kSeries2, kSeries3, kSeries4, kSeries5};
  return pictures[count - 2];
}
constexpr int parallel_picture(int count) {
  constexpr int pictures[] = {kParallel2, kParallel3, kParallel4, kParallel5};
  return pictures[count - 2];
}
}  // namespace program_screen

// Pages of the help library, DCHELP.PSL.
namespace help_page {
inline constexpr int kMainMenu = 2;
inline constexpr int kDcMenu = 1067;
inline constexpr int kSeries = 2322;
inline constexpr int kParallel = 3170;
inline constexpr int kSeriesParallel = 3964;
inline constexpr int kTcMenu = 4804;
inline constexpr int kRc = 5616;
inline constexpr int kLr = 6471;

// Every page: what a DCHELP.PSL must hold for the program to take it.
inline constexpr std::array kAll = {kMainMenu, kDcMenu, kSeries, kParallel, kSeriesParallel, kTcMenu, kRc, kLr};
}  // namespace help_page

}  // namespace voltrix
