// GETVALUE and GETOHMS on the scripted machine: typed keys to result and text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/arith.h"
#include "console/console.h"
#include "console/cp437.h"
#include "engvalue/value_entry.h"
#include "support/scripted_machine.h"

namespace voltrix {
namespace {

using testing::ScriptedMachine;

using Entry = void (*)(std::string&, int, int, int, int, int, float&);

struct Outcome {
  float result;
  std::string text;
};

// Types `keys` into a field at (5, 70), five cells wide, and returns what the
// operation hands back. A script that runs out means the entry never ended.
Outcome enter(Entry entry, const std::string& keys, int width = 5) {
  ScriptedMachine m;
  m.platform.type(keys);
  std::string text = "left over";
  float result = -999.0f;
  entry(text, 5, 70, width, 15, 0, result);
  EXPECT_TRUE(m.platform.script_empty()) << "keys left after \"" << keys << '"';
  return {result, text};
}

struct EntryCase {
  std::string keys;  // without the final Enter
  double number;     // the expected value in double precision, rounded once to single
  std::string text;  // the caller's text afterwards
};

void expect_entries(Entry entry, const std::vector<EntryCase>& cases) {
  for (const auto& c : cases) {
    const Outcome out = enter(entry, c.keys + "\r");
    EXPECT_EQ(out.result, static_cast<float>(c.number)) << "typed \"" << c.keys << '"';
    EXPECT_EQ(out.text, c.text) << "typed \"" << c.keys << '"';
  }
}

TEST(GetValue, PrefixLettersSignsAndPoints) {
  expect_entries(GETVALUE, {
                               {"4.7u", 4.7 / 1e6, "4.7u"},
                               {"4.7U", 4.7 / 1e6, "4.7U"},
                               {"47n", 47 / 1e9, "47n"},
                               {"10p", 10 / 1e12, "10p"},
                               {"2m", 0.002, "2m"},
                               {"2M", 0.002, "2M"},
                               {"5k", 5, "5k"},
                               {"1e3", 1000, "1e3"},
                               {"1e3m", 1, "1e3m"},
                               {"4u7", 4, "4u7"},
                               {".47", 0.47 / 1e6, ".47"},
                               {".47u", 0.47 / 1e6, ".47u"},
                               {"-5m", -5, "-5m"},
                               {"-", 0, "-"},
                               {"0", 0, "0"},
                               {"   12", 12, "12"},
                               {"12  ", 12, "12  "},
                               {"600", 600, "600"},
                           });
}

TEST(GetValue, TheFactorIsAppliedInDoubleAndRoundedOnce) {
  // For these, working in single precision (2.2f / 1e6f) lands one step away
  // from the value rounded once.
  struct Case {
    const char* keys;
    double number;
  };
  for (const Case c : {Case{"2.2u\r", 2.2 / 1e6}, Case{"0.3n\r", 0.3 / 1e9}, Case{"0.1m\r", 0.1 / 1e3}}) {
    const float once = static_cast<float>(c.number);
    const float result = enter(GETVALUE, c.keys).result;
    EXPECT_EQ(result, once) << c.keys;
  }
  ASSERT_NE(static_cast<float>(2.2 / 1e6), 2.2f / 1e6f);
}

TEST(GetValue, RefusedTextsReopenTheFieldSilently) {
  // Each refused entry opens the field again; only the last is accepted.
  for (const std::string& refused : {std::string(""), std::string("   "), std::string("x5"), std::string("k"),
                                    "µ5"_cp, std::string("+5")}) {
    ScriptedMachine m;
    m.platform.type(refused + "\r" + "7\r");
    std::string text;
    float result = -1.0f;
    GETVALUE(text, 5, 70, 5, 15, 0, result);
    EXPECT_EQ(result, 7.0f) << "refused \"" << refused << '"';
    EXPECT_EQ(text, "7");
    EXPECT_TRUE(m.platform.script_empty());
    EXPECT_TRUE(m.platform.tones().empty()) << "a refusal is silent";
    // The reopened field was blanked: only the accepted text stands in it.
    EXPECT_EQ(m.text(5, 69, 7), "►7    ◄");
  }
}

TEST(GetValue, OpensItsFieldWhereAndInTheColoursAsked) {
  ScriptedMachine m;
  m.platform.type("12\r");
  std::string text;
  float result = 0;
  GETVALUE(text, 9, 60, 3, 14, 1, result);
  EXPECT_EQ(m.text(9, 59, 5), "►12 ◄");
  EXPECT_EQ(m.attribute(9, 60), colour_attribute(14, 1));
  EXPECT_EQ(result, 12.0f);
}

TEST(GetValue, AFieldOfWidthOneTakesOneCharacter) {
  ScriptedMachine m;
  m.platform.type("34\r");
  std::string text;
  float count = 0;
  GETVALUE(text, 5, 74, 1, 15, 0, count);
  EXPECT_EQ(count, 3.0f);
  EXPECT_EQ(text, "3");
  EXPECT_EQ(m.text(5, 73, 3), "►3◄");
  EXPECT_FALSE(m.platform.tones().empty()) << "the second digit is refused with the chirp";
}

TEST(GetOhms, MultiplierLettersAndWhatPassesAsItReads) {
  expect_entries(GETOHMS, {
                              {"4.7k", 4700, "4.7k"},
                              {"4.7K", 4700, "4.7K"},
                              {"2M", 2e6, "2M"},
                              {"2m", 2e6, "2m"},
                              {"5m", 5e6, "5m"},
                              {"470", 470, "470"},
                              {"1.5u", 1.5, "1.5u"},
                              {"00", 0, "00"},
                              {"0.0", 0, "0.0"},
                              {" 0", 0, " 0"},
                              {"10k ", 10, "10k "},
                              {"-100", -100, "-100"},
                              {"abc", 0, "abc"},
                              {"  47", 47, "  47"},
                          });
}

TEST(GetOhms, RefusesOnlyZeroAndTheEmptyText) {
  ScriptedMachine m;
  m.platform.type("\r0\r0\r470\r");
  std::string text;
  float ohms = -1.0f;
  GETOHMS(text, 7, 57, 5, 15, 0, ohms);
  EXPECT_EQ(ohms, 470.0f);
  EXPECT_EQ(text, "470");
  EXPECT_TRUE(m.platform.script_empty());
  EXPECT_TRUE(m.platform.tones().empty());
}

TEST(GetOhms, AFieldOfWidthOneTakesOneCharacter) {
  ScriptedMachine m;
  m.platform.type("5k\r");
  std::string text;
  float ohms = 0;
  GETOHMS(text, 5, 74, 1, 15, 0, ohms);
  EXPECT_EQ(ohms, 5.0f);
  EXPECT_EQ(text, "5");
}

// Counts the calls of the installed error trap for one test.
class OutOfRange : public ::testing::Test {
 protected:
  void SetUp() override {
    install_fault_handler([this] {
      ++faults;
      result_at_fault = result;
    });
  }
  void TearDown() override { install_fault_handler({}); }

  int faults = 0;
  float result = -1.0f;
  float result_at_fault = 0.0f;
};

TEST_F(OutOfRange, GetValueRefusesThroughTheErrorTrapAndAsksAgain) {
  for (const std::string typed : {"1e39", "-1e39", "1e45m"}) {
    ScriptedMachine m;
    m.platform.type(typed + "\r12\r");
    faults = 0;
    result = -1.0f;
    std::string text;
    GETVALUE(text, 5, 70, 5, 15, 0, result);
    EXPECT_EQ(faults, 1) << typed;
    EXPECT_EQ(result_at_fault, -1.0f) << "the result is written only when an entry is accepted";
    EXPECT_EQ(result, 12.0f);
    EXPECT_EQ(text, "12");
    EXPECT_EQ(m.text(5, 69, 7), "►12   ◄");
  }
}

TEST_F(OutOfRange, GetOhmsRefusesThroughTheErrorTrapAndAsksAgain) {
  ScriptedMachine m;
  m.platform.type("1e39\r1e35M\r4.7k\r");
  std::string text;
  GETOHMS(text, 7, 57, 5, 15, 0, result);
  EXPECT_EQ(faults, 2);
  EXPECT_EQ(result_at_fault, -1.0f);
  EXPECT_EQ(result, 4700.0f);
  EXPECT_EQ(text, "4.7k");
}

TEST_F(OutOfRange, TheLargestSingleIsAccepted) {
  ScriptedMachine m;
  m.platform.type("3.4e38\r");
  std::string text;
  GETVALUE(text, 5, 70, 6, 15, 0, result);
  EXPECT_EQ(faults, 0);
  EXPECT_EQ(result, 3.4e38f);
}

}  // namespace
}  // namespace voltrix
