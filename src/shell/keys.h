// The key reads of the menus, the intros, the choice bar and the solvers'
// letter choices, and the tune that refuses a key.
//
// Both reads wait as the menus do: the one-second event is served between
// polls (steps.h), so the clock keeps running while they wait.
#pragma once

#include <string>

namespace voltrix {

// The key code of F1 (and of ";", whose character code it is): help.
inline constexpr int kHelpKey = 59;
// The key code of Esc: the way back out of a problem, to its menu.
inline constexpr int kEscKey = 27;

// Waits for a key and returns the code of the key string's last character
// (F1 and ";" give 59, Alt+N 49).
int KEYREAD();

// Waits for a key and returns its whole DOS string in upper case, for the
// choices that take a letter in either case ("r" gives "R"; an extended key
// stays two characters and is refused by such a choice).
std::string read_key_in_upper_case();

// Plays the refusal tune in the background (as a refusal: sound_refusal) and
// returns at once.
void REFUSETUNE();

}  // namespace voltrix
