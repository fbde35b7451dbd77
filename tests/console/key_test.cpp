// The key type: its kinds stay apart whatever their codes, a pasted key turns
// into its character only when asked, and the keys known by name have the
// codes of the PC keyboard that the screens rely on.
#include <gtest/gtest.h>

#include "console/key.h"
#include "support/key_script.h"

namespace voltrix {
namespace {

TEST(Key, KindsDifferWhereTheirCodesAgree) {
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<unsigned char>(code);
    const Key typed = Key::character(byte);
    const Key extended = Key::extended(byte);
    const Key pasted = Key::pasted(static_cast<char>(byte));
    EXPECT_EQ(typed.code(), code);
    EXPECT_EQ(extended.code(), code);
    EXPECT_EQ(pasted.code(), code);
    EXPECT_NE(typed, extended);
    EXPECT_NE(typed, pasted);
    EXPECT_NE(extended, pasted);
    EXPECT_TRUE(!typed.is_extended() && !typed.is_pasted());
    EXPECT_TRUE(extended.is_extended() && !extended.is_pasted());
    EXPECT_TRUE(pasted.is_pasted() && !pasted.is_extended());
    EXPECT_EQ(pasted.unpasted(), typed);
    EXPECT_EQ(typed.unpasted(), typed);
    EXPECT_EQ(extended.unpasted(), extended);
    EXPECT_EQ(Key(static_cast<char>(byte)), typed);
  }
  EXPECT_NE(Key(';'), keys::kF1) << "F1 and ; share a code, not a key";
  EXPECT_EQ(Key(), keys::kUnknown);
}

// The codes the screens' key reads and the help texts count on: F1 is 59, so
// a menu that reads codes takes ";" for help, and the Alt keys of the menus
// give the codes of the digits 1-4.
TEST(Key, NamedKeysHaveThePcKeyboardsCodes) {
  const struct {
    Key key;
    bool extended;
    int code;
  } cases[] = {
      {keys::kCtrlD, false, 4},        {keys::kBackspace, false, 8}, {keys::kEnter, false, 13},
      {keys::kCtrlT, false, 20},       {keys::kEsc, false, 27},      {keys::kUnknown, true, 0},
      {keys::kF1, true, 59},           {keys::kHome, true, 71},      {keys::kUp, true, 72},
      {keys::kPageUp, true, 73},       {keys::kLeft, true, 75},      {keys::kRight, true, 77},
      {keys::kEnd, true, 79},          {keys::kDown, true, 80},      {keys::kPageDown, true, 81},
      {keys::kIns, true, 82},          {keys::kDel, true, 83},       {keys::kCtrlLeft, true, 115},
      {keys::kCtrlRight, true, 116},   {keys::kAltN, true, '1'},     {keys::kAltM, true, '2'},
      {keys::kAltComma, true, '3'},    {keys::kAltPeriod, true, '4'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.key.is_extended(), c.extended) << ::testing::PrintToString(c.key);
    EXPECT_EQ(c.key.code(), c.code) << ::testing::PrintToString(c.key);
  }
}

}  // namespace
}  // namespace voltrix
