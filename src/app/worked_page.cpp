// The worked-solution page and its scrolling.
#include "app/worked_page.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/cp437.h"
#include "console/machine.h"
#include "console/video.h"
#include "solution/working.h"
#include "shell/clock.h"
#include "shell/colour_scheme.h"
#include "toolkit/frames.h"
#include "toolkit/text_field.h"

namespace voltrix {
namespace {

using namespace colour;

// The page in the common frame of the screens: the rows of the working on
// rows 2-21 in columns 2-79, the title band between the lines of rows 22 and
// 24 (where the help pages name the program), the marker in the help tab's
// place on row 24, the keys on row 25.
constexpr int kFirstRow = 2;
constexpr int kLastRow = 21;
constexpr int kTitleRow = 23;
constexpr int kTabFirst = 28, kTabLast = 52;  // the help tab's columns
constexpr int kShownRows = kLastRow - kFirstRow + 1;
constexpr int kLeft = 2;
constexpr int kRight = 79;
constexpr int kRowCells = kRight - kLeft + 1;
// The working's text keeps a blank from the frame on each side.
constexpr int kTextCells = kRowCells - 2;

constexpr Colour kFrameColour = kRed;
constexpr Attribute kFrameAttribute(kFrameColour, kBlack);
constexpr Attribute kTextAttribute(kLightGrey, kBlack);
constexpr Attribute kHeadingAttribute(kYellow, kBlack);
constexpr Attribute kBandAttribute(kBrightWhite, kBlue);  // as the help pages' titles
constexpr Attribute kKeyAttribute(kLightCyan, kBlack);
constexpr Attribute kAskedAttribute(kBrightWhite, kBlack);  // an asked step: bright, in monochrome too
constexpr std::uint8_t kAskedMark = 0x10;                   // ►

// The steps of `working` that find one of `asked` stand out among `rows`,
// its lines as add_working laid them from `first`: the lines of each such
// step bright, a ► before its first. A step's lines are as many as the
// working of that step alone has (its number keeps its width).
void mark_asked_steps(std::vector<CellRow>& rows, std::size_t first, const Working& working,
                      const std::vector<std::string>& asked) {
  std::size_t row = first + 1;  // after the heading
  for (const WorkedStep& step : working.steps) {
    const std::size_t count = working_lines(Working{{step}, {}}, kTextCells).size() - 1;
    if (std::find(asked.begin(), asked.end(), step.quantity) != asked.end()) {
      for (std::size_t r = row; r < row + count && r < rows.size(); ++r) {
        for (Cell& cell : rows[r]) cell = make_cell(cell_character(cell), kAskedAttribute);
      }
      if (row < rows.size()) rows[row][0] = make_cell(kAskedMark, kAskedAttribute);
    }
    row += count;
  }
}

// `text` with the parallel sign as the page writes it, "||" (page_text).
std::string with_page_parallel(std::string text) {
  static constexpr std::string_view kParallel = "∥";
  for (std::size_t at; (at = text.find(kParallel)) != std::string::npos;) text.replace(at, kParallel.size(), "||");
  return text;
}

// The working with "||" for "∥" before it is laid out, so that its lines
// keep to the page's width in the two cells the sign takes there.
Working for_the_page(Working working) {
  for (WorkedStep& s : working.steps) {
    for (std::string* text : {&s.rule, &s.formula, &s.substituted, &s.base_units}) *text = with_page_parallel(*text);
  }
  for (WorkedCheck& c : working.checks) {
    for (std::string* text : {&c.rule, &c.formula, &c.substituted}) *text = with_page_parallel(*text);
  }
  return working;
}

// The model's lines of the working, each one cell in from the frame; its
// headings ("Working:", "Checks:") stand out, and so do the steps of `asked`.
void add_working(std::vector<CellRow>& rows, const Working& working, const std::vector<std::string>& asked) {
  const Working page = for_the_page(working);
  const std::size_t first = rows.size();
  for (const std::string& line : working_lines(page, kTextCells)) {
    const bool heading = !line.empty() && line.front() != ' ';
    rows.push_back(text_row(kRowCells, page_text(line).substr(0, kTextCells),
                            heading ? kHeadingAttribute : kTextAttribute, 1));
  }
  mark_asked_steps(rows, first, page, asked);
}

// Where the page's top row goes for `key`, shown from `top` of `count` rows;
// nothing for a key the page does not use.
std::optional<int> scrolled(Key key, int top, int count) {
  const int last_top = std::max(0, count - kShownRows);
  const auto to = [&](int row) { return std::clamp(row, 0, last_top); };
  if (key == keys::kUp) return to(top - 1);
  if (key == keys::kDown) return to(top + 1);
  if (key == keys::kPageUp) return to(top - kShownRows);
  if (key == keys::kPageDown) return to(top + kShownRows);
  if (key == keys::kHome) return 0;
  if (key == keys::kEnd) return last_top;
  return std::nullopt;
}

// Where Esc goes back to: the solution, or the practice problem whose
// working this is.
const char* way_back(const WorkedSolution& worked) {
  return worked.asked.empty() ? "back to the solution" : "back to the problem";
}

// The frame, the title band and the keys' row.
void draw_page(const WorkedSolution& worked) {
  FRAMEBOX(
      {.top = 1, .left = 1, .bottom = 24, .right = 80, .style = 1, .foreground = kFrameColour, .background = kBlack},
      "");
  FRAMELINE({.first_row = 22,
             .first_column = 1,
             .last_row = 22,
             .last_column = 80,
             .style = 1,
             .foreground = kFrameColour,
             .background = kBlack});
  const Cp437String title = page_text("WORKED SOLUTION  ·  " + worked.title).substr(0, kTextCells);
  FASTWRITE(Cp437String::blanks(kTextCells), kTitleRow, kLeft + 1, kBandAttribute);
  FASTWRITE(title, kTitleRow, kLeft + 1 + (kTextCells - static_cast<int>(title.size())) / 2, kBandAttribute);
  FASTWRITE(Cp437String::blanks(kScreenColumns), 25, 1, kTextAttribute);
  // The keys in light cyan, as the help pages show keys; what they do in grey.
  int column = 3;
  for (const auto& [keys, what] : {std::pair{"PgUp PgDn ↑ ↓", "scroll"}, std::pair{"Home End", "start, end"},
                                   std::pair{"Esc", way_back(worked)}}) {
    const Cp437String k = page_text(keys);
    FASTWRITE(k, 25, column, kKeyAttribute);
    column += static_cast<int>(k.size()) + 2;
    const Cp437String w = page_text(what);
    FASTWRITE(w, 25, column, kTextAttribute);
    column += static_cast<int>(w.size()) + 4;
  }
}

// Rows `top` on of `rows` in the page, and on the bottom line which of them
// show, with an arrow where more lie above or below.
void draw_rows(const std::vector<CellRow>& rows, int top) {
  std::vector<Cell> shown(static_cast<std::size_t>(kShownRows * kRowCells), make_cell(' ', kTextAttribute));
  for (int r = 0; r < kShownRows && top + r < static_cast<int>(rows.size()); ++r) {
    const CellRow& row = rows[static_cast<std::size_t>(top + r)];
    std::copy(row.begin(), row.end(), shown.begin() + r * kRowCells);
  }
  RESTOREREGION(shown.data(), kFirstRow, kLeft, kLastRow, kRight);
  const int count = static_cast<int>(rows.size());
  const int last = std::min(count, top + kShownRows);
  // Each number as wide as the count, so the tab keeps its place and width
  // while the page scrolls.
  const std::string total = std::to_string(count);
  const auto padded = [&](int n) {
    const std::string digits = std::to_string(n);
    return std::string(total.size() - std::min(total.size(), digits.size()), ' ') + digits;
  };
  const std::string span = padded(top + 1) + "-" + padded(last) + " of " + total;
  const auto tab = [&](const std::string& where) {
    return page_text("╡ " + std::string(top > 0 ? "↑ " : "  ") + where + (last < count ? " ↓" : "  ") + " ╞");
  };
  Cp437String shown_tab = tab("lines " + span);
  if (static_cast<int>(shown_tab.size()) > kTabLast - kTabFirst + 1) shown_tab = tab(span);
  // The tab's place blank first: a shorter tab leaves nothing of a longer one.
  FASTWRITE(Cp437String::repeated(static_cast<char>(0xCD), kTabLast - kTabFirst + 1), 24, kTabFirst, kFrameAttribute);
  FASTWRITE(shown_tab, 24, kTabFirst + (kTabLast - kTabFirst + 1 - static_cast<int>(shown_tab.size())) / 2,
            kFrameAttribute);
}

// F1: the page's keys in a box over the working, until the next key. The
// rows under it come back with the next draw_rows.
void show_page_keys(const WorkedSolution& worked) {
  constexpr int kBoxTop = 6, kBoxLeft = 17, kBoxBottom = 16, kBoxRight = 64;
  FRAMEBOX({.top = kBoxTop,
            .left = kBoxLeft,
            .bottom = kBoxBottom,
            .right = kBoxRight,
            .style = 4,
            .foreground = kLightCyan,
            .background = kBlack},
           " KEYS OF THIS PAGE "_cp);
  const std::pair<const char*, const char*> lines[] = {
      {"PgUp PgDn", "a page back, a page on"},
      {"↑ ↓", "a line back, a line on"},
      {"Home End", "the first lines, the last"},
      {"F1", "these keys"},
      {"Esc", way_back(worked)},
      {"", "(and so does any other key)"},
  };
  int row = kBoxTop + 2;
  for (const auto& [keys, what] : lines) {
    FASTWRITE(page_text(keys), row, kBoxLeft + 3, kKeyAttribute);
    FASTWRITE(page_text(what), row, kBoxLeft + 16, kTextAttribute);
    ++row;
  }
  FASTWRITE("Press any key to close this box", kBoxBottom - 1, kBoxLeft + 3, kHeadingAttribute);
  wait_key();
}

}  // namespace

std::vector<CellRow> worked_page_rows(const WorkedSolution& worked) {
  std::vector<CellRow> rows;
  if (!worked.asked.empty()) {
    std::string names;
    for (const std::string& name : worked.asked) names += (names.empty() ? "" : ", ") + name;
    rows.push_back(text_row(kRowCells, page_text("► The steps of what was asked: " + names), kAskedAttribute));
  }
  if (worked.curve) {
    for (CellRow& row : curve_rows(*worked.curve, kRowCells)) rows.push_back(std::move(row));
    rows.push_back(text_row(kRowCells, "", kTextAttribute));
  }
  if (!worked.working.empty()) {
    add_working(rows, worked.working, worked.asked);
  } else {
    rows.push_back(text_row(kRowCells, "Nothing to work out: the problem has no steps.", kTextAttribute, 1));
  }
  return rows;
}

void show_worked_page(const WorkedSolution& worked) {
  Machine& m = machine();
  const ConsoleColour colour = m.colour;
  const CursorState cursor = m.cursor;
  std::vector<Cell> screen(kScreenCells);
  SAVEREGION(screen.data(), 1, 1, kScreenRows, kScreenColumns);
  hold_clock();
  set_cursor_visible(false);

  const std::vector<CellRow> rows = worked_page_rows(worked);
  draw_page(worked);
  int top = 0;
  for (;;) {
    draw_rows(rows, top);
    const Key key = wait_key();
    if (key == keys::kF1) {
      show_page_keys(worked);
      continue;
    }
    const std::optional<int> next = scrolled(key, top, static_cast<int>(rows.size()));
    if (!next) break;
    top = *next;
  }

  RESTOREREGION(screen.data(), 1, 1, kScreenRows, kScreenColumns);
  m.colour = colour;
  m.cursor = cursor;
  resume_clock();
}

}  // namespace voltrix
