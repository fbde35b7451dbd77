// The worked solution on the choice bar's W: on every solution kind the page
// opens over the solution with the model's working (and the RC and L/R
// curve), holds the clock, scrolls, and any key it does not use goes back to
// the solution exactly as it was, the choice bar's keys keeping their meaning.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "app/menus.h"
#include "app/navigation.h"
#include "app/worked_page.h"
#include "console/cp437.h"
#include "console/machine.h"
#include "solution/working.h"
#include "shell/clock.h"
#include "shell/program_state.h"
#include "support/error_trap.h"
#include "support/problem_kinds.h"
#include "support/key_script.h"
#include "support/scripted_machine.h"
#include "support/stored_screen.h"

namespace voltrix {
namespace {


using testing::ProblemKind;


// The words of a text, whatever blanks stand between them.
std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The page shows 20 of its rows, on rows 2-21.
constexpr int kFirstRow = 2;
constexpr int kShownRows = 20;

struct Solved {
  const char* name;
  ProblemKind kind;
  std::string keys;  // the solver's keys, up to its solution
  const char* page;  // the stored page (tests/screens) and what it shows
  const char* about;
};

std::ostream& operator<<(std::ostream& out, const Solved& s) { return out << s.name; }

// The worked examples of every solution kind.
const std::vector<Solved> kSolutions = {
    {"SeriesV", ProblemKind::SeriesV, "3\rV20m\r1k\r2.2k\r4.7k\r", "worked_series_v",
     "W on the series solution for V: 20 mA through 1k, 2k2 and 4k7"},
    {"SeriesI", ProblemKind::SeriesI, "3\rI12\r1k\r2.2k\r4.7k\r", "worked_series_i",
     "W on the series solution for I: 12 V across 1k, 2k2 and 4k7"},
    {"SeriesRx", ProblemKind::SeriesRx, "3\rR10\r1m\r4.7k\r2.2k\r", "worked_series_rx",
     "W on the series solution for Rx: 10 V, 1 mA, 4k7 and 2k2"},
    {"Parallel", ProblemKind::Parallel, "3\r12\r1k\r2.2k\r4.7k\r", "worked_parallel",
     "W on the parallel solution: 12 V across 1k, 2k2 and 4k7"},
    {"SeriesParallel", ProblemKind::SeriesParallel, "12\r100\r200\r200\r", "worked_series_parallel",
     "W on the series-parallel solution: 12 V, 100, 200 and 200 ohms"},
    {"RC", ProblemKind::RC, "10\r1k\r1u\r6\r", "worked_rc",
     "W on the RC solution: 10 V, 1k, 1u, six time constants: the curve"},
    {"LR", ProblemKind::LR, "10\r100\r10m\r3\r", "worked_lr",
     "W on the L/R solution: 10 V, 100 ohms, 10 mH, three time constants: the curve"},
};

class WorkedPage : public ::testing::Test {
 protected:
  // Solves `s` with its keys; the solution stands with the choice bar drawn,
  // waiting for its key.
  void solve(const Solved& s) {
    m.platform.type(s.keys);
    ASSERT_EQ(testing::entry_of(s.kind)(state).screen, Screen::ChoiceBar) << m.screen().dump();
    ASSERT_EQ(trap.count(), 0);
    EXPECT_TRUE(has_worked_solution(state.solved));
    // The bar as the choice bar draws it, before any key.
    EXPECT_FALSE(runs_bar());
    solution.assign(m.screen().data(), m.screen().data() + kScreenCells);
    cursor = m.machine.cursor;
  }

  // Runs the choice bar on the keys typed so far; true when it chose a
  // screen, false when it waited for more keys (the script used up).
  bool runs_bar(Next* chosen = nullptr) {
    try {
      const Next next = choice_bar(state);
      if (chosen != nullptr) *chosen = next;
      return true;
    } catch (const ScriptExhausted&) {
      return false;
    }
  }

  // Puts the solution back as it stood when solved, the clock running: a
  // run that ended inside the page (the script used up) left the page there.
  void back_at_solution() {
    std::copy(solution.begin(), solution.end(), m.screen().data());
    m.machine.cursor = cursor;
    arm_clock();
  }

  // From the solution as it stood, the choice bar on `keys`; true when it
  // chose a screen (into `chosen`), false when it waited for more keys.
  bool runs_bar_on(const std::vector<Key>& keys, Next* chosen = nullptr) {
    back_at_solution();
    for (const Key key : keys) m.platform.press(key);
    return runs_bar(chosen);
  }

  bool shows_solution() {
    return std::equal(solution.begin(), solution.end(), m.screen().data()) && m.machine.cursor == cursor;
  }

  std::string row(int r) const { return m.text(r, 1, 80); }
  // The text of the page's row `r` (2-21), without the frame.
  std::string page_row(int r) const { return m.text(r, 2, 78); }

  testing::ScriptedMachine m;
  testing::CountingErrorTrap trap;
  ProgramState state;
  std::vector<Cell> solution;
  CursorState cursor;
};

class OnEverySolution : public WorkedPage, public ::testing::WithParamInterface<Solved> {};

TEST_P(OnEverySolution, WOpensThePageAndEscGoesBackToTheSolutionAsItWas) {
  const Solved& s = GetParam();
  solve(s);
  // The tabs on row 24, the bar's text on row 25 as it always reads.
  EXPECT_EQ(m.text(24, 14, 53), "╡ W  worked solution ╞══╡ P  practise one like this ╞");
  EXPECT_EQ(m.text(25, 3, 76), "    [R]epeat    ▌    [L]ast menu     ▌     [M]ain menu     ▌     [E]xit     ");

  EXPECT_FALSE(runs_bar_on({'W'}));
  EXPECT_TRUE(testing::matches_stored_screen(m.screen(), s.page, s.about));
  EXPECT_EQ(m.machine.clock_event.state(), OneSecondEvent::State::Held);
  EXPECT_NE(row(23).find("WORKED SOLUTION"), std::string::npos) << row(23);
  EXPECT_EQ(m.text(25, 3, 74), "PgUp PgDn ↑ ↓  scroll    Home End  start, end    Esc  back to the solution");
  // The model's own lines: the curve's formula first for RC and L/R, the
  // working's heading first for the others.
  const bool curve = s.kind == ProblemKind::RC || s.kind == ProblemKind::LR;
  const std::vector<CellRow> rows = worked_page_rows(worked_solution(state.solved));
  if (curve) {
    EXPECT_EQ(page_row(kFirstRow).substr(0, 6), s.kind == ProblemKind::RC ? " Vc = " : " IL = ");
    EXPECT_NE(m.screen().dump().find("63 % at 1 τ"), std::string::npos) << m.screen().dump();
  } else {
    EXPECT_EQ(page_row(kFirstRow), " Working:" + std::string(69, ' '));
  }
  // The page and --explain agree: the page's words are the working's, "||"
  // and "-" for the two signs code page 437 lacks, however the narrower
  // page breaks its lines; and no line comes nearer the frame than a cell.
  const Working& working = worked_solution(state.solved).working;
  std::string page_words, working_words;
  bool in_working = false;
  for (const CellRow& cells : rows) {
    Cp437String row;
    for (const Cell cell : cells) row.push_back(static_cast<char>(cell_character(cell)));
    const std::string text = cp437_to_utf8(row);
    in_working = in_working || text.rfind(" Working:", 0) == 0;
    if (!in_working) continue;
    EXPECT_EQ(cell_character(cells.front()), ' ') << text;
    EXPECT_EQ(cell_character(cells.back()), ' ') << text;
    page_words += text + " ";
  }
  for (const std::string& line : working_lines(working)) working_words += line + " ";
  for (const auto& [sign, look_alike] : {std::pair{"−", "-"}, std::pair{"∥", "||"}}) {
    for (std::size_t at; (at = working_words.find(sign)) != std::string::npos;) {
      working_words.replace(at, std::string_view(sign).size(), look_alike);
    }
  }
  EXPECT_EQ(words_of(page_words), words_of(working_words));

  EXPECT_FALSE(runs_bar_on({'W', keys::kEsc}));
  EXPECT_TRUE(shows_solution()) << m.screen().dump();
  EXPECT_EQ(m.machine.clock_event.state(), OneSecondEvent::State::On);

  // The bar's own keys keep their meaning after the page, w in either case.
  for (const auto& [key, screen] : {std::pair{'R', first_step_of(state.LastProblem)}, std::pair{'l', state.LastMenu == Menu::DcCircuits ? Screen::DcMenu : Screen::TcMenu},
                                    std::pair{'M', Screen::MainMenu}, std::pair{'e', Screen::Exit}}) {
    Next chosen;
    ASSERT_TRUE(runs_bar_on({'w', keys::kEsc, key}, &chosen)) << key;
    EXPECT_EQ(chosen.screen, screen) << key;
  }
}

// What a practice problem asked stands out on its page: a line first that
// names it, then each of its steps, every line of it bright and a ► before
// its first; every other line as the page has it unasked. Each step of
// each kind asked alone, then all of them.
TEST_P(OnEverySolution, TheStepsOfWhatWasAskedStandOut) {
  const Solved& s = GetParam();
  solve(s);
  const WorkedSolution plain = worked_solution(state.solved);
  const std::vector<CellRow> unmarked = worked_page_rows(plain);
  const auto text_of = [](const CellRow& row) {
    std::string text;
    for (const Cell c : row) text += static_cast<char>(cell_character(c));
    return text.erase(text.find_last_not_of(' ') + 1);
  };
  // The rows after the first that differ from the page unasked.
  const auto changed = [&](const std::vector<CellRow>& rows) {
    std::vector<std::size_t> out;
    for (std::size_t r = 1; r < rows.size(); ++r) {
      if (rows[r] != unmarked[r - 1]) out.push_back(r);
    }
    return out;
  };
  std::vector<std::string> every;
  for (const WorkedStep& step : plain.working.steps) {
    SCOPED_TRACE(step.quantity);
    every.push_back(step.quantity);
    WorkedSolution asked = plain;
    asked.asked = {step.quantity};
    const std::vector<CellRow> rows = worked_page_rows(asked);
    ASSERT_EQ(rows.size(), unmarked.size() + 1);
    EXPECT_EQ(page_text("► The steps of what was asked: " + step.quantity).bytes(), text_of(rows[0]));
    // The step's own lines, as many as the working of that step alone lays out.
    const std::vector<std::size_t> marked = changed(rows);
    const std::size_t lines = working_lines(Working{{step}, {}}, 76).size() - 1;
    ASSERT_EQ(marked.size(), lines);
    for (std::size_t k = 0; k < lines; ++k) {
      const CellRow& row = rows[marked[k]];
      EXPECT_EQ(marked[k], marked[0] + k);
      EXPECT_EQ(cell_character(row[0]), k == 0 ? 0x10 : ' ');
      EXPECT_TRUE(std::all_of(row.begin(), row.end(), [](Cell c) { return cell_attribute(c) == Attribute(colour::kBrightWhite, colour::kBlack); }));
      EXPECT_EQ(text_of(row).substr(1), text_of(unmarked[marked[k] - 1]).substr(1));
    }
  }
  WorkedSolution all = plain;
  all.asked = every;
  const std::vector<CellRow> rows = worked_page_rows(all);
  std::size_t arrows = 0;
  for (const std::size_t r : changed(rows)) arrows += cell_character(rows[r][0]) == 0x10 ? 1 : 0;
  EXPECT_EQ(arrows, every.size());
}

INSTANTIATE_TEST_SUITE_P(Kinds, OnEverySolution, ::testing::ValuesIn(kSolutions),
                         [](const auto& test) { return std::string(test.param.name); });

// The ends of the longest pages: the checks of the series problem for Rx, the
// last steps of the L/R problem of ten time constants.
TEST_F(WorkedPage, TheLastPages) {
  solve(kSolutions[2]);
  EXPECT_FALSE(runs_bar_on({'W', keys::kEnd}));
  EXPECT_TRUE(testing::matches_stored_screen(m.screen(), "worked_series_rx_end",
                                             "the end of the series page for Rx (End): the parts and the checks"));
  state = ProgramState{};
  solve({"LR10", ProblemKind::LR, "10\r100\r4.7m\r10\r", "", ""});
  EXPECT_FALSE(runs_bar_on({'W'}));
  EXPECT_TRUE(testing::matches_stored_screen(m.screen(), "worked_lr_ten",
                                             "W on the L/R solution of ten time constants: 10 V, 100 ohms, 4.7 mH"));
  EXPECT_FALSE(runs_bar_on({'W', keys::kEnd}));
  EXPECT_TRUE(testing::matches_stored_screen(m.screen(), "worked_lr_ten_end",
                                             "the end of that page (End): the last steps"));
}

TEST_F(WorkedPage, AnyKeyThePageDoesNotUseGoesBack) {
  solve(kSolutions[5]);
  for (const Key key : {keys::kEsc, Key('x'), keys::kEnter, Key(' '), keys::kLeft, Key('W')}) {
    EXPECT_FALSE(runs_bar_on({'W', key}));
    EXPECT_TRUE(shows_solution()) << "after key " << ::testing::PrintToString(key) << "\n" << m.screen().dump();
  }
  // A paste is no key: the page stays.
  EXPECT_FALSE(runs_bar_on({'W', Key::pasted('x')}));
  EXPECT_NE(row(23).find("WORKED SOLUTION"), std::string::npos);
}

// F1 shows the page's keys over it instead of leaving; the next key takes
// them away, the page as it was (scrolled where it was), and Esc then leaves.
TEST_F(WorkedPage, F1ShowsThePagesKeysUntilTheNextKey) {
  solve(kSolutions[5]);
  EXPECT_FALSE(runs_bar_on({'W', keys::kDown}));
  const std::vector<Cell> page(m.screen().data(), m.screen().data() + kScreenCells);
  EXPECT_FALSE(runs_bar_on({'W', keys::kDown, keys::kF1}));
  EXPECT_NE(row(6).find("KEYS OF THIS PAGE"), std::string::npos) << m.screen().dump();
  for (const char* line : {"PgUp PgDn", "Home End", "Esc", "F1"}) {
    bool named = false;
    for (int r = 7; r <= 16; ++r) named = named || row(r).find(line) != std::string::npos;
    EXPECT_TRUE(named) << line << "\n" << m.screen().dump();
  }
  EXPECT_FALSE(runs_bar_on({'W', keys::kDown, keys::kF1, Key('x')}));
  EXPECT_TRUE(std::equal(page.begin(), page.end(), m.screen().data())) << m.screen().dump();
  EXPECT_FALSE(runs_bar_on({'W', keys::kF1, keys::kF1, keys::kEsc}));
  EXPECT_TRUE(shows_solution()) << m.screen().dump();
}

// The scroll keys and where they leave the page: its first shown row, and the
// bottom line's marker of how far.
TEST_F(WorkedPage, ScrollsWithAMarkerOfHowFar) {
  solve(kSolutions[5]);  // RC, six time constants: the curve and 13 steps
  const std::vector<CellRow> rows = worked_page_rows(worked_solution(state.solved));
  const int count = static_cast<int>(rows.size());
  const int last_top = count - kShownRows;
  ASSERT_GT(last_top, kShownRows);
  std::size_t tab_place = std::string::npos;
  struct Case {
    std::vector<Key> keys;
    int top;
  };
  const std::vector<Case> cases = {
      {{}, 0},
      {{keys::kDown}, 1},
      {{keys::kDown, keys::kDown, keys::kUp}, 1},
      {{keys::kUp}, 0},
      {{keys::kPageDown}, kShownRows},
      {{keys::kPageDown, keys::kPageUp}, 0},
      {{keys::kPageUp}, 0},
      {{keys::kEnd}, last_top},
      {{keys::kEnd, keys::kDown, keys::kPageDown}, last_top},
      {{keys::kEnd, keys::kHome}, 0},
      {{keys::kPageDown, keys::kPageDown, keys::kPageDown, keys::kPageDown}, last_top},
  };
  for (const Case& c : cases) {
    std::vector<Key> keys{'W'};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    EXPECT_FALSE(runs_bar_on(keys));
    for (int r = 0; r < kShownRows; ++r) {
      const CellRow& expected = rows[static_cast<std::size_t>(c.top + r)];
      EXPECT_TRUE(std::equal(expected.begin(), expected.end(), m.screen().data() + cell_index(kFirstRow + r, 2)))
          << "top " << c.top << ", row " << kFirstRow + r << "\n" << m.screen().dump();
    }
    // Each number as wide as the count, so the tab stands still while the
    // page scrolls.
    const auto padded = [&](int n) {
      const std::string digits = std::to_string(n), total = std::to_string(count);
      return std::string(total.size() - digits.size(), ' ') + digits;
    };
    const std::string marker = std::string(c.top > 0 ? "↑ " : "  ") + "lines " + padded(c.top + 1) + "-" +
                               padded(c.top + kShownRows) + " of " + std::to_string(count) +
                               (c.top < last_top ? " ↓" : "  ");
    const std::size_t tab = row(24).find("╡ " + marker + " ╞");
    EXPECT_NE(tab, std::string::npos) << row(24);
    if (tab_place == std::string::npos) tab_place = tab;
    EXPECT_EQ(tab, tab_place) << row(24);
    keys.push_back(keys::kEsc);
    EXPECT_FALSE(runs_bar_on(keys));
    EXPECT_TRUE(shows_solution());
  }
}

TEST_F(WorkedPage, NoSolutionNoPage) {
  // The choice bar entered with nothing solved (as the shell's tests enter
  // it): no tab, and W is refused as any other key.
  EXPECT_FALSE(runs_bar());
  EXPECT_EQ(m.text(24, 29, 22), std::string(22, ' '));
  m.platform.pause(0.2).press('W');
  EXPECT_FALSE(runs_bar());
  EXPECT_EQ(row(23).find("WORKED SOLUTION"), std::string::npos);
  int refusals = 0;
  for (const Tone& tone : m.platform.tones()) refusals += tone.frequency > 783.0 && tone.frequency < 785.0;
  EXPECT_EQ(refusals, 1);
}

}  // namespace
}  // namespace voltrix
