// Finding and opening the data files.
#include "console/data_files.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "console/machine.h"

namespace voltrix {
namespace {

std::span<const BuiltInDataFile> g_built_in;

// Noted in the installed machine; a tool reading files without one notes nothing.
void note_missing(std::string_view name) {
  Machine* const m = installed_machine();
  if (m == nullptr) return;
  std::vector<std::string>& missing = m->missing_data_files;
  if (std::find(missing.begin(), missing.end(), name) == missing.end()) missing.emplace_back(name);
}

std::string current_directory() {
  char buffer[PATH_MAX];
  return ::getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string(".");
}

// The directory of the executable, links resolved (the kernel gives the real path).
std::string executable_directory() {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return "";
  const std::string path(buffer, static_cast<std::size_t>(n));
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string joined(const std::string& directory, std::string_view name) {
  std::string path = directory;
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

// Why a file could not be looked at or opened, in the words --files uses.
std::string reason_of(int error) {
  if (error == EACCES || error == EPERM) return "no permission";
  std::string text = std::strerror(error);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

// Tries `path`: the descriptor of the regular file there, opened read-only
// and never waiting (a FIFO or a device would); -1 with `*reason` set when
// something is there but cannot be taken, -1 with `*reason` empty when
// nothing is. Looked at before it is opened, so that no device is ever opened
// at all (opening some has effects of its own).
int open_regular_file(const std::string& path, std::string* reason) {
  reason->clear();
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) *reason = reason_of(errno);
    return -1;
  }
  if (::stat(path.c_str(), &status) != 0) {
    *reason = errno == ENOENT ? "a link to nothing" : reason_of(errno);
    return -1;
  }
  if (!S_ISREG(status.st_mode)) {
    *reason = "not a regular file";
    return -1;
  }
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    *reason = reason_of(errno);
    return -1;
  }
  // What was opened is what counts: the name may have changed since the look.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    *reason = "not a regular file";
    return -1;
  }
  return fd;
}

}  // namespace

void use_built_in_data_files(std::span<const BuiltInDataFile> files) { g_built_in = files; }

bool has_built_in_data_files() { return !g_built_in.empty(); }

std::string installed_data_directory() {
  const std::string bin = executable_directory();
  if (bin.empty()) return "";
  return (std::filesystem::path(bin).parent_path() / "share" / "voltrix").string();
}

std::vector<std::string> data_directories() {
  std::vector<std::string> directories;
  for (std::string directory : {current_directory(), executable_directory(), installed_data_directory()}) {
    if (directory.empty()) continue;
    if (std::find(directories.begin(), directories.end(), directory) == directories.end()) {
      directories.push_back(std::move(directory));
    }
  }
  return directories;
}

DataFile::~DataFile() {
  if (fd_ >= 0) ::close(fd_);
}

DataFile::DataFile(DataFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      path_(std::move(other.path_)),
      built_in_(other.built_in_),
      bytes_(other.bytes_),
      passed_over_(std::move(other.passed_over_)) {}

DataFile& DataFile::operator=(DataFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
    built_in_ = other.built_in_;
    bytes_ = other.bytes_;
    passed_over_ = std::move(other.passed_over_);
  }
  return *this;
}

DataFile find_data_file(std::string_view name, const std::vector<std::string>& directories,
                        const DataFileCheck& check) {
  DataFile file;
  for (const std::string& directory : directories) {
    const std::string candidate = joined(directory, name);
    std::string reason;
    int fd = open_regular_file(candidate, &reason);
    if (fd >= 0 && check) {
      reason = check(name, fd);
      if (!reason.empty()) {
        ::close(fd);
        fd = -1;
      }
    }
    if (fd >= 0) {
      file.fd_ = fd;
      file.path_ = candidate;
      return file;
    }
    if (!reason.empty()) file.passed_over_.push_back({candidate, std::move(reason)});
  }
  const auto built_in = std::find_if(g_built_in.begin(), g_built_in.end(),
                                     [&](const BuiltInDataFile& f) { return f.name == name; });
  if (built_in != g_built_in.end()) {
    file.built_in_ = true;
    file.bytes_ = built_in->bytes;
  }
  return file;
}

DataFile open_data_file(std::string_view name, const std::vector<std::string>& directories,
                        const DataFileCheck& check) {
  DataFile file = find_data_file(name, directories, check);
  if (!file.found()) note_missing(name);
  return file;
}

std::vector<std::string> missing_data_files() {
  const Machine* const m = installed_machine();
  return m != nullptr ? m->missing_data_files : std::vector<std::string>{};
}

std::string missing_data_files_note() {
  const std::vector<std::string> missing = missing_data_files();
  if (missing.empty()) return "";
  std::string names;
  for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
  std::string places;
  for (const std::string& directory : data_directories()) places += (places.empty() ? "" : ", ") + directory;
  return "voltrix: data file" + std::string(missing.size() > 1 ? "s" : "") + " not found: " + names +
         " (their screens stayed blank)\n" + "voltrix: looked in " + places + "; voltrix --files lists them\n";
}

}  // namespace voltrix
