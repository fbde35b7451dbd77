// The key reads of the menus, the intros, the choice bar and the solvers'
// letter choices, and the tune that refuses a key.
//
// Both reads wait as the menus do: the one-second event is served between
// polls (steps.h), so the clock keeps running while they wait.
#pragma once

#include "console/cp437_text.h"
#include "console/key.h"
#include "toolkit/bottom_row.h"

namespace voltrix {

// The key code of F1 (and of ";", whose character code it is): help.
inline constexpr int kHelpKey = keys::kF1.code();
// The key code of Esc: the way back out of a problem, to its menu.
inline constexpr int kEscKey = keys::kEsc.code();

// Waits for a key and returns it, pasted characters left out. The key ends a
// reason on the bottom row (toolkit/bottom_row.h), as does the read below.
// The menus and intros compare its code (Key::code, the last character of
// the key's DOS form) with kHelpKey, kEscKey and their digits, as the
// program always has: F1 and ";" are both help (59), Alt+N is "1" (49).
Key KEYREAD();

// Waits for a key and returns it in upper case, for the choices that take a
// letter in either case ("r" gives "R"). Only an ordinary key has a case: an
// extended key comes as it is and is refused by such a choice.
Key read_key_in_upper_case();

// Plays the refusal tune in the background (as a refusal: sound_refusal) and
// returns at once.
void REFUSETUNE();

// Refuses the key just read where the program waits for a choice (a menu,
// the choice bar, the series problem's V, I or Rx): REFUSETUNE, and where no
// sound is heard (Platform::silent) `reason` until the next key, on the
// bottom row or, where that is the screen's own, the row above; so a silent
// program is never a dead one.
void refuse_choice(Cp437Text reason, BottomRowUse use = BottomRowUse::Free);

}  // namespace voltrix
