// The notice of a field: the one-line reason a refused key or value gives,
// on row 25 (where the error trap writes), until the next key reaches a field.
//
// Written straight into cell memory: moves no cursor and leaves the current
// colour alone. Never serves the clock.
#pragma once

#include <functional>

#include "console/cp437_text.h"

namespace voltrix {

// The row of the notices: the error trap's. A field on it puts its notices on
// the row above.
inline constexpr int kFieldNoticeRow = 25;

// Shows `reason` centred on `row` in bright white on black,
// the rest of the row blank. The row as it stood is kept, to be put back by
// clear_field_notice; a notice over a notice on the same row keeps the row of
// the first.
void show_field_notice(Cp437Text reason, int row = kFieldNoticeRow);

// Puts the row back as it stood before the notice, where the notice still
// stands: a cell drawn over it since keeps what was drawn. Nothing when none
// is shown.
void clear_field_notice();

// Whether a notice is shown.
bool field_notice_shown();

// Runs `draw` beneath a notice that is shown: the row is put back, `draw`
// draws, and the notice stands again over what it drew, so that clearing it
// shows the drawing. Just runs `draw` when none is shown.
void draw_under_field_notice(const std::function<void()>& draw);


}  // namespace voltrix
