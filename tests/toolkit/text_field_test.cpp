// PLACETEXT and LINEEDIT on the scripted machine: the keys of the field, what
// it shows, where it leaves cursor and colour, and a long run of random keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "console/cell_memory.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/machine.h"
#include "support/scripted_platform.h"
#include "console/ticks.h"
#include "support/scripted_machine.h"
#include "toolkit/text_field.h"

namespace voltrix {
using namespace colour;
namespace {

using testing::key_script;
using testing::ScriptedMachine;
using testing::ScriptPiece;

// The gap between two keys typed by hand: longer than a chirp, so that each
// refusal has sounded before the next key comes (keys typed ahead share
// their chirps: ErrBeep.KeysTypedAheadNeverQueueMoreThanOneChirp).
constexpr double kKeyGap = 0.2;

// The keys of the pieces, kKeyGap apart.
void script(ScriptedPlatform& platform, const std::vector<ScriptPiece>& pieces) {
  // The pause stands before the key, so the first key is held back too, while a key pressed right
  // after this call, such as the Enter many tests add, is already waiting when the last scripted
  // key is handled.
  for (const Key key : key_script(pieces)) platform.pause(kKeyGap).press(key);
}

// The chirps sounded so far: each is one 1000 Hz tone followed by 1500 and 600 Hz.
int chirps(const ScriptedPlatform& platform) {
  // The 1000 Hz tone occurs once in the three tones of a chirp, so counting it counts chirps and
  // not tones.
  return static_cast<int>(std::count_if(platform.tones().begin(), platform.tones().end(),
                                        [](const Tone& t) { return t.frequency == 1000.0; }));
}

// Calls the sound directly, without a field. With the next key five seconds away nothing is typed
// ahead, so this is the case in which the call lasts as long as its tones.
TEST(ErrBeep, ThreeTonesOfOneTickEach) {
  ScriptedMachine m;
  // The next key comes long after the chirp.
  m.platform.pause(5).type("x");
  const std::uint32_t start = tick_count();
  const double started = m.platform.monotonic_seconds();
  ERRBEEP();
  const double tick = 1.0 / kTicksPerSecond;
  // An ASSERT, because the lines below index three tones and would read past the end of a shorter
  // list.
  ASSERT_EQ(m.platform.tones().size(), 3u);
  EXPECT_EQ(m.platform.tones()[0].frequency, 1000.0);
  EXPECT_EQ(m.platform.tones()[1].frequency, 1500.0);
  EXPECT_EQ(m.platform.tones()[2].frequency, 600.0);
  for (const Tone& t : m.platform.tones()) EXPECT_DOUBLE_EQ(t.seconds, tick);
  // It has sounded when it returns, and no more time has passed.
  EXPECT_GE(tick_count() - start, 2u);
  EXPECT_NEAR(m.platform.monotonic_seconds() - started, 3 * tick, 1e-9);
}

// A paste or a held key: the keys wait already, so the chirp holds none of
// them up, and while one chirp sounds and another waits, further refusals
// are dropped; once the keys stop, the next chirp sounds again.
TEST(ErrBeep, KeysTypedAheadNeverQueueMoreThanOneChirp) {
  ScriptedMachine m;
  // Two of the 40 characters fill the field and the other 38 are refused, with no pause between
  // them. The Enter waits as well, so the scripted clock must not move during the whole edit.
  m.platform.type(std::string(40, 'x') + "\r");
  const double started = m.platform.monotonic_seconds();
  const std::string text =
      LINEEDIT({.row = 9, .column = 20, .width = 2, .foreground = kBrightWhite, .background = kBlue}, "", "").bytes();
  EXPECT_EQ(text, "xx");
  EXPECT_EQ(m.platform.monotonic_seconds(), started) << "the keys were held up";
  // Of the 38 refusals two are heard: the chirp that starts at once and the one waiting behind it.
  EXPECT_EQ(chirps(m.platform), 2);
  EXPECT_LE(m.machine.sound_busy_until - started, 2 * 3 / kTicksPerSecond + 1e-9);

  m.platform.clear_tones();
  // The second before the x lets the sound still booked from the first half run out; otherwise the
  // refusal could be dropped and nothing would be counted.
  m.platform.pause(1).type("x").pause(1).type("\r");
  // The negative width starts the field already full with xx, so the single x is refused straight
  // away.
  LINEEDIT({.row = 9, .column = 20, .width = -2, .foreground = kBrightWhite, .background = kBlue}, "", "xx");
  EXPECT_EQ(chirps(m.platform), 1);
}

// Column 0 centres about column 40, a negative column centres about its magnitude, and a positive
// one is taken as it stands. Half the length is rounded down: the 19 characters of the first text
// give 40 - 9 = 31, and a single character moves by 0 and stays at 40.
TEST(PlaceText, CentresAndReportsTheColumnUsed) {
  struct Case {
    int column;
    std::string text;
    int used;
  };
  const std::vector<Case> cases = {
      {0, "Press <F1> for Help", 31},  // 40 - 9
      {-20, "0123456789", 15},          // 20 - 5
      {0, "ab", 39},
      {-40, "x", 40},
      {12, "as given", 12},
  };
  for (const Case& c : cases) {
    ScriptedMachine m;
    m.machine.cursor.visible = false;
    EXPECT_EQ(PLACETEXT(7, c.column, blinking(kYellow), kGreen, Cp437Text::bytes(c.text)), c.used) << c.text;
    EXPECT_EQ(m.text(7, c.used, static_cast<int>(c.text.size())), c.text);
    EXPECT_EQ(m.attribute(7, c.used), Attribute(blinking(kYellow), kGreen).byte());
    EXPECT_EQ(m.text(7, c.used - 1, 1), " ");  // code 0 reads as a blank: untouched
    // Comparing the whole cell is stricter than the text above, where a written blank would look
    // the same as an untouched cell.
    EXPECT_EQ(m.screen().at(7, c.used - 1), kBlankCell);
    // The cursor stays behind the text, still hidden; the colour stays set.
    EXPECT_EQ(m.machine.cursor.column, c.used + static_cast<int>(c.text.size()));
    EXPECT_FALSE(m.machine.cursor.visible);
    EXPECT_EQ(m.machine.colour.foreground, blinking(kYellow));
    EXPECT_EQ(m.machine.colour.background, kGreen);
  }
}

// One editing session on row 9 without a prompt. The cursor is the screen column expected once
// LINEEDIT has returned, not an offset into the text, and the chirps are the number of refused
// keys.
struct EditCase {
  std::string name;
  int column;
  int width;  // negative: edit `preset`
  std::string preset;
  std::vector<ScriptPiece> keys;  // Enter follows
  std::string text;
  int cursor;
  int chirps;
};

// Word moves, for "ab cd ef" from column 20: Ctrl+Right goes from 20 to 23, to 26, then to 28
// behind the text, and the fourth press is refused. Column 80 changes the rule for a full field:
// from column 20 a width of 5 lets the cursor rest at 25, where overtyping is refused, but from
// column 76 it has to stay on 80, over the last cell. There overtyping x and then y replaces that
// cell twice, giving "abcdy" without a chirp.
TEST(LineEdit, KeysGiveTextCursorAndChirps) {
  // Without a prompt the field starts at the column: F = 20 below.
  const std::vector<EditCase> cases = {
      {"a field of 2 takes two characters", 70, 2, "", {"123"}, "12", 72, 1},
      {"Enter on an untouched field", 20, 5, "", {}, "", 20, 0},
      {"insert into a full field chirps", 20, 5, "", {"abcde", keys::kHome, "x"}, "abcde", 20, 1},
      {"overtype replaces in a full field", 20, 5, "", {"abcde", keys::kHome, keys::kIns, "x"}, "xbcde", 21, 0},
      {"overtype past the last cell chirps", 20, 5, "", {"abcde", keys::kIns, "f"}, "abcde", 25, 1},
      {"overtype runs on past the text", 20, 5, "", {"ab", keys::kHome, keys::kIns, "wxyz"}, "wxyz", 24, 0},
      {"insert in the middle", 20, 5, "", {"ac", keys::kLeft, "b"}, "abc", 22, 0},
      {"Esc empties the field and editing goes on", 20, 5, "", {"abc", keys::kEsc}, "", 20, 0},
      {"typing after Esc", 20, 5, "", {"abc", keys::kEsc, "d"}, "d", 21, 0},
      {"Right stops one past the text", 20, 5, "", {"ab", keys::kHome, keys::kRight, keys::kRight, keys::kRight}, "ab", 22, 1},
      {"Left stops at the first cell", 20, 5, "", {"a", keys::kLeft, keys::kLeft}, "a", 20, 1},
      {"End goes behind the text", 20, 5, "", {"abc", keys::kHome, keys::kEnd}, "abc", 23, 0},
      {"every move and delete refused on an empty field", 20, 5, "",
       {keys::kHome, keys::kEnd, keys::kCtrlLeft, keys::kCtrlRight, keys::kCtrlT, keys::kDel, keys::kBackspace, keys::kLeft, keys::kRight}, "", 20, 9},
      {"Ctrl+D and Esc are never refused", 20, 5, "", {keys::kCtrlD, keys::kEsc, keys::kIns, keys::kIns}, "", 20, 0},
      {"Del removes under the cursor", 20, 5, "", {"abc", keys::kHome, keys::kDel}, "bc", 20, 0},
      {"Del behind the text chirps", 20, 5, "", {"abc", keys::kDel}, "abc", 23, 1},
      {"Backspace removes left of the cursor", 20, 5, "", {"abc", keys::kLeft, keys::kBackspace}, "ac", 21, 0},
      {"Backspace at the first cell chirps", 20, 5, "", {"abc", keys::kHome, keys::kBackspace}, "abc", 20, 1},
      {"Backspace to nothing, then typing", 20, 5, "", {"a", keys::kBackspace, "b"}, "b", 21, 0},
      {"Backspace to nothing, then Enter", 20, 5, "", {"a", keys::kBackspace}, "", 20, 0},
      {"Ctrl+Left to the start of the word", 20, 10, "", {"ab cd", keys::kCtrlLeft}, "ab cd", 23, 0},
      {"Ctrl+Left twice reaches the start", 20, 10, "", {"ab cd", keys::kCtrlLeft, keys::kCtrlLeft}, "ab cd", 20, 0},
      {"Ctrl+Left from the blank skips the word before", 20, 10, "", {"ab cd", keys::kLeft, keys::kLeft, keys::kLeft, keys::kCtrlLeft},
       "ab cd", 20, 0},
      {"Ctrl+Left one cell into the field chirps", 20, 10, "", {"ab", keys::kHome, keys::kRight, keys::kCtrlLeft}, "ab", 21, 1},
      {"Ctrl+Right word by word, then behind the text", 20, 10, "",
       {"ab cd ef", keys::kHome, keys::kCtrlRight, keys::kCtrlRight, keys::kCtrlRight, keys::kCtrlRight}, "ab cd ef", 28, 1},
      {"Ctrl+Right without a blank goes behind the text", 20, 10, "", {"abcd", keys::kHome, keys::kCtrlRight}, "abcd", 24, 0},
      {"Ctrl+T removes a word and its blank", 20, 10, "", {"ab cd", keys::kHome, keys::kCtrlT}, "cd", 20, 0},
      {"Ctrl+T removes the rest of the word", 20, 10, "", {"ab cd ef", keys::kHome, keys::kRight, keys::kCtrlT}, "acd ef", 21, 0},
      {"Ctrl+T without a blank deletes to the end", 20, 10, "", {"abcd", keys::kHome, keys::kRight, keys::kCtrlT}, "a", 21, 0},
      {"Ctrl+T behind the text chirps", 20, 10, "", {"ab", keys::kCtrlT}, "ab", 22, 1},
      {"Ctrl+D deletes from the cursor to the end", 20, 10, "", {"abcd", keys::kHome, keys::kRight, keys::kRight, keys::kCtrlD}, "ab",
       22, 0},
      {"inner and trailing blanks are kept", 20, 5, "", {"a  b "}, "a  b ", 25, 0},
      {"a leading blank is typed text", 20, 5, "", {" a"}, " a", 22, 0},
      {"other keys chirp", 20, 5, "", {keys::kF1, keys::kUp, "\x01", "\t"}, "", 20, 4},
      {"characters above 127 are typed", 20, 5, "", {"\xE6\xEA"}, "\xE6\xEA", 22, 0},
      {"a paste is typed", 20, 5, "", {Key::pasted('1'), Key::pasted('2'), keys::kLeft, Key::pasted('x')}, "1x2", 22, 0},
      {"what a paste cannot fit chirps", 20, 2, "", {Key::pasted('1'), Key::pasted('2'), Key::pasted('3')}, "12", 22, 1},
      {"edit mode starts from the text", 20, -6, "12", {}, "12", 22, 0},
      {"edit mode goes on typing", 20, -6, "12", {"3"}, "123", 23, 0},
      {"edit mode text is cut to the field", 20, -3, "12345", {}, "123", 23, 0},
      {"edit mode: Home and Ctrl+T", 20, -8, "ab cd", {keys::kHome, keys::kCtrlT}, "cd", 20, 0},
      {"a positive width ignores the text", 20, 6, "12", {"9"}, "9", 21, 0},
      // A field whose last cell is column 80: the cursor never goes past it.
      {"typing into column 80 leaves the cursor there", 76, 5, "", {"abcde"}, "abcde", 80, 0},
      {"Right and End stop at column 80", 76, 5, "", {"abcde", keys::kRight, keys::kHome, keys::kEnd}, "abcde", 80, 1},
      {"overtype at column 80 replaces the last cell", 76, 5, "", {"abcde", keys::kIns, "xy"}, "abcdy", 80, 0},
      {"edit mode up to column 80", 76, -5, "abcde", {"x", keys::kLeft}, "abcde", 79, 1},
  };
  for (const EditCase& c : cases) {
    ScriptedMachine m;
    script(m.platform, c.keys);
    m.platform.press(keys::kEnter);
    const std::string text =
        LINEEDIT({.row = 9, .column = c.column, .width = c.width, .foreground = kBrightWhite, .background = kBlue}, "",
                 Cp437Text::bytes(c.preset))
            .bytes();
    EXPECT_EQ(text, c.text) << c.name;
    EXPECT_EQ(m.machine.cursor.column, c.cursor) << c.name;
    EXPECT_EQ(chirps(m.platform), c.chirps) << c.name;
    // Shows that Enter ended the edit and no earlier key did, as a premature return would leave
    // keys behind.
    EXPECT_TRUE(m.platform.script_empty()) << c.name;
    // The field shows the text, the rest of it blank.
    const int width = std::abs(c.width);
    std::string shown = c.text;
    // Padding the expected text to the full width also catches characters left on the screen after
    // a deletion.
    shown.resize(static_cast<std::size_t>(width), ' ');
    std::string cells;
    for (int column = c.column; column < c.column + width; ++column) cells += static_cast<char>(m.screen().character(9, column));
    EXPECT_EQ(cells, shown) << c.name;
  }
}

// Row 25 without the blanks around what it says.
std::string notice_row(const ScriptedMachine& m, int row = 25) {
  std::string text = m.text(row, 1, 80);
  // A row of blanks is handled too: nothing is found, so this erases the whole string, and the
  // next line then erases from position 0 of an empty one.
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Each case runs twice on fresh machines: once stopped while the reason is showing, once carried
// on to the end to see the row put back. The keys before the last are accepted, which is why
// exactly one chirp is expected.
TEST(LineEdit, ARefusedKeySaysWhyUntilTheNextKey) {
  struct Case {
    std::vector<ScriptPiece> keys;  // the last one is refused
    int width;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {{"12345", "6"}, 5, "This field holds 5 characters"},
      {{"1", "2"}, 1, "This field holds 1 character"},
      {{"abcde", keys::kIns, "f"}, 5, "This field holds 5 characters"},
      {{"a", keys::kLeft, keys::kLeft}, 5, "The cursor is at the start of the field"},
      {{"a", keys::kRight}, 5, "The cursor is at the end of the text"},
      {{keys::kHome}, 5, "The field is empty"},
      {{keys::kEnd}, 5, "The field is empty"},
      {{"ab", keys::kDel}, 5, "Nothing to delete under the cursor"},
      {{"ab", keys::kHome, keys::kBackspace}, 5, "Nothing to delete before the cursor"},
      {{"ab", keys::kHome, keys::kRight, keys::kCtrlLeft}, 5, "No word before the cursor"},
      {{"ab", keys::kCtrlRight}, 5, "No word after the cursor"},
      {{"ab", keys::kCtrlT}, 5, "No word after the cursor"},
      {{keys::kUp}, 5, "This key has no use in a field"},
      {{"\t"}, 5, "This key has no use in a field"},
  };
  for (const Case& c : cases) {
    ScriptedMachine m;
    m.screen().at(25, 3) = make_cell('x', Attribute(kYellow, kBlue));  // what the row held is put back
    script(m.platform, c.keys);
    m.platform.pause(kKeyGap);
    // With no key left after the pause the platform throws out of LINEEDIT. That freezes the
    // screen as the user would see it while the field waits, with the reason still up; a normal
    // return would already have removed it.
    EXPECT_THROW(
        LINEEDIT({.row = 9, .column = 20, .width = c.width, .foreground = kBrightWhite, .background = kBlue}, "", ""),
        ScriptExhausted);
    EXPECT_EQ(notice_row(m), c.reason);
    EXPECT_EQ(m.attribute(25, 40), 0x0F) << "bright white on black, as the error trap";
    EXPECT_EQ(chirps(m.platform), 1) << "the tune stays";

    ScriptedMachine next;
    next.screen().at(25, 3) = make_cell('x', Attribute(kYellow, kBlue));
    script(next.platform, c.keys);
    // Ctrl+D raises no new reason that would replace the old one.
    next.platform.press(keys::kCtrlD).press(keys::kEnter);  // Ctrl+D is never refused
    LINEEDIT({.row = 9, .column = 20, .width = c.width, .foreground = kBrightWhite, .background = kBlue}, "", "");
    EXPECT_EQ(notice_row(next), "x") << c.reason << ": the next key takes the reason away";
    // The trimmed text proves the rest of the row blank again; this adds that the colours of the
    // saved cell came back too.
    EXPECT_EQ(next.screen().at(25, 3), make_cell('x', Attribute(kYellow, kBlue)));
  }
}

// A reason shown on row 25 would cover the field itself. The third character is refused for a
// width of 2, and the exception again stops the edit with the reason on show.
TEST(LineEdit, AFieldOnTheNoticeRowSaysWhyOnTheRowAbove) {
  ScriptedMachine m;
  m.platform.type("123");
  m.platform.pause(kKeyGap);
  EXPECT_THROW(LINEEDIT({.row = 25, .column = 10, .width = 2, .foreground = kBrightWhite, .background = kBlue}, "", ""),
               ScriptExhausted);
  EXPECT_EQ(notice_row(m, 24), "This field holds 2 characters");
  EXPECT_EQ(m.text(25, 9, 4), "►12◄");
}

// The brackets lie just outside the field, at columns 69 and 72 for a field at 70 and 71. The # on
// either side shows that nothing beyond them is written, and 0x1E is yellow (14) on blue (1).
TEST(LineEdit, DrawsBracketsAroundTheFieldInItsColours) {
  ScriptedMachine m;
  m.screen().fill(make_cell('#', Attribute(kLightGrey, kBlack)));
  m.platform.type("12\r");
  EXPECT_EQ(
      cp437_to_utf8(LINEEDIT({.row = 9, .column = 70, .width = 2, .foreground = kYellow, .background = kBlue}, "", "")),
      "12");
  EXPECT_EQ(m.text(9, 68, 6), "#►12◄#");
  for (int column = 69; column <= 72; ++column) EXPECT_EQ(m.attribute(9, column), 0x1E);
}

// From column 32 the prompt takes 32 to 35, the gap is 36, the brackets are 37 and 48 and the
// field is 38 to 47. The text read from column 31 therefore covers the whole layout with one
// untouched cell at each end.
TEST(LineEdit, CentresPromptAndFieldAndLeavesTheGapCell) {
  ScriptedMachine m;
  m.screen().fill(make_cell('#', Attribute(kLightGrey, kBlack)));
  m.platform.type("Ada\r");
  FieldPlace place;
  // Prompt 4 + 2 and field 10: 40 - 8 = 32.
  EXPECT_EQ(cp437_to_utf8(LINEEDIT({.row = 12, .column = 0, .width = 10, .foreground = kYellow, .background = kBlue},
                                   "Name", "", &place)),
            "Ada");
  // The place reports where the prompt starts, not the first cell of the field, which is 38 here.
  EXPECT_EQ(place.column, 32);
  EXPECT_EQ(place.width, 10);
  EXPECT_EQ(m.text(12, 31, 19), "#Name#►Ada       ◄#");
  EXPECT_EQ(m.attribute(12, 36), 0x07);  // the gap cell keeps what it had
  EXPECT_EQ(m.attribute(12, 32), 0x1E);
  EXPECT_EQ(m.attribute(12, 38), 0x1E);
}

// The sign of the width selects editing and is not part of the size, so -7 is reported as 7. With
// a prompt of two characters the opening bracket is at 13 and the field runs from 14 to 20.
TEST(LineEdit, ReportsTheWidthOfANegativeWidthAndAGivenColumn) {
  ScriptedMachine m;
  m.platform.type("\r");
  FieldPlace place;
  EXPECT_EQ(
      cp437_to_utf8(LINEEDIT({.row = 3, .column = 10, .width = -7, .foreground = kLightGrey, .background = kBlack},
                             "R1", "4k7", &place)),
      "4k7");
  EXPECT_EQ(place.column, 10);
  EXPECT_EQ(place.width, 7);
  EXPECT_EQ(m.text(3, 10, 12), "R1 ►4k7    ◄");
}

// A scripted platform that calls back each time the program polls the keyboard,
// so that a test sees the field as the user sees it while it waits.
class WatchedPlatform : public ScriptedPlatform {
 public:
  std::function<void()> on_poll;
  // The callback runs before the next key is handed out, so it sees the result of the keys handled
  // so far. An unset callback is skipped, as calling an empty std::function would throw.
  std::optional<Key> poll_key() override {
    if (on_poll) on_poll();
    return ScriptedPlatform::poll_key();
  }
};

struct WatchedMachine {
  // Must be declared before the machine, which is constructed with a reference to it; members are
  // built in order of declaration.
  WatchedPlatform platform;
  Machine machine{platform};
};

TEST(LineEdit, CursorShowsTheModeWhileWaitingAndHidesAfterward) {
  WatchedMachine w;
  std::vector<CursorState> seen;
  w.platform.on_poll = [&] { seen.push_back(w.machine.cursor); };
  w.platform.type("a").press(keys::kIns);
  w.platform.type("b\r");
  // Starts from a colour the field does not use, so that the light cyan on red found at the end
  // can only have been set by the edit.
  set_colour(kGreen, kGreen);
  EXPECT_EQ(cp437_to_utf8(
                LINEEDIT({.row = 4, .column = 30, .width = 5, .foreground = kLightCyan, .background = kRed}, "", "")),
            "ab");
  const std::vector<CursorState> expected = {
      {4, 30, true, 6, 7}, {4, 31, true, 6, 7}, {4, 31, true, 1, 7}, {4, 32, true, 1, 7}};
  EXPECT_EQ(seen, expected);
  EXPECT_FALSE(w.machine.cursor.visible);
  EXPECT_EQ(w.machine.cursor.shape_start, 6);
  EXPECT_EQ(w.machine.cursor.shape_stop, 7);
  EXPECT_EQ(w.machine.colour.foreground, kLightCyan);
  EXPECT_EQ(w.machine.colour.background, kRed);
}

// Field geometries of the random run.
struct Geometry {
  // A column of 0 asks for centring; the test works out the resulting column itself.
  int row, column, width;
  std::string prompt;
};

// A random key: mostly characters and the editing keys, now and then Enter.
Key random_key(std::mt19937& random) {
  static const std::vector<Key> editing = {keys::kHome, keys::kLeft,     keys::kRight,     keys::kEnd, keys::kIns,
                                           keys::kDel,  keys::kCtrlLeft, keys::kCtrlRight, keys::kF1,  keys::kUp};
  static const std::vector<Key> control = {keys::kCtrlD, keys::kBackspace, keys::kCtrlT, keys::kEsc, '\x01', '\t', '\0'};
  // Of 100 draws, 0 to 44 give a character, 45 to 79 an editing key or one without a use, 80 to 95
  // a control key and 96 to 99 Enter. About one key in 25 therefore ends a session, which leaves
  // time to fill a field and still gives many sessions.
  const int kind = std::uniform_int_distribution<int>(0, 99)(random);
  if (kind < 45) {
    // Blanks get a tenth of the draws to themselves. Among the 224 codes from 32 to 255 they would
    // be too rare for the word keys to meet a word boundary often.
    const int code = kind < 10 ? ' ' : std::uniform_int_distribution<int>(32, 255)(random);
    return Key::character(static_cast<unsigned char>(code));
  }
  if (kind < 80) return editing[std::uniform_int_distribution<std::size_t>(0, editing.size() - 1)(random)];
  if (kind < 96) return control[std::uniform_int_distribution<std::size_t>(0, control.size() - 1)(random)];
  return keys::kEnter;
}

// A field that offers its ways: F1 calls the help and the editing goes on
// where it stood, in the field's colour; Esc empties a field that holds text
// and, in the empty field, ends it with Back. Without them F1 chirps and Esc in
// the empty field does nothing (LineEdit.KeysGiveTextCursorAndChirps).
TEST(LineEdit, OfferedWaysHelpAndBack) {
  // The Left puts the cursor on the b, so if F1 keeps the position the c lands between the letters
  // and gives "acb". The help leaves red on green behind, and the attribute check shows that the
  // field sets its own colour again before writing.
  ScriptedMachine m;
  int helps = 0;
  FieldWays ways{[&] {
                   ++helps;
                   set_colour(kRed, kGreen);  // a help that changes the colour
                 },
                 true};
  script(m.platform, {"ab", keys::kLeft, keys::kF1, "c", keys::kEnter});
  FieldAnswer answer =
      edit_field({.row = 9, .column = 20, .width = 5, .foreground = kYellow, .background = kBlue}, "", "", ways);
  EXPECT_EQ(cp437_to_utf8(answer.text), "acb");
  EXPECT_EQ(answer.end, FieldEnd::Enter);
  EXPECT_EQ(helps, 1);
  EXPECT_EQ(m.attribute(9, 21), 0x1E) << "the c in the field's colour";
  EXPECT_EQ(chirps(m.platform), 0);

  // The first Esc empties the field and the second, finding it empty, ends it. No Enter is
  // scripted, so an edit that went on would run out of keys and throw.
  script(m.platform, {"ab", keys::kEsc, keys::kEsc});
  answer = edit_field({.row = 9, .column = 20, .width = 5, .foreground = kYellow, .background = kBlue}, "", "", ways);
  EXPECT_EQ(answer.end, FieldEnd::Back);
  EXPECT_TRUE(answer.text.empty());
  EXPECT_TRUE(m.platform.script_empty());

  // Only F1 is help: ";" is typed.
  script(m.platform, {";", keys::kEnter});
  // On a PC keyboard F1 arrives as extended code 59, which is also the character code of the
  // semicolon, so a field comparing the bare code would call the help here.
  EXPECT_EQ(cp437_to_utf8(edit_field({.row = 9, .column = 20, .width = 5, .foreground = kYellow, .background = kBlue},
                                     "", "", ways)
                              .text),
            ";");
  EXPECT_EQ(helps, 1);
}

TEST(LineEdit, RandomKeysStayInsideTheField) {
  const std::vector<Geometry> geometries = {
      {9, 70, 2, ""},
      {1, 2, 12, ""},
      {25, 0, 20, "Name"},
      {12, 60, 13, "Value"},  // the closing bracket in column 80
      {24, 71, 10, ""},       // the last cell in column 80: the bracket goes on at (25, 1)
      {5, 30, 1, "?"},
  };
  // A fixed seed repeats the same keys from run to run with the same standard library. The
  // generator carries on through the geometries, so adding or moving one changes the keys of those
  // after it.
  std::mt19937 random(20240305);
  for (const Geometry& g : geometries) {
    WatchedMachine w;
    CellMemory& screen = w.machine.screen;
    for (int i = 0; i < kScreenCells; ++i) {
      // The characters run from 33 to 122, so no cell starts as a blank, and a stray blank written
      // outside the field shows up as a change.
      screen.data()[i] =
          make_cell(static_cast<std::uint8_t>(33 + i % 90), Attribute::from_byte(static_cast<std::uint8_t>(i * 7)));
    }
    const CellMemory before = screen;

    // The two extra cells are the gap behind the prompt and the opening bracket. Without a prompt
    // the bracket lies before the given column, so nothing is added.
    const int prompt_cells = g.prompt.empty() ? 0 : static_cast<int>(g.prompt.size()) + 2;
    const int column = g.column != 0 ? g.column : 40 - (g.width + prompt_cells) / 2;
    const int first = column + prompt_cells;
    const int last = first + g.width - 1;
    // Where a refused key's reason shows until the next key (Enter included).
    const int notice_row = g.row == 25 ? 24 : 25;
    bool editing = true;
    // Lists the cells the field may write: the reason's row during the edit, the prompt, the field
    // with its brackets as far as column 80, and column 1 of the next row when the closing bracket
    // wraps. The gap cell is left out on purpose of the check: writing to it counts as an error.
    auto may_change = [&](int row, int c) {
      if (editing && row == notice_row) return true;
      if (row == g.row && c >= column && c < column + static_cast<int>(g.prompt.size())) return true;
      if (row == g.row && c >= first - 1 && c <= std::min(last + 1, 80)) return true;
      return last + 1 > 80 && row == g.row + 1 && c == 1;
    };
    // The first thing found wrong, with where it was seen.
    std::string problem;
    auto check_screen = [&](const std::string& when) {
      for (int row = 1; row <= kScreenRows && problem.empty(); ++row) {
        for (int c = 1; c <= kScreenColumns && problem.empty(); ++c) {
          if (!may_change(row, c) && screen.at(row, c) != before.at(row, c)) {
            problem = when + ": cell " + std::to_string(row) + "," + std::to_string(c) + " changed";
          }
        }
      }
    };
    int polls = 0;
    w.platform.on_poll = [&] {
      ++polls;
      const CursorState& cursor = w.machine.cursor;
      if (problem.empty() && (cursor.row != g.row || cursor.column < first || cursor.column > std::min(last + 1, 80))) {
        problem = "cursor at " + std::to_string(cursor.row) + "," + std::to_string(cursor.column);
      }
      // Comparing 2000 cells at every poll would be slow, so the screen is swept at one poll in
      // 16, while the cursor is checked at each.
      if (polls % 16 == 0) check_screen("while editing");
    };

    for (int i = 0; i < 4000; ++i) w.platform.press(random_key(random));
    // Ends the last session. Without it the script would usually run out in the middle of an edit
    // and throw.
    w.platform.press(keys::kEnter);

    std::string text;
    bool edit = false;
    int sessions = 0;
    while (!w.platform.script_empty()) {
      // Sessions alternate between a fresh field, where the passed text is ignored, and editing
      // what the session before returned.
      text = LINEEDIT({.row = g.row,
                       .column = g.column,
                       .width = edit ? -g.width : g.width,
                       .foreground = kYellow,
                       .background = kBlue},
                      Cp437Text::bytes(g.prompt), Cp437Text::bytes(text))
                 .bytes();
      ++sessions;
      ASSERT_EQ(problem, "") << "field at " << g.row << "," << g.column << " width " << g.width;
      ASSERT_LE(text.size(), static_cast<std::size_t>(g.width));
      // Once the edit is over the reason's row loses its exemption, so this sweep proves that it
      // was restored. The flag goes back on for the next session.
      editing = false;
      check_screen("after Enter");
      editing = true;
      ASSERT_EQ(problem, "") << "field at " << g.row << "," << g.column << " width " << g.width;
      // The field shows what was returned.
      for (int c = first; c <= std::min(last, 80); ++c) {
        const std::size_t i = static_cast<std::size_t>(c - first);
        // The cast matters for codes above 127, which can be negative as a char and would then
        // differ from the cell's unsigned character.
        ASSERT_EQ(screen.character(g.row, c), i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ');
      }
      ASSERT_FALSE(w.machine.cursor.visible);
      edit = !edit;
    }
    // Guards against a run that tests little: about 160 of 4000 keys are Enter, so 20 sessions is
    // a low bar, and the 4001 keys need at least one poll apiece.
    EXPECT_GT(sessions, 20);
    EXPECT_GT(polls, 4000);
  }
}

}  // namespace
}  // namespace voltrix
