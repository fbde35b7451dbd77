// The data files: where the program looks for them and how it opens them.
//
// Each file is looked for by its bare name in the current directory, then in
// the directory of the executable, then in the data directory of an installed
// program (../share/voltrix from the executable's real directory), and last
// among the files built into the program, where it has any (the program
// itself always has all five; a test may have none). A file counts only when
// it opens as a regular file, a symbolic link to one included; anything else
// there (a directory, a FIFO, a device, a dangling link, a file the user may
// not read) is passed over, and so is a file its reader would refuse (a
// screen image of the wrong size, a library whose screens do not unpack:
// a file by that name that is not one of ours), and why is kept for
// `voltrix --files`. The program
// only ever reads its data: a file is opened read-only and without blocking,
// and nothing is ever created. Names found nowhere are noted in the machine
// for the message the program gives when it ends. Reading the contents lives in
// screen_files.h, the --files table in biosutil.h.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace voltrix {

// The five data files, in the order start-up loads them.
inline constexpr std::array<std::string_view, 5> kDataFileNames = {"SOLVE.BIN", "VOLTRIX.BIN", "RCSOLVE.BIN",
                                                                   "VOLTRIX.PSL", "DCHELP.PSL"};

// A data file compiled into the program: its bare name and its bytes.
struct BuiltInDataFile {
  std::string_view name;
  std::span<const unsigned char> bytes;
};

// Makes `files` the last place every data file is taken from (none before the
// first call; an empty span takes them away again). The files must outlive
// every later search. Opens nothing.
void use_built_in_data_files(std::span<const BuiltInDataFile> files);

// True when use_built_in_data_files gave any.
bool has_built_in_data_files();

// The data directory of an installed program: share/voltrix beside the bin/
// that holds the executable, by its real path (symbolic links resolved); ""
// when the executable cannot be found out. Checks nothing on disk.
std::string installed_data_directory();

// The directories searched, in order and without repeats: the current
// directory, the executable's directory, the installed data directory. Each
// is an absolute path where it can be found out; none is checked here.
std::vector<std::string> data_directories();

// A place where a data file was there but not taken, and why: "not a regular
// file", "no permission", "a link to nothing", or what the system said.
struct PassedOver {
  std::string path;
  std::string reason;
};

// What the reader of the data file `name` says of a candidate open on `fd`:
// "" when it takes it, else why not, in the words --files shows ("100 bytes,
// where a screen image has 4000"). It reads at offsets (pread) and leaves the
// file's position where it was. Readers' checks live with the readers
// (screen_files.h); the program's, for all five files, in shell/resources.h.
using DataFileCheck = std::function<std::string(std::string_view name, int fd)>;

// Where a data file was taken from. Owns the descriptor it holds: moving
// hands it on, and it is closed when the object goes.
class DataFile {
 public:
  DataFile() = default;
  ~DataFile();
  DataFile(DataFile&& other) noexcept;
  DataFile& operator=(DataFile&& other) noexcept;
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  // Open read-only on the file taken from a directory, or -1.
  int fd() const { return fd_; }
  // That file's path; "" when it was not taken from a directory.
  const std::string& path() const { return path_; }
  // True when the program's own copy was taken (no descriptor then).
  bool built_in() const { return built_in_; }
  // The program's own copy, when built_in().
  std::span<const unsigned char> built_in_bytes() const { return bytes_; }
  // True when it was taken from anywhere at all.
  bool found() const { return fd_ >= 0 || built_in_; }
  // The places before the one taken (or all of them) that held something by
  // that name and were passed over, in search order.
  const std::vector<PassedOver>& passed_over() const { return passed_over_; }

 private:
  friend DataFile find_data_file(std::string_view name, const std::vector<std::string>& directories,
                                 const DataFileCheck& check);
  int fd_ = -1;
  std::string path_;
  bool built_in_ = false;
  std::span<const unsigned char> bytes_;
  std::vector<PassedOver> passed_over_;
};

// Looks for `name` in `directories`, then among the built-in files, opening
// each candidate read-only, without blocking and without ever creating a file;
// the first that opens as a regular file and that `check` (where given) takes
// is taken. The built-in copies are the program's own and are not checked.
// Notes nothing.
DataFile find_data_file(std::string_view name, const std::vector<std::string>& directories,
                        const DataFileCheck& check = {});

// find_data_file, and notes the name as missing in the installed machine when
// it was found nowhere (with no machine installed, nowhere).
DataFile open_data_file(std::string_view name, const std::vector<std::string>& directories,
                        const DataFileCheck& check = {});

// The names open_data_file found nowhere in the installed machine's life so
// far, each once, in the order they were looked for; none without a machine.
std::vector<std::string> missing_data_files();

// The message for the user about the missing files (which ones, where they
// were looked for), lines ending in a line feed; "" when none is missing.
std::string missing_data_files_note();

}  // namespace voltrix
