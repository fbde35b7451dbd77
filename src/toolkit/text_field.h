// Positioned text and the one-line text field: PLACETEXT, LINEEDIT and the
// refusal chirp ERRBEEP.
//
// Unlike the frames, these print through the console: they set the current
// colour, move the cursor, and leave that colour set when they return. None of
// them serves the one-second event, so the clock stands still while a field
// waits for keys. Frames live in frames.h, the wipes in dazzling.h.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "console/colour.h"
#include "console/cp437_text.h"

namespace voltrix {

// Prints text at (row, column) in the colours through the console; column 0 centres on column 40,
// -m centres on column m. Returns the column used.
// Leaves the colour set and the cursor behind the text; its visibility stays.
int PLACETEXT(int row, int column, Colour foreground, Colour background, Cp437Text text);

// Where a field stands and how it looks: its row and column, its width in
// cells (LINEEDIT says what a column of 0 and a negative width mean) and the
// colours of its text. Callers name each part, so none can take another's
// place: {.row = 5, .column = 70, .width = 6, .foreground = kBrightWhite,
// .background = kBlack}.
struct FieldSetup {
  int row = 0;
  int column = 0;
  int width = 0;
  Colour foreground = Colour::kLightGrey;
  Colour background = Colour::kBlack;
};

// Where LINEEDIT put its field (column written back when 0 was passed; width when negative was passed).
// Both are always filled: the column of the prompt (or of the field without one) and the field's width.
struct FieldPlace { int column = 0; int width = 0; };

// What a field may offer besides editing: help on F1, and a way back on Esc
// when the field is empty. A field without them refuses F1 with the chirp, and
// Esc in it empty does nothing.
struct FieldWays {
  // Called on F1 with the field as it stands (text, cursor, insert or
  // overtype); the field goes on as it was once this returns. It owns whatever
  // it draws over the field and puts the screen back itself.
  std::function<void()> help;
  // Esc in an empty field ends the field with FieldEnd::Back.
  bool back = false;
};

// How a field ended: Enter, or Esc in an empty field that offers the way back.
enum class FieldEnd { Enter, Back };

struct FieldAnswer {
  Cp437String text;  // as LINEEDIT returns it; empty on FieldEnd::Back
  FieldEnd end = FieldEnd::Enter;
};

// Shows prompt and a bracketed field as `setup` places and colours it, lets the user edit one line,
// returns the typed text on Enter.
// A positive width starts empty and ignores `text`; a negative width -w edits `text` in w cells
// (cut to w). Column 0 centres prompt and field on column 40. The prompt, a gap cell left as it
// was, then ► field ◄. The returned text has no leading filler; inner and trailing blanks stay.
// While it waits, the bottom row names the keys that work there besides
// editing (bottom_row.h: "F1 help · Esc back · Enter accept"), unless the
// field stands on that row; every refused key chirps (ERRBEEP) and shows its
// reason ("This field holds 5 characters") until the next key, which also
// takes away a reason shown before the field opened. The row is put back on
// return. On return the cursor is hidden (shape 6-7) and the
// colour is the setup's. Never serves the clock.
// Our screens ask through edit_field (below); LINEEDIT stays as the plain field
// of the library the screens are written against.
Cp437String LINEEDIT(const FieldSetup& setup, Cp437Text prompt, Cp437Text text, FieldPlace* used = nullptr);

// LINEEDIT with the ways of `ways`: F1 calls ways.help, after which the colour
// is set to the setup's again and the editing goes on; Esc in an
// empty field returns FieldEnd::Back when ways.back is set.
FieldAnswer edit_field(const FieldSetup& setup, Cp437Text prompt, Cp437Text text, const FieldWays& ways,
                       FieldPlace* used = nullptr);

// A refusal in a field: `reason` on the bottom row until the next key (over
// the field's hint), and the chirp. For the callers that refuse a whole entry
// after Enter.
void refuse_in_field(Cp437Text reason);

// "This field holds N characters" ("1 character" for one).
Cp437String field_full_reason(int width);

// The refusal chirp: 1000, 1500 and 600 Hz, one tick each, sounded as a
// refusal (sound_refusal: dropped when one already waits). Sleeps until it
// has sounded or a key waits; touches no cell, cursor or colour.
void ERRBEEP();

}  // namespace voltrix
