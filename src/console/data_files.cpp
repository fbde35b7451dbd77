// Finding and opening the data files.
#include "console/data_files.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace voltrix {
namespace {

std::vector<std::string> g_missing;

void note_missing(std::string_view name) {
  if (std::find(g_missing.begin(), g_missing.end(), name) == g_missing.end()) g_missing.emplace_back(name);
}

std::string current_directory() {
  char buffer[PATH_MAX];
  return ::getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string(".");
}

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

// True when `path` names a regular file, following symbolic links.
bool is_regular_file(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Opens `path` read-only and never waiting (a FIFO or a device would); -1
// unless it is a regular file once open. Looked at before it is opened too, so
// that no device is ever opened at all (opening some has effects of its own).
int open_regular_file(const std::string& path) {
  if (!is_regular_file(path)) return -1;
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  // What was opened is what counts: the name may have changed since the look.
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::string installed_data_directory() {
#ifdef VOLTRIX_DATA_DIR
  return VOLTRIX_DATA_DIR;
#else
  return "";
#endif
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

std::string find_data_file(std::string_view name, const std::vector<std::string>& directories) {
  for (const std::string& directory : directories) {
    std::string path = joined(directory, name);
    if (is_regular_file(path)) return path;
  }
  return "";
}

int open_data_file(std::string_view name, const std::vector<std::string>& directories, std::string* path) {
  for (const std::string& directory : directories) {
    const std::string candidate = joined(directory, name);
    const int fd = open_regular_file(candidate);
    if (fd < 0) continue;
    if (path != nullptr) *path = candidate;
    return fd;
  }
  if (path != nullptr) path->clear();
  note_missing(name);
  return -1;
}

std::vector<std::string> missing_data_files() { return g_missing; }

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
