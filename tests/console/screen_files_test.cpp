// The loaders of the screen images and libraries on missing, empty, short and
// complete files, run in a scratch directory. Where the files are looked for
// is tested in data_files_test.cpp.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "console/data_files.h"
#include "console/screen_files.h"
#include "support/scratch_directory.h"
#include "support/unprivileged.h"

namespace voltrix {
namespace {

namespace fs = std::filesystem;

// Runs each test in a fresh empty directory and puts the working directory back.
class ScreenFiles : public ::testing::Test {
 protected:
  static void write(const std::string& name, const std::vector<unsigned char>& bytes) {
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  testing::ScratchDirectory scratch_;
};

// Bytes 0, 1, 2 ... (mod 251, so that neighbouring words differ).
std::vector<unsigned char> counting_bytes(std::size_t n) {
  std::vector<unsigned char> bytes(n);
  for (std::size_t k = 0; k < n; ++k) bytes[k] = static_cast<unsigned char>(k % 251);
  return bytes;
}

Cell word_at(const std::vector<unsigned char>& bytes, std::size_t offset) {
  return static_cast<Cell>(bytes[offset] | (bytes[offset + 1] << 8));
}

TEST_F(ScreenFiles, ImagesReadWhatTheFileHoldsAndLeaveTheRestZero) {
  struct Case {
    const char* name;
    std::size_t bytes;  // written; SIZE_MAX: no file at all
  };
  const Case cases[] = {{"missing", SIZE_MAX}, {"empty", 0}, {"odd and short", 5},
                        {"half", 2000}, {"complete", 4000}, {"longer than an image", 4100}};
  for (const Case& c : cases) {
    for (const bool built_in : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (built_in ? ", built in" : ", a file"));
      const std::string name = std::string("IMAGE") + std::to_string(&c - cases) + (built_in ? "B" : "") + ".BIN";
      const std::vector<unsigned char> bytes = counting_bytes(c.bytes == SIZE_MAX ? 0 : c.bytes);
      const BuiltInDataFile copies[] = {{name, bytes}};
      if (c.bytes != SIZE_MAX && !built_in) write(name, bytes);
      if (c.bytes != SIZE_MAX && built_in) use_built_in_data_files(copies);
      const ScreenImage image = load_screen_image(name);
      use_built_in_data_files({});
      for (int k = 0; k < ScreenImage::kWords; ++k) {
        Cell expected = 0;
        const std::size_t offset = static_cast<std::size_t>(k) * 2;
        if (k < kScreenCells && offset + 1 < bytes.size()) expected = word_at(bytes, offset);
        if (k < kScreenCells && offset + 1 == bytes.size()) expected = bytes[offset];  // half a word
        ASSERT_EQ(image[k], expected) << "word " << k;
      }
      // The file is only read: a missing one is not created, nor is any changed.
      ASSERT_EQ(fs::exists(name), c.bytes != SIZE_MAX && !built_in);
      if (c.bytes != SIZE_MAX && !built_in) {
        EXPECT_EQ(fs::file_size(name), c.bytes);
      }
    }
  }
}

TEST_F(ScreenFiles, ImageWordsAreLittleEndian) {
  write("SOLVE.BIN", {0x41, 0x1F, 0xC9, 0x04});
  const ScreenImage image = load_screen_image("SOLVE.BIN");
  EXPECT_EQ(image[0], 0x1F41);
  EXPECT_EQ(image[1], 0x04C9);
  EXPECT_EQ(image[2], 0);
}

TEST_F(ScreenFiles, LibrariesReadFromByte3735AndLeaveTheRestZero) {
  constexpr int kWords = 300;
  struct Case {
    const char* name;
    std::size_t bytes;  // written; SIZE_MAX: no file at all
  };
  const Case cases[] = {{"missing", SIZE_MAX},
                        {"empty", 0},
                        {"only part of the header", 1000},
                        {"just the header", 3735},
                        {"header and three bytes", 3738},
                        {"header and half the words", 3735 + kWords},
                        {"complete", 3735 + 2 * kWords},
                        {"longer than what is read", 3735 + 2 * kWords + 64}};
  for (const Case& c : cases) {
    for (const bool built_in : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (built_in ? ", built in" : ", a file"));
      const std::string name = std::string("LIB") + std::to_string(&c - cases) + (built_in ? "B" : "") + ".PSL";
      const std::vector<unsigned char> bytes = counting_bytes(c.bytes == SIZE_MAX ? 0 : c.bytes);
      const BuiltInDataFile copies[] = {{name, bytes}};
      if (c.bytes != SIZE_MAX && !built_in) write(name, bytes);
      if (c.bytes != SIZE_MAX && built_in) use_built_in_data_files(copies);
      const ScreenLibrary library = load_screen_library(name, kWords);
      use_built_in_data_files({});
      ASSERT_EQ(library.size(), kWords);
      for (int k = 1; k <= kWords; ++k) {
        const std::size_t offset = kLibraryHeaderBytes + 2 * static_cast<std::size_t>(k - 1);
        Cell expected = 0;
        if (offset + 1 < bytes.size()) expected = word_at(bytes, offset);
        if (offset + 1 == bytes.size()) expected = bytes[offset];
        ASSERT_EQ(library.element(k), expected) << "element " << k;
      }
      EXPECT_EQ(library.from(1).size(), static_cast<std::size_t>(kWords));
      ASSERT_EQ(fs::exists(name), c.bytes != SIZE_MAX && !built_in);
    }
  }
}

TEST_F(ScreenFiles, FileFoundNowhereGivesBlankScreens) {
  // No such directory anywhere the files are looked for.
  const ScreenImage image = load_screen_image("nowhere/SOLVE.BIN");
  for (int k = 0; k < ScreenImage::kWords; ++k) ASSERT_EQ(image[k], 0);
  const ScreenLibrary library = load_screen_library("nowhere/VOLTRIX.PSL", kProgramLibraryWords);
  ASSERT_EQ(library.size(), kProgramLibraryWords);
  for (int k = 1; k <= kProgramLibraryWords; ++k) ASSERT_EQ(library.element(k), 0);
  EXPECT_FALSE(fs::exists("nowhere"));
}

TEST_F(ScreenFiles, ReadOnlyFileIsStillRead) {
  const std::vector<unsigned char> bytes = counting_bytes(3735 + 4);
  write("DCHELP.PSL", bytes);
  using fs::perms;
  fs::permissions("DCHELP.PSL", perms::owner_read | perms::group_read | perms::others_read);
  fs::permissions(scratch_.path(), perms::owner_all | perms::group_read | perms::group_exec | perms::others_read |
                                       perms::others_exec);
  const Cell expected = word_at(bytes, 3735);
  EXPECT_TRUE(testing::holds_without_root([&] {
    return load_screen_library("DCHELP.PSL", 4).element(1) == expected;
  }));
}

}  // namespace
}  // namespace voltrix
