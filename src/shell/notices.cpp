// The error line, the help tab and the any-key line.
#include "shell/notices.h"

#include "shell/colour_scheme.h"
#include "console/arith.h"
#include "console/cp437.h"
#include "console/video.h"
#include "toolkit/bottom_row.h"
#include "toolkit/text_field.h"

namespace voltrix {

void ERRORTRAP() {
  // A notice of the bottom row: it stands until the next key, over a field's hint.
  show_notice([] {
    PLACETEXT(25, 14, colour::kBrightWhite, colour::kBlack, " You have created an ERROR!  Please enter data again. ");
  });
  WAITSECS(1);
}

void open_help_tab() { PLACETEXT(24, 28, colour::kRed, colour::kBlack, "╡                       ╞"_cp); }

void HELPHINT() {
  // Must come before the hint: the tab's 23 blanks would erase it.
  open_help_tab();
  PLACETEXT(24, 31, colour::kLightRed, colour::kBlack, "Press <F1> for Help");
}

void close_help_tab() { PLACETEXT(24, 28, colour::kRed, colour::kBlack, "═════════════════════════"_cp); }

void ANYKEYLINE() { PLACETEXT(25, 26, colour::kBlinkingLightCyan, colour::kBlack, "Press any key to continue ..."); }

}  // namespace voltrix
