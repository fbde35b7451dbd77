// BIOSUTIL: drive types from the file system's type and the block device's
// word, and the --files table of the data files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/biosutil.h"
#include "support/scratch_directory.h"

namespace voltrix {
namespace {

namespace fs = std::filesystem;

// The decision takes plain values, a file system's magic number and the device's word, so each row
// runs without mounting anything.
TEST(DriveType, FromTheFileSystemTypeAndTheDevice) {
  struct Case {
    const char* name;
    long magic;
    // Three answers are possible: yes, no, and nullopt when the device gives none. The ext4 rows
    // show that only a plain yes makes the drive removable; no and nullopt both give a fixed disk.
    std::optional<bool> removable;
    DriveType type;
  };
  // In the CD, network and memory rows the device says nothing, so the type must settle the answer
  // alone.
  const Case cases[] = {
      {"ext4 on a fixed disk", 0xEF53, false, DriveType::FixedDisk},
      {"ext4 on a USB stick", 0xEF53, true, DriveType::Removable},
      {"ext4, device unknown", 0xEF53, std::nullopt, DriveType::FixedDisk},
      {"FAT on a card", 0x4D44, true, DriveType::Removable},
      {"XFS", 0x58465342, false, DriveType::FixedDisk},
      {"Btrfs, no device number", 0x9123683E, std::nullopt, DriveType::FixedDisk},
      {"overlay", 0x794C7630, std::nullopt, DriveType::FixedDisk},
      {"a CD", 0x9660, std::nullopt, DriveType::Removable},
      {"NFS", 0x6969, std::nullopt, DriveType::Network},
      {"CIFS", 0xFF534D42L, std::nullopt, DriveType::Network},
      {"9P", 0x01021997, std::nullopt, DriveType::Network},
      {"tmpfs", 0x01021994, std::nullopt, DriveType::Memory},
      {"ramfs", 0x858458F6L, std::nullopt, DriveType::Memory},
      {"procfs", 0x9FA0, std::nullopt, DriveType::Other},
      {"FUSE (could be anything)", 0x65735546, std::nullopt, DriveType::Other},
  };
  for (const Case& c : cases) EXPECT_EQ(drive_type(c.magic, c.removable), c.type) << c.name;
  EXPECT_EQ(drive_type_name(DriveType::FixedDisk), "fixed disk");
  EXPECT_EQ(drive_type_name(DriveType::Removable), "removable");
  EXPECT_EQ(drive_type_name(DriveType::Network), "network");
  EXPECT_EQ(drive_type_name(DriveType::Memory), "memory");
  EXPECT_EQ(drive_type_name(DriveType::Other), "other");
}

// The mount point of the file system `path` lies on and its type, from
// /proc/mounts (the longest mount point that is a prefix of the path).
std::string mount_type(const std::string& path) {
  // If the table cannot be opened, the loop never runs and the result is "", which matches none of
  // the types the callers compare with.
  std::ifstream mounts("/proc/mounts");
  std::string line, best_point, best_type;
  while (std::getline(mounts, line)) {
    std::istringstream words(line);
    std::string device, point, type;
    words >> device >> point >> type;
    // The added slash keeps the match to whole path components: "/data" holds "/data/x" but not
    // "/data2/x". The root already ends in a slash, and "//" would match no ordinary path.
    const bool under = path == point || path.rfind(point == "/" ? "/" : point + "/", 0) == 0;
    // With >= a later line wins over an earlier one for the same mount point, as the file system
    // mounted last hides the one beneath it.
    if (under && point.size() >= best_point.size()) best_point = point, best_type = type;
  }
  return best_type;
}

TEST(DriveType, OfFilesOnThisMachine) {
  EXPECT_EQ(drive_type_of("/proc/self/status"), DriveType::Other);
  // A path that does not exist yields Other, not an error.
  EXPECT_EQ(drive_type_of("/no/such/file"), DriveType::Other);
  // What is mounted here depends on the machine, so the check applies only where the table says
  // tmpfs.
  if (mount_type("/dev/shm") == "tmpfs") {
    EXPECT_EQ(drive_type_of("/dev/shm"), DriveType::Memory);
  }
  const testing::ScratchDirectory scratch;
  // Mount points are compared as text, so links in the path must be resolved first or the wrong
  // mount could match.
  const std::string type = mount_type(fs::canonical(scratch.path()).string());
  if (type == "ext4" || type == "xfs" || type == "btrfs") {
    const DriveType here = drive_type_of(scratch.path().string());
    // Either answer passes, because the machine running the test may keep its scratch directory on
    // a removable device.
    EXPECT_TRUE(here == DriveType::FixedDisk || here == DriveType::Removable);
  }
}

TEST(DataFileTable, OneAlignedLinePerFileFoundOrNotThenWhatWasPassedOver) {
  // An entry with no path is "not found" unless built_in is set. A built-in copy keeps its size,
  // 4000 here, while a missing file's 0 is printed as "-".
  const std::vector<DataFileEntry> entries = {
      {"SOLVE.BIN", "/data/SOLVE.BIN", false, 4000, "2024-03-05 10:00:00", "-rw-r--r--", DriveType::FixedDisk,
       {{"/home/user/SOLVE.BIN", "no permission"}}},
      {"DCHELP.PSL", "", false, 0, "", "", DriveType::Other, {}},
      {"VOLTRIX.PSL", "/mnt/VOLTRIX.PSL", false, 25735, "2024-03-06 09:30:59", "-r--------", DriveType::Network, {}},
      {"RCSOLVE.BIN", "", true, 4000, "", "", DriveType::Other,
       {{"/home/user/RCSOLVE.BIN", "not a regular file"}, {"/data/RCSOLVE.BIN", "a link to nothing"}}},
  };
  // Columns are as wide as their longest cell plus a gap of two spaces: 25735 makes the size
  // column five wide, so 4000 gets one space of padding on its left.
  EXPECT_EQ(data_file_table(entries, {"/home/user", "/data"}, true),
            "Data files, looked for in this order:\n"
            "  /home/user\n"
            "  /data\n"
            "  the program's own copies\n"
            "\n"
            "file          size  modified             permissions  storage     found in\n"
            "SOLVE.BIN     4000  2024-03-05 10:00:00  -rw-r--r--   fixed disk  /data/SOLVE.BIN\n"
            "DCHELP.PSL       -  -                    -            -           not found\n"
            "VOLTRIX.PSL  25735  2024-03-06 09:30:59  -r--------   network     /mnt/VOLTRIX.PSL\n"
            "RCSOLVE.BIN   4000  -                    -            -           built in\n"
            "\n"
            "Passed over:\n"
            "  /home/user/SOLVE.BIN: no permission\n"
            "  /home/user/RCSOLVE.BIN: not a regular file\n"
            "  /data/RCSOLVE.BIN: a link to nothing\n");
  // Without entries the columns shrink to their headings, and the "Passed over" section goes. The
  // false drops the line about the program's own copies.
  EXPECT_EQ(data_file_table({}, {"/here"}, false), "Data files, looked for in this order:\n  /here\n\n"
                                                    "file  size  modified  permissions  storage  found in\n");
}

TEST(DataFileTable, ListsTheFilesAsOpenedWithTheirSizeTimeAndPermissions) {
  const testing::ScratchDirectory scratch;
  // A directory by a data file's name is there but not a file: passed over.
  fs::create_directory(scratch.path() / "SOLVE.BIN");
  // Static storage lets the constexpr table below refer to these bytes.
  static constexpr unsigned char kBytes[] = {1, 2, 3};
  constexpr BuiltInDataFile kBuiltIn[] = {{"SOLVE.BIN", kBytes}, {"DCHELP.PSL", kBytes}};
  use_built_in_data_files(kBuiltIn);
  // The temporary stream closes at the end of this statement, so the five bytes are written before
  // the time is set; a later write would change it again.
  std::ofstream(scratch.path() / "VOLTRIX.BIN") << "12345";
  // Unlike the mode given at creation, chmod's is not cut by the umask, so the permissions are
  // exactly 0640.
  ASSERT_EQ(::chmod((scratch.path() / "VOLTRIX.BIN").c_str(), 0640), 0);
  // 2024-03-05 10:00:00 in local time.
  tm parts{};
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 mean March 2024. The -1 leaves it to
  // mktime to work out whether summer time applies.
  parts.tm_year = 124, parts.tm_mon = 2, parts.tm_mday = 5, parts.tm_hour = 10, parts.tm_isdst = -1;
  const timespec times[2] = {{std::mktime(&parts), 0}, {std::mktime(&parts), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (scratch.path() / "VOLTRIX.BIN").c_str(), times, 0), 0);

  const std::vector<DataFileEntry> entries = list_data_files({scratch.path().string()}, {});
  // Taken back before the checks, since a failing ASSERT leaves the test at once and the copies
  // would stay set for later tests.
  use_built_in_data_files({});
  // Names found nowhere are listed too: only three of the five have a file or a copy here.
  ASSERT_EQ(entries.size(), 5u);
  for (const DataFileEntry& entry : entries) {
    SCOPED_TRACE(entry.name);
    if (entry.name == "SOLVE.BIN") {
      ASSERT_EQ(entry.passed_over.size(), 1u);
      EXPECT_EQ(entry.passed_over[0].path, (scratch.path() / "SOLVE.BIN").string());
      EXPECT_EQ(entry.passed_over[0].reason, "not a regular file");
    } else {
      EXPECT_EQ(entry.passed_over.size(), 0u);
    }
    if (entry.name != "VOLTRIX.BIN") {
      EXPECT_EQ(entry.path, "");
      EXPECT_EQ(entry.built_in, entry.name == "SOLVE.BIN" || entry.name == "DCHELP.PSL");
      // The 3 is the length of kBytes.
      EXPECT_EQ(entry.size, entry.built_in ? 3 : 0);
      continue;
    }
    EXPECT_FALSE(entry.built_in);
    EXPECT_EQ(entry.path, (scratch.path() / "VOLTRIX.BIN").string());
    EXPECT_EQ(entry.size, 5);
    EXPECT_EQ(entry.permissions, "-rw-r-----");
    EXPECT_EQ(entry.modified, "2024-03-05 10:00:00");
  }
}

}  // namespace
}  // namespace voltrix
