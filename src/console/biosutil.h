// BIOSUTIL: drive types and the listing of the data files, in today's form.
//
// The kind of storage a file lies on (fixed disk, removable, network, memory),
// told by the file system's type (statfs) and, for a disk, by what the kernel
// says of its block device (/sys/dev/block); and the table of `voltrix
// --files`: where each data file was found, its size, modification time,
// permissions and storage. Nothing else in the program calls it, and it needs
// no terminal. Where the files are looked for lives in data_files.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/data_files.h"

namespace voltrix {

enum class DriveType { FixedDisk, Removable, Network, Memory, Other };

// "fixed disk", "removable", "network", "memory" or "other".
std::string_view drive_type_name(DriveType type);

// The drive type of a file system of statfs type `magic`. `device` is what
// the block device under it says of itself: removable (true), fixed (false)
// or nothing (no block device, or none known). Changes nothing.
DriveType drive_type(long magic, std::optional<bool> removable_device);

// The drive type of the storage `path` lies on; Other when it cannot be told.
DriveType drive_type_of(const std::string& path);

// One line of the --files table.
struct DataFileEntry {
  std::string name;
  std::string path;       // the file opened; "" when built in or found nowhere
  bool built_in = false;  // taken from the program's own copy
  long long size = 0;
  std::string modified;     // "YYYY-MM-DD HH:MM:SS", local time
  std::string permissions;  // as ls shows them, "-rw-r--r--"
  DriveType drive = DriveType::Other;
  std::vector<PassedOver> passed_over;  // what was there before, and why not taken
};

// The five data files as the program would take them from `directories` and
// its own copies, with its readers' `check` (shell/resources.h:
// data_file_refusal): each is opened (and closed again), so a file is listed
// as found only when it could be read and its reader takes it. Size, time
// and permissions are those of the file opened.
std::vector<DataFileEntry> list_data_files(const std::vector<std::string>& directories,
                                           const DataFileCheck& check);

// The --files report: where the files are looked for (the directories, then
// "the program's own copies" when `built_in_last`), then one aligned line
// per file (name, size, modified, permissions, storage, where found, "built
// in" or "not found"), then each place passed over and why; each line ends in
// a line feed.
std::string data_file_table(const std::vector<DataFileEntry>& entries, const std::vector<std::string>& directories,
                            bool built_in_last);

}  // namespace voltrix
