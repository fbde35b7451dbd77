// Where the data files are looked for and how they are opened: the order of
// the directories, what counts as a file (a regular file, through a link too)
// and what as missing (a FIFO, a device, a directory, a dangling link), always
// read-only, never blocking, never creating anything.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "console/data_files.h"
#include "support/scratch_directory.h"

namespace voltrix {
namespace {

namespace fs = std::filesystem;

// What a directory holds under the name looked for.
enum class Entry { None, File, Fifo, Directory, Dangling, LinkToFile, LinkToDevice };

// Every path below `root`, for "nothing was created".
std::set<std::string> everything_in(const fs::path& root) {
  std::set<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(root)) paths.insert(entry.path().string());
  return paths;
}

void write_text(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

void make(const fs::path& directory, Entry entry, const fs::path& outside) {
  const fs::path path = directory / "SOLVE.BIN";
  switch (entry) {
    case Entry::None: break;
    case Entry::File: write_text(path, directory.filename().string()); break;
    case Entry::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
    case Entry::Directory: fs::create_directory(path); break;
    case Entry::Dangling: fs::create_symlink(outside / "no-such-file", path); break;
    case Entry::LinkToFile: fs::create_symlink(outside / "target", path); break;
    case Entry::LinkToDevice: fs::create_symlink("/dev/null", path); break;
  }
}

std::string read_all(int fd) {
  std::string text;
  char buffer[64];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

TEST(DataFiles, TheFirstRegularFileInSearchOrderCountsAndNothingIsCreated) {
  struct Case {
    const char* name;
    Entry first, second, third;
    const char* found;  // what the file found reads: its directory's name, "target", or "" for none
  };
  const Case cases[] = {
      {"found nowhere", Entry::None, Entry::None, Entry::None, ""},
      {"the current directory first", Entry::File, Entry::File, Entry::File, "first"},
      {"beside the executable next", Entry::None, Entry::File, Entry::File, "second"},
      {"the installed directory last", Entry::None, Entry::None, Entry::File, "third"},
      {"a FIFO is not a file", Entry::Fifo, Entry::File, Entry::None, "second"},
      {"a directory is not a file", Entry::Directory, Entry::None, Entry::File, "third"},
      {"a dangling link is not a file", Entry::Dangling, Entry::None, Entry::None, ""},
      {"a link to a device is not a file", Entry::LinkToDevice, Entry::File, Entry::None, "second"},
      {"a link to a file is followed", Entry::LinkToFile, Entry::File, Entry::None, "target"},
      {"only FIFOs and links to nothing", Entry::Fifo, Entry::Dangling, Entry::Fifo, ""},
  };
  // A FIFO without a writer blocks an open that waits: the test would hang.
  ::alarm(20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const testing::ScratchDirectory scratch;
    const fs::path outside = scratch.path() / "outside";
    std::vector<std::string> directories;
    for (const char* name : {"first", "second", "third"}) {
      fs::create_directory(scratch.path() / name);
      directories.push_back((scratch.path() / name).string());
    }
    fs::create_directory(outside);
    write_text(outside / "target", "target");
    make(scratch.path() / "first", c.first, outside);
    make(scratch.path() / "second", c.second, outside);
    make(scratch.path() / "third", c.third, outside);
    const std::set<std::string> before = everything_in(scratch.path());

    std::string path = "unchanged";
    const int fd = open_data_file("SOLVE.BIN", directories, &path);
    EXPECT_EQ(find_data_file("SOLVE.BIN", directories), path);
    if (c.found[0] == '\0') {
      EXPECT_EQ(fd, -1);
      EXPECT_EQ(path, "");
    } else {
      ASSERT_GE(fd, 0);
      EXPECT_EQ(::fcntl(fd, F_GETFL) & O_ACCMODE, O_RDONLY) << "opened for writing";
      struct stat status {};
      ASSERT_EQ(::fstat(fd, &status), 0);
      EXPECT_TRUE(S_ISREG(status.st_mode));
      EXPECT_EQ(read_all(fd), c.found);
      ::close(fd);
    }
    EXPECT_EQ(everything_in(scratch.path()), before) << "something was created";
  }
  ::alarm(0);
}

TEST(DataFiles, TheCurrentDirectoryThenTheExecutablesThenTheInstalledOne) {
  const testing::ScratchDirectory scratch;
  const std::vector<std::string> directories = data_directories();
  ASSERT_FALSE(directories.empty());
  EXPECT_EQ(fs::path(directories.front()), fs::current_path());
  ASSERT_GE(directories.size(), 2u);
  EXPECT_EQ(fs::path(directories[1]), fs::read_symlink("/proc/self/exe").parent_path());
  if (!installed_data_directory().empty()) {
    EXPECT_EQ(directories.back(), installed_data_directory());
  }
  EXPECT_EQ(std::set<std::string>(directories.begin(), directories.end()).size(), directories.size())
      << "a directory is looked in twice";
}

TEST(DataFiles, NamesFoundNowhereAreNotedOnceAndNamedInTheNote) {
  const testing::ScratchDirectory scratch;
  const std::vector<std::string> here = {scratch.path().string()};
  write_text(scratch.path() / "HERE.BIN", "x");
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(open_data_file("GONE1.BIN", here), -1);
    EXPECT_EQ(open_data_file("GONE2.PSL", here), -1);
    const int fd = open_data_file("HERE.BIN", here);
    EXPECT_GE(fd, 0);
    ::close(fd);
  }
  const std::vector<std::string> missing = missing_data_files();
  EXPECT_EQ(std::count(missing.begin(), missing.end(), "GONE1.BIN"), 1);
  EXPECT_EQ(std::count(missing.begin(), missing.end(), "GONE2.PSL"), 1);
  EXPECT_EQ(std::count(missing.begin(), missing.end(), "HERE.BIN"), 0);
  const std::string note = missing_data_files_note();
  EXPECT_NE(note.find("GONE1.BIN, GONE2.PSL"), std::string::npos) << note;
  EXPECT_NE(note.find(scratch.path().string()), std::string::npos) << note;
  EXPECT_EQ(note.back(), '\n');
}

}  // namespace
}  // namespace voltrix
