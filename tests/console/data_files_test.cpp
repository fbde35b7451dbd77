// Where the data files are looked for and how they are opened: the order of
// the directories, what counts as a file (a regular file that opens, through a
// link too) and what is passed over and why (a FIFO, a device, a directory, a
// dangling link, a file the user may not read), the built-in copies last,
// always read-only, never blocking, never creating anything.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <set>
#include <string>
#include <vector>

#include "console/data_files.h"
#include "console/packed_data_files.h"
#include "support/scratch_directory.h"
#include "support/unprivileged.h"
#include "support/scripted_machine.h"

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

// Built-in copies for the tests: only SOLVE.BIN has one.
constexpr unsigned char kBuiltInSolve[] = {'b', 'u', 'i', 'l', 't'};
constexpr BuiltInDataFile kTestBuiltIns[] = {{"SOLVE.BIN", kBuiltInSolve}};

// Gives the built-in copies for as long as it lives, and takes them away again.
class BuiltInCopies {
 public:
  explicit BuiltInCopies(std::span<const BuiltInDataFile> files) { use_built_in_data_files(files); }
  ~BuiltInCopies() { use_built_in_data_files({}); }
  BuiltInCopies(const BuiltInCopies&) = delete;
  BuiltInCopies& operator=(const BuiltInCopies&) = delete;
};

// The contents of what was taken: the file's, or the built-in copy's.
std::string contents(const DataFile& file) {
  if (file.built_in()) return std::string(file.built_in_bytes().begin(), file.built_in_bytes().end());
  return read_all(file.fd());
}

// The reasons of the places passed over, one for each of first, second, third
// ("" where nothing was passed over).
std::vector<std::string> reasons(const DataFile& file, const std::vector<std::string>& directories) {
  std::vector<std::string> found(directories.size());
  for (const PassedOver& passed : file.passed_over()) {
    for (std::size_t d = 0; d < directories.size(); ++d) {
      if (passed.path == directories[d] + "/SOLVE.BIN") found[d] = passed.reason;
    }
  }
  return found;
}

TEST(DataFiles, TheFirstRegularFileInSearchOrderCountsAndNothingIsCreated) {
  constexpr const char* kNotRegular = "not a regular file";
  struct Case {
    const char* name;
    Entry first, second, third;
    bool built_in;      // whether the built-in copies are given
    const char* found;  // what the file taken reads: its directory's name, "target", "built", or "" for none
    std::vector<std::string> passed_over;  // the reason at first, second, third
  };
  const Case cases[] = {
      {"found nowhere", Entry::None, Entry::None, Entry::None, false, "", {"", "", ""}},
      {"the current directory first", Entry::File, Entry::File, Entry::File, true, "first", {"", "", ""}},
      {"beside the executable next", Entry::None, Entry::File, Entry::File, true, "second", {"", "", ""}},
      {"the installed directory then", Entry::None, Entry::None, Entry::File, true, "third", {"", "", ""}},
      {"the built-in copy last", Entry::None, Entry::None, Entry::None, true, "built", {"", "", ""}},
      {"a FIFO is passed over", Entry::Fifo, Entry::File, Entry::None, false, "second", {kNotRegular, "", ""}},
      {"a directory is passed over", Entry::Directory, Entry::None, Entry::File, false, "third",
       {kNotRegular, "", ""}},
      {"a dangling link is passed over", Entry::Dangling, Entry::None, Entry::None, false, "",
       {"a link to nothing", "", ""}},
      {"a link to a device is passed over", Entry::LinkToDevice, Entry::File, Entry::None, false, "second",
       {kNotRegular, "", ""}},
      {"a link to a file is followed", Entry::LinkToFile, Entry::File, Entry::None, false, "target", {"", "", ""}},
      {"only things passed over, then the built-in copy", Entry::Fifo, Entry::Dangling, Entry::Directory, true,
       "built", {kNotRegular, "a link to nothing", kNotRegular}},
  };
  // A FIFO without a writer blocks an open that waits: the test would hang.
  ::alarm(20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const testing::ScratchDirectory scratch;
    const BuiltInCopies built_in(c.built_in ? std::span<const BuiltInDataFile>(kTestBuiltIns)
                                            : std::span<const BuiltInDataFile>());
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

    const DataFile file = find_data_file("SOLVE.BIN", directories);
    EXPECT_EQ(reasons(file, directories), c.passed_over);
    EXPECT_EQ(file.passed_over().size(), static_cast<std::size_t>(std::count_if(
                                             c.passed_over.begin(), c.passed_over.end(),
                                             [](const std::string& r) { return !r.empty(); })));
    if (c.found[0] == '\0') {
      EXPECT_FALSE(file.found());
      EXPECT_EQ(file.fd(), -1);
      EXPECT_EQ(file.path(), "");
    } else if (std::string(c.found) == "built") {
      EXPECT_TRUE(file.built_in());
      EXPECT_EQ(file.fd(), -1);
      EXPECT_EQ(file.path(), "");
      EXPECT_EQ(contents(file), "built");
    } else {
      ASSERT_GE(file.fd(), 0);
      EXPECT_FALSE(file.built_in());
      EXPECT_EQ(::fcntl(file.fd(), F_GETFL) & O_ACCMODE, O_RDONLY) << "opened for writing";
      struct stat status {};
      ASSERT_EQ(::fstat(file.fd(), &status), 0);
      EXPECT_TRUE(S_ISREG(status.st_mode));
      EXPECT_EQ(fs::path(file.path()).filename(), "SOLVE.BIN");
      EXPECT_EQ(contents(file), c.found);
    }
    EXPECT_EQ(everything_in(scratch.path()), before) << "something was created";
  }
  ::alarm(0);
}

TEST(DataFiles, AFileThatCannotBeOpenedIsPassedOverForNoPermission) {
  const testing::ScratchDirectory scratch;
  std::vector<std::string> directories;
  for (const char* name : {"first", "second"}) {
    fs::create_directory(scratch.path() / name);
    write_text(scratch.path() / name / "SOLVE.BIN", name);
    directories.push_back((scratch.path() / name).string());
  }
  fs::permissions(scratch.path() / "first" / "SOLVE.BIN", fs::perms::none);
  // The other user must reach the files.
  for (const fs::path& directory : {scratch.path(), scratch.path() / "first", scratch.path() / "second"}) {
    fs::permissions(directory, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
  }
  EXPECT_TRUE(testing::holds_without_root([&] {
    const DataFile file = find_data_file("SOLVE.BIN", directories);
    return file.fd() >= 0 && file.path() == directories[1] + "/SOLVE.BIN" && read_all(file.fd()) == "second" &&
           file.passed_over().size() == 1 && file.passed_over()[0].path == directories[0] + "/SOLVE.BIN" &&
           file.passed_over()[0].reason == "no permission";
  }));
}

// A file its reader refuses is passed over with the reader's reason, for the
// next directory, and in the end for the built-in copy, which is not checked.
TEST(DataFiles, AFileItsReaderRefusesIsPassedOverWithItsReason) {
  const testing::ScratchDirectory scratch;
  std::vector<std::string> directories;
  for (const char* name : {"first", "second", "third"}) {
    fs::create_directory(scratch.path() / name);
    write_text(scratch.path() / name / "SOLVE.BIN", name);
    directories.push_back((scratch.path() / name).string());
  }
  std::vector<std::string> asked;
  // Refuses every file but the third's, and reads it as a reader would, at an offset.
  const DataFileCheck check = [&](std::string_view name, int fd) -> std::string {
    asked.emplace_back(name);
    char first = 0;
    if (::pread(fd, &first, 1, 0) != 1) return "unreadable";
    return first == 't' ? "" : std::string("begins with ") + first;
  };
  const DataFile file = find_data_file("SOLVE.BIN", directories, check);
  EXPECT_EQ(file.path(), directories[2] + "/SOLVE.BIN");
  EXPECT_EQ(read_all(file.fd()), "third") << "the check moved the file's position";
  ASSERT_EQ(file.passed_over().size(), 2u);
  EXPECT_EQ(file.passed_over()[0].path, directories[0] + "/SOLVE.BIN");
  EXPECT_EQ(file.passed_over()[0].reason, "begins with f");
  EXPECT_EQ(file.passed_over()[1].reason, "begins with s");
  EXPECT_EQ(asked, (std::vector<std::string>(3, "SOLVE.BIN")));

  const BuiltInCopies copies(kTestBuiltIns);
  const DataFile built_in = find_data_file("SOLVE.BIN", {directories[0], directories[1]}, check);
  EXPECT_TRUE(built_in.built_in());
  EXPECT_EQ(contents(built_in), "built");
  EXPECT_EQ(built_in.passed_over().size(), 2u);
}

TEST(DataFiles, TheBuiltInCopiesAreTheBuildsPackedFiles) {
  const std::span<const BuiltInDataFile> packed = packed_data_files();
  ASSERT_EQ(packed.size(), kDataFileNames.size());
  for (std::size_t k = 0; k < packed.size(); ++k) {
    SCOPED_TRACE(kDataFileNames[k]);
    EXPECT_EQ(packed[k].name, kDataFileNames[k]);
    std::ifstream in(fs::path(VOLTRIX_BINARY_DIR) / kDataFileNames[k], std::ios::binary);
    const std::string built((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(std::string(packed[k].bytes.begin(), packed[k].bytes.end()), built);
  }
}

TEST(DataFiles, TheCurrentDirectoryThenTheExecutablesThenTheInstalledOne) {
  const testing::ScratchDirectory scratch;
  const std::vector<std::string> directories = data_directories();
  ASSERT_FALSE(directories.empty());
  EXPECT_EQ(fs::path(directories.front()), fs::current_path());
  ASSERT_EQ(directories.size(), 3u);
  const fs::path executable = fs::canonical("/proc/self/exe");
  EXPECT_EQ(fs::path(directories[1]), executable.parent_path());
  EXPECT_EQ(fs::path(directories[2]), executable.parent_path().parent_path() / "share" / "voltrix");
  EXPECT_EQ(directories[2], installed_data_directory());
  EXPECT_EQ(std::set<std::string>(directories.begin(), directories.end()).size(), directories.size())
      << "a directory is looked in twice";
}

TEST(DataFiles, NamesFoundNowhereAreNotedOnceAndNamedInTheNote) {
  testing::ScriptedMachine m;
  const testing::ScratchDirectory scratch;
  const std::vector<std::string> here = {scratch.path().string()};
  write_text(scratch.path() / "HERE.BIN", "x");
  constexpr BuiltInDataFile kBuiltIn[] = {{"BUILT.BIN", kBuiltInSolve}};
  const BuiltInCopies built_in(kBuiltIn);
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(open_data_file("BUILT.BIN", here).built_in());
    EXPECT_FALSE(open_data_file("GONE1.BIN", here).found());
    EXPECT_FALSE(open_data_file("GONE2.PSL", here).found());
    EXPECT_GE(open_data_file("HERE.BIN", here).fd(), 0);
  }
  const std::vector<std::string> missing = missing_data_files();
  EXPECT_EQ(std::count(missing.begin(), missing.end(), "GONE1.BIN"), 1);
  EXPECT_EQ(std::count(missing.begin(), missing.end(), "GONE2.PSL"), 1);
  EXPECT_EQ(std::count(missing.begin(), missing.end(), "HERE.BIN"), 0);
  EXPECT_EQ(std::count(missing.begin(), missing.end(), "BUILT.BIN"), 0);
  const std::string note = missing_data_files_note();
  EXPECT_NE(note.find("GONE1.BIN, GONE2.PSL"), std::string::npos) << note;
  EXPECT_NE(note.find(scratch.path().string()), std::string::npos) << note;
  EXPECT_EQ(note.back(), '\n');
}

// The notes belong to the machine that looked: the next one starts with none,
// and without a machine nothing is noted.
TEST(DataFiles, NotesOfMissingFilesGoWithTheirMachine) {
  const testing::ScratchDirectory scratch;
  const std::vector<std::string> here = {scratch.path().string()};
  {
    testing::ScriptedMachine m;
    EXPECT_FALSE(open_data_file("GONE1.BIN", here).found());
    EXPECT_EQ(missing_data_files(), (std::vector<std::string>{"GONE1.BIN"}));
  }
  EXPECT_TRUE(missing_data_files().empty());
  EXPECT_FALSE(open_data_file("GONE2.BIN", here).found());
  testing::ScriptedMachine m;
  EXPECT_TRUE(missing_data_files().empty());
  EXPECT_EQ(missing_data_files_note(), "");
}

}  // namespace
}  // namespace voltrix
