// The bottom row (row 25; a terminal of 24 rows shows it as its last) and
// the one rule for what it shows:
//
//   1. A screen's own line there stays: the choice bar, "Press any key to
//      continue ...", the worked page's keys, a field on that row. Nothing
//      here writes over it; a reason for such a screen goes on the row above
//      (the frame's bottom line), and no hint shows.
//   2. A reason or notice (a refused key or value, the error line) shows
//      until the next key, and wins over a hint.
//   3. A hint (the keys that work where the program waits) shows when
//      nothing else is there.
//
// What a reason or hint was laid over is put back when the last of them
// goes, unless the screen has drawn over the row meanwhile: then the row is
// the screen's, as it drew it. Reasons and hints are written straight into
// cell memory (they move no cursor and leave the current colour alone); the
// error trap draws its own line. Nothing here serves the clock.
#pragma once

#include <functional>
#include <initializer_list>

#include "console/cp437_text.h"

namespace voltrix {

inline constexpr int kBottomRow = 25;

// Whether the bottom row is free for reasons and hints, or holds the
// screen's own line (rule 1).
enum class BottomRowUse { Free, ScreensOwn };

// The row a reason goes on: the bottom row, or the row above the screen's own line.
int reason_row(BottomRowUse use);

// Shows `reason` centred on its row in bright white on black, the rest of the
// row blank, until end_reason (the next key). A reason over a reason on the
// same row keeps what the first was laid over; one on another row puts that
// row back first.
void show_reason(Cp437Text reason, BottomRowUse use = BottomRowUse::Free);

// A notice that draws itself on the bottom row (the error trap's line, where
// it stands and in its colours): `draw` runs, and what it left on the row
// stands as a reason until end_reason.
void show_notice(const std::function<void()>& draw);

// The next key came: a reason goes, and the hint shows again where one is
// set, otherwise the row as it was.
void end_reason();

// True while a reason or notice stands (until the next key).
bool reason_standing();

// A screen draws its own line on the bottom row (the choice bar), by rule 1:
// a hint or reason there is taken away, `draw` runs over the row as it was,
// and a reason that stood there (the notice of the last value entered) stands
// on the row above, as `draw` left that row, until the next key.
void draw_own_line(const std::function<void()>& draw);

// A key and what it does, for a hint: "F1" "help".
struct KeyHint {
  Cp437Text key;
  Cp437Text what;
};

// Sets the hint of the bottom row: the keys, each in light cyan followed by
// what it does in light grey, separated by " · ", centred. It shows at once
// unless a reason stands, and then as soon as the reason goes.
void show_hint(std::initializer_list<KeyHint> keys);

// The hint goes; the row as it was comes back unless a reason still stands
// (then it comes back when the reason goes).
void clear_hint();

}  // namespace voltrix
