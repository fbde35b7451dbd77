// Help pages: a full screen from the help library that waits for one key.
//
// The pages themselves are the help library's (resources.h); where the user
// goes after a page is the asking screen's business (menus.h, backdrops.h).
#pragma once

namespace voltrix {

// Element indexes of the help pages in the help library.
namespace help_page {
inline constexpr int kMainMenu = 2;
inline constexpr int kDcMenu = 1067;
inline constexpr int kSeries = 2322;
inline constexpr int kParallel = 3170;
inline constexpr int kSeriesParallel = 3964;
inline constexpr int kTcMenu = 4804;
inline constexpr int kRc = 5616;
inline constexpr int kLr = 6471;
}  // namespace help_page

// Holds the clock, shows the help page at `element` with the "any key" line on
// row 25, and returns after one whole key (whatever its kind). The caller goes
// on as its screen's return from help says; the clock stays held.
void HELPPAGE(int element);

}  // namespace voltrix
