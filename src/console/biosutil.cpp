// Drive types from statfs and sysfs, and the --files table.
#include "console/biosutil.h"

#include <limits.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "console/data_files.h"

namespace voltrix {
namespace {

// statfs f_type values (linux/magic.h and the file systems' own headers).
constexpr std::uint32_t kNetworkMagics[] = {
    0x6969,      // NFS
    0x517B,      // SMB
    0xFF534D42,  // CIFS
    0xFE534D42,  // SMB2
    0x73757245,  // Coda
    0x5346414F,  // AFS
    0x6B414653,  // kAFS
    0x00C36400,  // Ceph
    0x01021997,  // 9P
    0x0BD00BD0,  // Lustre
    0x01161970,  // GFS2
    0x7461636F,  // OCFS2
};
constexpr std::uint32_t kMemoryMagics[] = {
    0x01021994,  // tmpfs (also devtmpfs)
    0x858458F6,  // ramfs
    0x958458F6,  // hugetlbfs
};
constexpr std::uint32_t kOpticalMagics[] = {
    0x9660,      // ISO 9660
    0x15013346,  // UDF
};
constexpr std::uint32_t kDiskMagics[] = {
    0xEF53,      // ext2, ext3, ext4
    0x58465342,  // XFS
    0x9123683E,  // Btrfs
    0x4D44,      // FAT
    0x2011BAB0,  // exFAT
    0x5346544E,  // NTFS
    0xF2F52010,  // F2FS
    0x3153464A,  // JFS
    0x52654973,  // ReiserFS
    0x2FC12FC1,  // ZFS
    0x482B,      // HFS+
    0x73717368,  // SquashFS
    0x794C7630,  // overlay (its upper layer is on a disk)
    0xCA451A4E,  // bcachefs
    0x3434,      // NILFS
};

// Magic numbers are 32 bits, whatever the width of f_type.
template <std::size_t N>
bool among(const std::uint32_t (&magics)[N], long magic) {
  const auto value = static_cast<std::uint32_t>(magic);
  return std::find(std::begin(magics), std::end(magics), value) != std::end(magics);
}

// The sysfs directory of the block device `device`, resolved; "" when none.
std::string block_device_directory(dev_t device) {
  if (major(device) == 0) return "";  // no block device (tmpfs, overlay, Btrfs subvolumes ...)
  const std::string link = "/sys/dev/block/" + std::to_string(major(device)) + ":" + std::to_string(minor(device));
  char resolved[PATH_MAX];
  if (::realpath(link.c_str(), resolved) == nullptr) return "";
  return resolved;
}

// The removable flag of a disk; a partition has it on its disk, one level up.
std::optional<bool> removable_flag(const std::string& directory) {
  for (const std::string& file : {directory + "/removable", directory + "/../removable"}) {
    std::ifstream in(file);
    int flag = 0;
    if (in >> flag) return flag != 0;
  }
  return std::nullopt;
}

std::string permissions_text(mode_t mode) {
  std::string text = S_ISDIR(mode) ? "d" : "-";
  const char* letters = "rwxrwxrwx";
  for (int bit = 0; bit < 9; ++bit) text += (mode & (0400 >> bit)) ? letters[bit] : '-';
  return text;
}

std::string local_time_text(time_t seconds) {
  tm parts{};
  localtime_r(&seconds, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

}  // namespace

std::string_view drive_type_name(DriveType type) {
  switch (type) {
    case DriveType::FixedDisk: return "fixed disk";
    case DriveType::Removable: return "removable";
    case DriveType::Network: return "network";
    case DriveType::Memory: return "memory";
    case DriveType::Other: break;
  }
  return "other";
}

DriveType drive_type(long magic, std::optional<bool> removable_device) {
  if (among(kNetworkMagics, magic)) return DriveType::Network;
  if (among(kMemoryMagics, magic)) return DriveType::Memory;
  if (among(kOpticalMagics, magic)) return DriveType::Removable;
  if (!among(kDiskMagics, magic)) return DriveType::Other;
  return removable_device.value_or(false) ? DriveType::Removable : DriveType::FixedDisk;
}

DriveType drive_type_of(const std::string& path) {
  struct statfs file_system {};
  struct stat status {};
  if (::statfs(path.c_str(), &file_system) != 0 || ::stat(path.c_str(), &status) != 0) return DriveType::Other;
  const std::string device = block_device_directory(status.st_dev);
  // A disk made of memory (zram, the RAM disk) is memory whatever lies on it.
  if (device.find("/virtual/block/zram") != std::string::npos ||
      device.find("/virtual/block/ram") != std::string::npos) {
    return DriveType::Memory;
  }
  std::optional<bool> removable = device.empty() ? std::nullopt : removable_flag(device);
  // A disk on USB is one the user can take away, whatever its flag says.
  if (device.find("/usb") != std::string::npos) removable = true;
  return drive_type(static_cast<long>(file_system.f_type), removable);
}

std::vector<DataFileEntry> list_data_files(const std::vector<std::string>& directories,
                                           const DataFileCheck& check) {
  std::vector<DataFileEntry> entries;
  for (const std::string_view name : kDataFileNames) {
    const DataFile file = find_data_file(name, directories, check);
    DataFileEntry entry;
    entry.name = name;
    entry.passed_over = file.passed_over();
    struct stat status {};
    if (file.fd() >= 0 && ::fstat(file.fd(), &status) == 0) {
      entry.path = file.path();
      entry.size = static_cast<long long>(status.st_size);
      entry.modified = local_time_text(status.st_mtime);
      entry.permissions = permissions_text(status.st_mode);
      entry.drive = drive_type_of(entry.path);
    } else if (file.built_in()) {
      entry.built_in = true;
      entry.size = static_cast<long long>(file.built_in_bytes().size());
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string data_file_table(const std::vector<DataFileEntry>& entries, const std::vector<std::string>& directories,
                            bool built_in_last) {
  std::string text = "Data files, looked for in this order:\n";
  for (const std::string& directory : directories) text += "  " + directory + "\n";
  if (built_in_last) text += "  the program's own copies\n";
  text += "\n";
  // Columns: file, size, modified, permissions, storage, found in.
  std::vector<std::array<std::string, 6>> rows = {{"file", "size", "modified", "permissions", "storage", "found in"}};
  for (const DataFileEntry& entry : entries) {
    if (entry.built_in) {
      rows.push_back({entry.name, std::to_string(entry.size), "-", "-", "-", "built in"});
    } else if (entry.path.empty()) {
      rows.push_back({entry.name, "-", "-", "-", "-", "not found"});
    } else {
      rows.push_back({entry.name, std::to_string(entry.size), entry.modified, entry.permissions,
                      std::string(drive_type_name(entry.drive)), entry.path});
    }
  }
  std::array<std::size_t, 6> widths{};
  for (const auto& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  }
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      const std::size_t pad = widths[c] - row[c].size();
      if (c == 1) line += std::string(pad, ' ') + row[c];  // sizes right-aligned
      else if (c + 1 == row.size()) line += row[c];        // the path last, unpadded
      else line += row[c] + std::string(pad, ' ');
      if (c + 1 < row.size()) line += "  ";
    }
    text += line + "\n";
  }
  bool heading = false;
  for (const DataFileEntry& entry : entries) {
    for (const PassedOver& passed : entry.passed_over) {
      if (!heading) text += "\nPassed over:\n";
      heading = true;
      text += "  " + passed.path + ": " + passed.reason + "\n";
    }
  }
  return text;
}

}  // namespace voltrix
