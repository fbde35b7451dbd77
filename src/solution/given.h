// A value of a problem as the user gave it: the number it was understood as,
// in base units, and the text it was typed as ("4k7", "20m").
#pragma once

#include <string>

#include "console/arith.h"

namespace voltrix {

struct Given {
  double value = kUnknown;  // unknown until it is given
  std::string text;         // as typed (UTF-8); empty where it was not typed

  bool known() const { return !is_unknown(value); }
};

}  // namespace voltrix
