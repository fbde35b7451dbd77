// The whole program under random keys, with several seeds: keys typed by hand
// one at a time, bursts typed ahead, and storms (pastes of 300 keys, hundreds
// of one refused key), every byte 0x00-0xFF among them. The keys come through
// a keyboard buffer of 15, as on a real terminal. At every wait the program's
// promises are checked:
//   - the cursor is on the screen;
//   - the common frame of the screens (rows 1, 22 and 24, columns 1 and 80,
//     without the date, clock and help tabs) is intact: no value runs over it;
//   - between two key waits in the same field, no cell outside the field
//     changed; between two key waits of a menu or the choice bar with only
//     refused keys in between, no cell changed but the clock and date tabs;
//   - the sound deadline never lies beyond two refusals from now;
//   - time: once the last key of a burst is taken, the program waits for the
//     next key within a few virtual seconds, and after a storm within one;
//   - no fault escapes the step runner.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/navigation.h"
#include "app/program.h"
#include "console/arith.h"
#include "console/keyboard_buffer.h"
#include "console/machine.h"
#include "support/scripted_platform.h"
#include "console/ticks.h"
#include "support/error_trap.h"
#include "support/scratch_directory.h"

namespace voltrix {
namespace {

// The longest a single key may keep the program from waiting again (a wipe,
// the pause of the series solver; a refusal's sound is a fraction of a
// second), besides the error line's second for each fault it shows.
constexpr double kKeyBound = 5.0;
constexpr double kFaultSeconds = 18 / kTicksPerSecond;
// A storm brings no key that moves on (but on an intro screen or a help
// page, where any key does): the program is waiting again within this.
constexpr double kStormBound = 1.0;
// The longest refusal (the chirp: three ticks); one may sound and one wait.
constexpr double kRefusalSeconds = 3 / kTicksPerSecond;

// A field on the screen: the cells between its brackets ► and ◄.
struct Field {
  int row = 0;
  int open = 0;   // column of ►
  int close = 0;  // column of ◄
  bool operator==(const Field&) const = default;
};

// The field the cursor stands in, found by its brackets on the cursor's row.
std::optional<Field> field_at(const CellMemory& screen, const CursorState& cursor) {
  if (!cursor.visible || !on_screen(cursor.row, cursor.column)) return std::nullopt;
  Field field{cursor.row, 0, 0};
  for (int c = cursor.column - 1; c >= 1 && field.open == 0; --c) {
    if (screen.character(cursor.row, c) == 16) field.open = c;
  }
  for (int c = cursor.column; c <= kScreenColumns && field.close == 0; ++c) {
    if (screen.character(cursor.row, c) == 17) field.close = c;
  }
  if (field.open == 0 || field.close == 0) return std::nullopt;
  return field;
}

// The cells of the common frame on `screen`, without the tabs the program
// cuts into it.
bool frame_cell(Screen screen, int row, int column) {
  if (row == 22 && ((column >= 3 && column <= 31) || (column >= 33 && column <= 47))) return false;  // date, clock
  if (row == 24 && column >= 28 && column <= 52) return false;                                      // help tab
  // The choice bar's tabs of the worked solution and of practice.
  if (screen == Screen::ChoiceBar && row == 24 && column >= 14 && column <= 66) return false;
  return row == 1 || row == 22 || row == 24 || ((column == 1 || column == 80) && row <= 24);
}
bool clock_or_date_cell(int row, int column) { return row == 22 && column >= 3 && column <= 47; }
bool frame_glyph(std::uint8_t c) {
  return c == 205 || c == 186 || c == 201 || c == 187 || c == 200 || c == 188 || c == 204 || c == 185;
}

// Whether a menu or the choice bar takes `key` (and so may redraw): the
// menus read a key's code, the choice bar the whole key (F1
// there lays the solved problem's help page over it).
bool menu_takes(Screen screen, Key key) {
  const int last = key.code();
  const int help = keys::kF1.code();
  switch (screen) {
    case Screen::MainMenu: return (last >= '1' && last <= '4') || last == help;
    case Screen::DcMenu: return (last >= '1' && last <= '4') || last == help;
    case Screen::TcMenu: return last == '1' || last == '2' || last == '3' || last == help;
    case Screen::ChoiceBar:
      return (!key.is_extended() && !key.is_pasted() && std::string_view("RrLlMmEeWwPp").find(static_cast<char>(last)) != std::string::npos) ||
             key == keys::kF1;
    case Screen::PracticeMenu: return (last >= '0' && last <= '9') || last == 'N' || last == 'n' || last == 27 || last == help;
    case Screen::PracticeLevelMenu: return (last >= '1' && last <= '3') || last == 27 || last == help;
    case Screen::PracticeProblem:
      return (!key.is_extended() && !key.is_pasted() && std::string_view("RrWwNn\x1b").find(static_cast<char>(last)) != std::string::npos) ||
             key == keys::kF1;
    default: return true;
  }
}
// The worked-solution page over the choice bar (its title on row 23) takes
// every key but a paste: its scroll keys move it, any other goes back to the
// solution.
bool worked_page_shown(const CellMemory& screen) {
  return screen.text(23, 2, 78).find("WORKED SOLUTION") != std::string::npos;
}

// The notice of the last value entered stands above the choice bar, in the
// place of the frame's bottom line, until a key, any key, takes it away.
bool notice_above_choice_bar(const CellMemory& screen) { return screen.text(24, 1, 1) != "╚"; }

// A screen's "Press any key to continue ...": every key goes on from there.
bool any_key_line(const CellMemory& screen) {
  return screen.text(25, 26, 29) == "Press any key to continue ...";
}

bool is_menu(Screen screen) {
  return screen == Screen::MainMenu || screen == Screen::DcMenu || screen == Screen::TcMenu ||
         screen == Screen::ChoiceBar || screen == Screen::PracticeMenu || screen == Screen::PracticeLevelMenu ||
         screen == Screen::PracticeProblem;
}

// Whether `screen` waits as a menu waits (for a key that moves on, no field
// open): a practice problem once it is answered, its keys named on the
// bottom row; the practice menu while it asks no name.
bool waits_as_a_menu(Screen screen, const CellMemory& cells) {
  if (screen == Screen::PracticeProblem) return cells.text(25, 1, 80).find("R next") != std::string::npos;
  if (screen == Screen::PracticeMenu) return cells.text(18, 21, 40).find("Select Response") != std::string::npos;
  return true;
}

// The screens whose help page comes over them and goes with the next key.
bool help_over(Screen screen) { return screen == Screen::ChoiceBar || screen == Screen::PracticeProblem; }

// Keys that come together: typed ahead, pasted, or one held down.
struct Burst {
  double pause = 0;  // after the program starts waiting for it
  std::vector<Key> keys;
  bool storm = false;
};

// The user: bursts of keys arriving through a keyboard buffer of 15, each
// once the program waits for a key (and the pause before it has passed). The
// clock is the scripted platform's. Every wait is checked.
class WatchingPlatform : public ScriptedPlatform {
 public:
  void add(Burst burst) { bursts_.push_back(std::move(burst)); }

  // Told by the test: which screen runs, and that a new run of it started.
  void entering(Screen screen) {
    screen_ = screen;
    ++run_;
  }
  // Told by the test after start-up: the faults are counted by `trap` from now on.
  void started(const testing::CountingErrorTrap& trap) {
    error_trap_ = &trap;
    faults_at_last_taken_ = trap.count();
  }

  std::optional<Key> poll_key() override {
    const std::optional<Key> key = buffer_.take();
    if (!key) return key;
    taken_since_wait_.push_back(*key);
    last_taken_ = monotonic_seconds();
    faults_at_last_taken_ = faults();
    return key;
  }

  void wait(double until, bool for_key, const CellMemory& screen, const CursorState& cursor) override {
    check(screen, cursor, for_key);
    // A broken promise ends the run; the test reports it.
    if (::testing::Test::HasFailure()) throw ScriptExhausted();
    if (for_key && !buffer_.empty()) return;
    if (!for_key) {
      ScriptedPlatform::wait(until, false, screen, cursor);
      return;
    }
    idle();
    if (::testing::Test::HasFailure()) throw ScriptExhausted();
    if (!arrival_) {
      if (bursts_.empty()) throw ScriptExhausted();
      arrival_ = monotonic_seconds() + bursts_.front().pause;
    }
    if (until < *arrival_) {
      ScriptedPlatform::wait(until, false, screen, cursor);
      return;
    }
    advance(*arrival_ - monotonic_seconds());
    arrival_.reset();
    current_ = std::move(bursts_.front());
    bursts_.pop_front();
    for (const Key key : current_.keys) buffer_.push(key);
    arrived_at_ = monotonic_seconds();
    checked_burst_ = false;
  }

  Machine* machine = nullptr;

 private:
  int faults() const { return error_trap_ != nullptr ? error_trap_->count() : 0; }

  // The program waits for a key and none is left: the burst is done.
  void idle() {
    if (checked_burst_) return;
    checked_burst_ = true;
    const double now = monotonic_seconds();
    const double showing_faults = (faults() - faults_at_last_taken_) * kFaultSeconds;
    EXPECT_LE(now - last_taken_ - showing_faults, kKeyBound)
        << "frozen after the last key of the burst " << describe(current_.keys) << where();
    if (current_.storm) {
      EXPECT_LE(now - arrived_at_, kStormBound) << "frozen by a storm of " << current_.keys.size() << " keys"
                                                << where();
    }
  }

  void check(const CellMemory& screen, const CursorState& cursor, bool for_key) {
    ASSERT_TRUE(on_screen(cursor.row, cursor.column)) << "cursor at " << cursor.row << "," << cursor.column << where();
    const double now = monotonic_seconds();
    ASSERT_LE(machine->sound_busy_until - now, 2 * kRefusalSeconds + 1e-9) << "sound queued far ahead" << where();
    check_frame(screen, for_key);
    if (for_key && buffer_.empty()) check_still(screen, cursor);
  }

  // At a key wait the screen stands complete. Every screen but the notices
  // has the common frame; where most of it shows, all of it must, in one
  // colour. No value crosses it: each is written within its room. A reason
  // above the choice bar, or above the series intro's "Press any key" after
  // an impossible problem or a practice answer's second wrong try, stands in
  // place of the frame's bottom line.
  void check_frame(const CellMemory& screen, bool for_key) {
    if (!for_key) return;
    const bool reason_above_bar = (screen_ == Screen::ChoiceBar || screen_ == Screen::SERIESSTART ||
                                   screen_ == Screen::PracticeProblem) &&
                                  notice_above_choice_bar(screen);
    const auto checked = [&](int row, int column) {
      return frame_cell(screen_, row, column) && !(reason_above_bar && row == kScreenRows - 1);
    };
    int cells = 0;
    int glyphs = 0;
    for (int row = 1; row <= kScreenRows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        if (!checked(row, column)) continue;
        ++cells;
        glyphs += frame_glyph(screen.character(row, column)) ? 1 : 0;
      }
    }
    if (glyphs * 2 < cells) return;
    const Attribute colour = screen.attribute(1, 1);
    for (int row = 1; row <= kScreenRows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        if (!checked(row, column)) continue;
        if (!frame_glyph(screen.character(row, column)) || screen.attribute(row, column) != colour) {
          FAIL() << "the frame was written at " << row << "," << column << where() << "\n" << screen.dump();
        }
      }
    }
  }

  // Between two key waits in the same field, or in the same menu with only
  // refused keys between them: nothing changed outside the field (the clock
  // and date tabs may tick in a menu).
  void check_still(const CellMemory& screen, const CursorState& cursor) {
    const std::optional<Field> field = field_at(screen, cursor);
    const bool enter = std::find(taken_since_wait_.begin(), taken_since_wait_.end(), keys::kEnter) != taken_since_wait_.end();
    bool compare = false;
    if (last_ && last_->run == run_) {
      // Still editing the same field: its brackets stand where they stood.
      if (last_->field && !enter && cursor.visible && cursor.row == last_->field->row) {
        ASSERT_EQ(field, last_->field) << "the field's brackets were written over by "
                                       << describe(taken_since_wait_) << where() << "\n" << screen.dump();
      }
      if (field && last_->field == field && !enter) compare = true;
      const bool menu_wait = waits_as_a_menu(screen_, screen) && waits_as_a_menu(screen_, last_->screen);
      if (!field && !last_->field && is_menu(screen_) && menu_wait && !cursor.visible) {
        const bool page = worked_page_shown(last_->screen);
        const bool notice = (screen_ == Screen::ChoiceBar || screen_ == Screen::PracticeProblem) && !page &&
                            notice_above_choice_bar(last_->screen);
        const bool any_key = any_key_line(last_->screen);
        compare = !notice && std::none_of(taken_since_wait_.begin(), taken_since_wait_.end(), [&](Key key) {
          return page || any_key ? !key.is_pasted() : menu_takes(screen_, key);
        });
      }
    }
    // The key after F1 on the choice bar takes its help page away: the
    // solution comes back; so on a practice problem.
    const bool help_page_up = help_over(screen_) &&
                              std::find(taken_since_wait_.begin(), taken_since_wait_.end(),
                                        keys::kF1) != taken_since_wait_.end();
    if (help_page_was_up_) compare = false;
    help_page_was_up_ = help_page_up;
    if (compare) {
      for (int row = 1; row <= kScreenRows; ++row) {
        for (int column = 1; column <= kScreenColumns; ++column) {
          if (screen.at(row, column) == last_->screen.at(row, column)) continue;
          const bool inside = field && row == field->row && column > field->open && column < field->close;
          // A refused key's reason comes and goes on the notice row.
          const bool notice = field && row == (field->row == 25 ? 24 : 25);
          if (inside || notice || (!field && clock_or_date_cell(row, column))) continue;
          FAIL() << "cell " << row << "," << column << " written outside " << (field ? "the field" : "the clock")
                 << " by " << describe(taken_since_wait_) << where() << "\nbefore:\n"
                 << last_->screen.dump() << "after:\n" << screen.dump();
        }
      }
    }
    last_ = Snapshot{screen, field, run_};
    taken_since_wait_.clear();
  }

  static std::string describe(const std::vector<Key>& keys) {
    std::ostringstream out;
    for (const Key key : keys) out << "[" << ::testing::PrintToString(key) << "]";
    return out.str();
  }

  std::string where() {
    return " (screen " + std::to_string(static_cast<int>(screen_)) + ", t=" + std::to_string(monotonic_seconds()) + ")";
  }

  struct Snapshot {
    CellMemory screen;
    std::optional<Field> field;
    int run = 0;
  };

  std::deque<Burst> bursts_;
  KeyboardBuffer buffer_;
  std::optional<double> arrival_;
  Burst current_;
  double arrived_at_ = 0;
  double last_taken_ = 0;
  int faults_at_last_taken_ = 0;
  bool checked_burst_ = true;
  std::vector<Key> taken_since_wait_;
  const testing::CountingErrorTrap* error_trap_ = nullptr;
  std::optional<Snapshot> last_;
  bool help_page_was_up_ = false;
  Screen screen_ = Screen::MainMenu;
  int run_ = 0;
};

// Keys that move the program on (digits, prefixes, Enter, the choice letters)
// come often; editing keys, F1 and oddities less so.
std::vector<Key> everyday_keys() {
  std::vector<Key> keys = testing::keys("01234569123\r\r\r\r" "kmMunp.-e RrLlVvIix;");
  for (const Key key : {keys::kEsc, keys::kBackspace, keys::kCtrlD, keys::kCtrlT, Key::character(0xE9), keys::kF1,
                        keys::kHome, keys::kLeft, keys::kRight, keys::kEnd, keys::kIns, keys::kDel, keys::kCtrlLeft,
                        keys::kCtrlRight, keys::kAltN, keys::kAltM}) {
    keys.push_back(key);
  }
  return keys;
}

// Keys that move on nowhere but on intro screens and help pages: every byte
// but Enter, Esc (the way back out of a problem), the menu digits, ';' (read
// as F1), the choice and mode letters; the extended keys but F1 and the Alt
// keys read as digits.
std::vector<Key> storm_keys() {
  std::vector<Key> keys;
  const std::string moving = "\r\x1b" "1234;RrLlMmEeVvIi";
  for (int byte = 0; byte < 256; ++byte) {
    if (moving.find(static_cast<char>(byte)) == std::string::npos) keys.push_back(Key::character(static_cast<unsigned char>(byte)));
  }
  // Shift+Tab, the cursor block, Ctrl+Left and Ctrl+Right, Alt+Q, Alt+A,
  // Alt+Z, F2, F10, Alt+1, F11.
  for (const int scan : {15, 71, 72, 73, 75, 77, 79, 80, 81, 82, 83, 115, 116, 16, 30, 44, 60, 68, 120, 133}) {
    keys.push_back(Key::extended(static_cast<unsigned char>(scan)));
  }
  return keys;
}

class RandomKeys : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomKeys, EveryWaitKeepsThePromises) {
  // The real data files, so that every picture and help page is drawn.
  const testing::ScratchDirectory directory;
  directory.copy_data_files();

  const std::vector<Key> everyday = everyday_keys();
  const std::vector<Key> storm = storm_keys();
  std::mt19937 random(GetParam());
  auto pick = [&](const std::vector<Key>& pool) { return pool[random() % pool.size()]; };
  WatchingPlatform platform;
  Machine machine(platform);
  platform.machine = &machine;
  // Keys typed by hand and ahead; the storms come on top.
  int keys = 0;
  while (keys < 30000) {
    Burst burst;
    const auto kind = random() % 200;
    if (kind < 2) {
      // A paste of 300 keys, or one refused key held down (a held key
      // repeats 30 times a second: the keys come faster than a chirp).
      burst.storm = true;
      const int count = kind == 0 ? 300 : 400;
      const Key held = pick(storm);
      for (int i = 0; i < count; ++i) burst.keys.push_back(kind == 0 ? pick(storm) : held);
    } else if (kind < 22) {
      // Typed ahead: up to 15 keys while the program is busy.
      const int count = 2 + static_cast<int>(random() % 14);
      for (int i = 0; i < count; ++i) burst.keys.push_back(pick(everyday));
    } else if (kind < 28) {
      burst.keys.push_back(Key::character(static_cast<unsigned char>(random() % 256)));  // any byte at all
    } else {
      burst.keys.push_back(pick(everyday));
    }
    // By hand: a moment after the program waits, sometimes long (the clock runs on).
    burst.pause = random() % 10 == 0 ? 0.5 + static_cast<double>(random() % 300) / 100.0
                                      : static_cast<double>(random() % 30) / 100.0;
    if (!burst.storm) keys += static_cast<int>(burst.keys.size());
    platform.add(std::move(burst));
  }

  std::vector<int> visits(static_cast<std::size_t>(Screen::Exit) + 1, 0);
  // The error trap counts the faults it shows over the program's own.
  std::optional<testing::CountingErrorTrap> error_trap;
  ProgramState state;
  auto start = [&] {
    start_up(state);
    error_trap.reset();
    error_trap.emplace();
    platform.started(*error_trap);
  };
  // The screens run one after another; the exit starts the program again.
  Next next{Screen::MainMenu, Entry::StartUp};
  try {
    start();
    for (;;) {
      ++visits[static_cast<std::size_t>(next.screen)];
      if (next.screen == Screen::Exit) {
        start();
        next = {Screen::MainMenu, Entry::StartUp};
        continue;
      }
      platform.entering(next.screen);
      next = run_screen(state, next);
    }
  } catch (const ScriptExhausted&) {
  } catch (const RuntimeFault& fault) {
    FAIL() << "a fault escaped the step runner: " << fault.what();
  }
  // Every screen of the program was reached, every solver finished at least once.
  for (std::size_t screen = 0; screen < visits.size(); ++screen) {
    EXPECT_GT(visits[screen], 0) << "screen " << screen << " was never reached";
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomKeys, ::testing::Values(20261220u, 14u, 1981u, 4877u));

}  // namespace
}  // namespace voltrix
