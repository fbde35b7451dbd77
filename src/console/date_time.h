// The date and the time of day as text, from the platform's local time.
//
// The texts the program reads its date tab and its clock from. Reading them
// touches no cell, cursor or colour and serves nothing.
#pragma once

#include <string>

namespace voltrix {

// The local date as "mm-dd-yyyy" (10 characters, e.g. "03-05-2024").
std::string date_text();

// The local time of day as "hh:mm:ss" on the 24-hour clock (8 characters).
std::string time_text();

}  // namespace voltrix
