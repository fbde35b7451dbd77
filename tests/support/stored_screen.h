// Whole screens compared with their stored results.
//
// A fixed screen of the program is kept as a file tests/screens/<name>.txt in
// the source tree (the form of screen_picture.h), found through
// VOLTRIX_SOURCE_DIR, so the tests run from any directory. A test compares the
// whole of cell memory with it: every character and every attribute.
//
// After an intended change of screens, rewrite the stored files with
//   VOLTRIX_UPDATE_SCREENS=1 ctest --test-dir build
// and review them with git diff tests/screens.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/cell_memory.h"
#include "support/screen_picture.h"

namespace voltrix::testing {

// The environment variable that rewrites stored screens instead of comparing.
inline constexpr const char* kUpdateScreensVariable = "VOLTRIX_UPDATE_SCREENS";

// The folder of the stored screens: tests/screens of the source tree.
std::filesystem::path stored_screens_folder();

// Compares `screen` whole with the stored screen `name` (lower-case letters,
// digits and '_'); `about` says in a line what the screen is, for the
// file's head. On a difference the failure shows both screens, text and
// attributes, marks the differing cells and lists them.
// With VOLTRIX_UPDATE_SCREENS=1 a missing or differing file is written from
// `screen` instead (keeping the symbols of its legend) and the result is a
// success; a file that agrees is left as it is.
::testing::AssertionResult matches_stored_screen(const CellMemory& screen, const std::string& name,
                                                 const std::string& about);
// The same with the stored files in `folder`, for the helper's own tests.
::testing::AssertionResult matches_stored_screen(const CellMemory& screen, const std::string& name,
                                                 const std::string& about, const std::filesystem::path& folder);

// The same for a screen as a terminal shows it (screen_picture.h), of 25 rows
// or of 24 (ShownScreen::of_rows).
::testing::AssertionResult matches_stored_screen(const ShownScreen& now, const std::string& name,
                                                 const std::string& about);
::testing::AssertionResult matches_stored_screen(const ShownScreen& now, const std::string& name,
                                                 const std::string& about, const std::filesystem::path& folder);

// The failure text for the screen `now` against the stored form `stored`
// (screen_picture.h) of the file `where`, as matches_stored_screen shows it;
// empty when they agree.
std::string screen_difference(const std::string& name, const std::string& where, const std::string& stored,
                              const CellMemory& now);
std::string screen_difference(const std::string& name, const std::string& where, const std::string& stored,
                              const ShownScreen& now);

}  // namespace voltrix::testing
