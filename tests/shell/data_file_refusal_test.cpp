// Data files that are not ours are not taken: a file by a data file's name
// that start-up's reader would refuse (an image of the wrong size, a library
// whose screens do not unpack) is passed over for the next place, and --files
// says why; a file the reader takes is taken, and so are the build's own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "console/biosutil.h"
#include "console/data_files.h"
#include "console/packed_data_files.h"
#include "console/screen_files.h"
#include "shell/library_screens.h"
#include "shell/resources.h"
#include "support/scratch_directory.h"

namespace voltrix {
namespace {

namespace fs = std::filesystem;

std::vector<unsigned char> bytes_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string refusal_of(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return "cannot open " + path.string();
  std::string reason = data_file_refusal(path.filename().string(), fd);
  ::close(fd);
  return reason;
}

TEST(DataFileRefusal, TheBuildsOwnFilesAreTaken) {
  const testing::ScratchDirectory scratch;
  scratch.copy_data_files();
  for (const std::string_view name : kDataFileNames) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(fs::exists(scratch.path() / name));
    EXPECT_EQ(refusal_of(scratch.path() / name), "");
  }
}

// A directory of strays before one of the build's files: a 100-byte
// SOLVE.BIN, an empty VOLTRIX.PSL and a DCHELP.PSL with a bad run in its last
// page are passed over, with why; 4000 random bytes are a screen image.
TEST(DataFileRefusal, StrayFilesArePassedOverAndSaidWhy) {
  const testing::ScratchDirectory scratch;
  const fs::path here = scratch.path() / "here";
  const fs::path there = scratch.path() / "there";
  fs::create_directory(here);
  fs::create_directory(there);
  scratch.copy_data_files();
  for (const std::string_view name : kDataFileNames) fs::rename(scratch.path() / name, there / name);

  write_bytes(here / "SOLVE.BIN", std::vector<unsigned char>(100, 'x'));
  std::mt19937 random(7);
  std::vector<unsigned char> noise(kScreenImageBytes);
  for (unsigned char& byte : noise) byte = static_cast<unsigned char>(random());
  write_bytes(here / "VOLTRIX.BIN", noise);
  write_bytes(here / "VOLTRIX.PSL", {});
  std::vector<unsigned char> help = bytes_of(there / "DCHELP.PSL");
  const std::size_t last_page = static_cast<std::size_t>(kLibraryHeaderBytes) + 2 * (help_page::kLr - 1);
  ASSERT_LT(last_page + 3, help.size());
  help[last_page] = 26, help[last_page + 1] = 0;  // a run marker
  help[last_page + 2] = 0, help[last_page + 3] = 0;  // of no cells
  write_bytes(here / "DCHELP.PSL", help);

  const std::vector<DataFileEntry> entries = list_data_files({here.string(), there.string()}, data_file_refusal);
  struct Expected {
    std::string_view name;
    fs::path taken_from;
    std::string refusal;  // of the file in `here`; "" where none was passed over
  };
  const Expected expected[] = {
      {"SOLVE.BIN", there, "100 bytes, where a screen image has 4000"},
      {"VOLTRIX.BIN", here, ""},
      {"RCSOLVE.BIN", there, ""},
      {"VOLTRIX.PSL", there, "0 bytes, shorter than the 3735-byte header of a screen library"},
      {"DCHELP.PSL", there, "the screen at element 6471 has a run of 0 cells in row 1"},
  };
  ASSERT_EQ(entries.size(), std::size(expected));
  for (std::size_t k = 0; k < entries.size(); ++k) {
    SCOPED_TRACE(expected[k].name);
    EXPECT_EQ(entries[k].name, expected[k].name);
    EXPECT_EQ(entries[k].path, (expected[k].taken_from / expected[k].name).string());
    if (expected[k].refusal.empty()) {
      EXPECT_TRUE(entries[k].passed_over.empty());
      continue;
    }
    ASSERT_EQ(entries[k].passed_over.size(), 1u);
    EXPECT_EQ(entries[k].passed_over[0].path, (here / expected[k].name).string());
    EXPECT_EQ(entries[k].passed_over[0].reason, expected[k].refusal);
  }
  const std::string table = data_file_table(entries, {here.string(), there.string()}, false);
  EXPECT_NE(table.find("Passed over:\n  " + (here / "SOLVE.BIN").string() +
                       ": 100 bytes, where a screen image has 4000\n"),
            std::string::npos)
      << table;
}

// Start-up itself passes the strays over: here for the program's own copies.
TEST(DataFileRefusal, StartUpTakesTheNextPlaceForAStrayFile) {
  const testing::ScratchDirectory scratch;
  write_bytes("SOLVE.BIN", std::vector<unsigned char>(100, 'x'));
  write_bytes("VOLTRIX.PSL", {});
  std::vector<unsigned char> noise(kScreenImageBytes);
  std::mt19937 random(11);
  for (unsigned char& byte : noise) byte = static_cast<unsigned char>(random());
  write_bytes("RCSOLVE.BIN", noise);
  use_built_in_data_files(packed_data_files());
  const ScreenResources resources = load_resources();
  const ScreenLibrary own_library = [] {
    const testing::ScratchDirectory empty;
    return load_screen_library("VOLTRIX.PSL", kProgramLibraryWords);
  }();
  const ScreenImage own_image = [] {
    const testing::ScratchDirectory empty;
    return load_screen_image("SOLVE.BIN");
  }();
  use_built_in_data_files({});

  EXPECT_EQ(resources.MainImage.words, own_image.words) << "the 100-byte SOLVE.BIN was taken";
  for (int k = 1; k <= kProgramLibraryWords; ++k) {
    ASSERT_EQ(resources.ScreenLib.element(k), own_library.element(k)) << "element " << k;
  }
  EXPECT_NE(resources.ScreenLib.element(program_screen::kMainMenuBackdrop), 0);
  for (int k = 0; k < kScreenCells; ++k) {
    ASSERT_EQ(resources.TcImage[k], static_cast<Cell>(noise[2 * k] | (noise[2 * k + 1] << 8))) << "cell " << k;
  }
}

}  // namespace
}  // namespace voltrix
