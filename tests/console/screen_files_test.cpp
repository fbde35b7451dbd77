// The loaders of the screen images and libraries on missing, empty, short and
// complete files, run in a scratch directory, and what their readers refuse:
// an image of the wrong size, a library without its header or whose screens
// do not unpack. Where the files are looked for is tested in
// data_files_test.cpp.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <utility>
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
  // Binary mode keeps the bytes exact on every platform. The name is relative, so the file lands
  // in the working directory, where the loaders are expected to find it.
  static void write(const std::string& name, const std::vector<unsigned char>& bytes) {
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // Googletest builds a new fixture for each test, so this member is set up before the test body
  // and torn down after it.
  testing::ScratchDirectory scratch_;
};

// Bytes 0, 1, 2 ... (mod 251, so that neighbouring words differ).
std::vector<unsigned char> counting_bytes(std::size_t n) {
  std::vector<unsigned char> bytes(n);
  // Byte 250 is 250 and byte 251 is 0 again. Because 251 is odd, the words repeat only after 502
  // bytes, so data read from a wrong offset nearby doesn't match by chance.
  for (std::size_t k = 0; k < n; ++k) bytes[k] = static_cast<unsigned char>(k % 251);
  return bytes;
}

// The low byte comes first: bytes 5 and 6 give 0x0605. The caller must make sure that offset + 1
// is still inside `bytes`.
Cell word_at(const std::vector<unsigned char>& bytes, std::size_t offset) {
  return static_cast<Cell>(bytes[offset] | (bytes[offset + 1] << 8));
}

// A file shorter than an image is passed over (and here nothing else is
// found); the program's own copy is taken whatever it holds.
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
      const bool taken = built_in || c.bytes >= static_cast<std::size_t>(kScreenImageBytes);
      for (int k = 0; k < ScreenImage::kWords; ++k) {
        Cell expected = 0;
        const std::size_t offset = static_cast<std::size_t>(k) * 2;
        if (!taken) {
          ASSERT_EQ(image[k], 0) << "word " << k << " of a file passed over";
          continue;
        }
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
  std::vector<unsigned char> bytes(kScreenImageBytes, 0);
  bytes[0] = 0x41, bytes[1] = 0x1F, bytes[2] = 0xC9, bytes[3] = 0x04;
  write("SOLVE.BIN", bytes);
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
  // With 3738 bytes, element 1 is whole (bytes 3735 and 3736) and element 2 has only its low byte,
  // 3737. Half the words means 300 bytes, so elements 1 to 150 are filled and the rest stay zero.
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
      // The size is the number of words asked for, however little the file holds.
      ASSERT_EQ(library.size(), kWords);
      for (int k = 1; k <= kWords; ++k) {
        // Elements count from 1, so element 1 starts right behind the header and element 300 at
        // 3735 + 598 = 4333.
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
  // Looking for the files must not create the directory either.
  EXPECT_FALSE(fs::exists("nowhere"));
}

// The bytes of a library file: the header (zeros), then `words`, each code
// of `screens` at its element.
std::vector<unsigned char> library_file(std::size_t words,
                                        const std::vector<std::pair<int, std::vector<Cell>>>& screens) {
  std::vector<unsigned char> bytes(static_cast<std::size_t>(kLibraryHeaderBytes) + 2 * words, 0);
  for (const auto& [element, code] : screens) {
    for (std::size_t k = 0; k < code.size(); ++k) {
      const std::size_t at = static_cast<std::size_t>(kLibraryHeaderBytes) + 2 * (element - 1 + k);
      if (at + 1 >= bytes.size()) break;
      bytes[at] = static_cast<unsigned char>(code[k] & 0xFF);
      bytes[at + 1] = static_cast<unsigned char>(code[k] >> 8);
    }
  }
  return bytes;
}

// A whole screen: a run of blanks a row.
std::vector<Cell> blank_screen_code() {
  std::vector<Cell> code;
  for (int row = 0; row < kScreenRows; ++row) code.insert(code.end(), {0x001A, 0x0050, 0x0720});
  return code;
}

// What the readers say of a file by their name: the size of an image; a
// library's header, and each of its screens where the program looks for
// them, within the words it reads and the file holds.
TEST_F(ScreenFiles, ReadersRefuseWhatIsNotOneOfTheirFiles) {
  std::mt19937 random(42);
  std::vector<unsigned char> random_image(kScreenImageBytes);
  for (unsigned char& byte : random_image) byte = static_cast<unsigned char>(random());
  const std::vector<Cell> screen = blank_screen_code();  // 75 words
  std::vector<Cell> run_of_zero = screen;
  run_of_zero[3 * 2 + 1] = 0x0100;  // row 3's count
  constexpr int kWords = 300;
  const std::vector<int> screens = {2, 100};
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    bool library;
    std::string refusal;
  };
  const Case cases[] = {
      {"an image of 100 bytes", std::vector<unsigned char>(100, 0x41), false,
       "100 bytes, where a screen image has 4000"},
      {"an empty image", {}, false, "0 bytes, where a screen image has 4000"},
      {"an image of one byte", {7}, false, "1 byte, where a screen image has 4000"},
      {"4000 random bytes are an image", random_image, false, ""},
      {"an image with more than 4000 bytes", std::vector<unsigned char>(4100, 0), false, ""},
      {"an empty library", {}, true, "0 bytes, shorter than the 3735-byte header of a screen library"},
      {"part of a header", std::vector<unsigned char>(3734, 0), true,
       "3734 bytes, shorter than the 3735-byte header of a screen library"},
      {"only the header", library_file(0, {}), true, "the screen at element 2 breaks off in row 1"},
      {"both screens whole", library_file(kWords, {{2, screen}, {100, screen}}), true, ""},
      {"a file that ends in the second screen", library_file(120, {{2, screen}, {100, screen}}), true,
       "the screen at element 100 breaks off in row 8"},
      {"a run of 0 cells", library_file(kWords, {{2, screen}, {100, run_of_zero}}), true,
       "the screen at element 100 has a run of 0 cells in row 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write(c.library ? "FILE.PSL" : "FILE.BIN", c.bytes);
    const int fd = ::open(c.library ? "FILE.PSL" : "FILE.BIN", O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::lseek(fd, 17, SEEK_SET), 17);
    EXPECT_EQ(c.library ? screen_library_refusal(fd, kWords, screens) : screen_image_refusal(fd), c.refusal);
    EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 17) << "the file's position moved";
    ::close(fd);
  }

  // Only the words the program reads count: a screen that runs on past them
  // breaks off, whatever the file holds beyond.
  write("LONG.PSL", library_file(400, {{2, screen}, {290, screen}}));
  const int fd = ::open("LONG.PSL", O_RDONLY);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(screen_library_refusal(fd, kWords, std::vector<int>{2, 290}),
            "the screen at element 290 breaks off in row 4");
  EXPECT_EQ(screen_library_refusal(fd, 400, std::vector<int>{2, 290}), "");
  EXPECT_EQ(screen_library_refusal(fd, kWords, {}), "");  // no screens asked for: the header is enough
  ::close(fd);
}

// A file its reader refuses is passed over for the next place: here the
// program's own copy.
TEST_F(ScreenFiles, ARefusedFileIsPassedOverForTheNextPlace) {
  constexpr int kWords = 300;
  static const std::vector<unsigned char> built_in_image(kScreenImageBytes, 0x42);
  static const std::vector<unsigned char> built_in_library = library_file(kWords, {{2, blank_screen_code()}});
  const BuiltInDataFile copies[] = {{"SOLVE.BIN", built_in_image}, {"VOLTRIX.PSL", built_in_library}};
  use_built_in_data_files(copies);
  write("SOLVE.BIN", std::vector<unsigned char>(100, 0x41));
  write("VOLTRIX.PSL", {});
  const ScreenImage image = load_screen_image("SOLVE.BIN");
  const std::vector<int> screens = {2};
  const ScreenLibrary library = load_screen_library("VOLTRIX.PSL", kWords, screens);
  use_built_in_data_files({});
  EXPECT_EQ(image[0], 0x4242);
  EXPECT_EQ(image[1999], 0x4242);
  EXPECT_EQ(library.element(1), 0);
  EXPECT_EQ(library.element(2), 0x001A);
  EXPECT_EQ(library.element(3), 0x0050);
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
