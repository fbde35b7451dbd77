// The data files: where the program looks for them and how it opens them.
//
// Each file is looked for by its bare name in the current directory, then in
// the directory of the executable, then in the installed data directory
// (share/voltrix under the install prefix). Only a regular file counts, a
// symbolic link to one included; anything else there (a directory, a FIFO, a
// device, a dangling link) counts as not there. The program only ever reads
// its data: a file is opened read-only and without blocking, and nothing is
// ever created. Names found nowhere are noted for the message the program
// gives when it ends. Reading the contents lives in screen_files.h, the
// --files table in biosutil.h.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace voltrix {

// The five data files, in the order start-up loads them.
inline constexpr std::array<std::string_view, 5> kDataFileNames = {"SOLVE.BIN", "VOLTRIX.BIN", "RCSOLVE.BIN",
                                                                   "VOLTRIX.PSL", "DCHELP.PSL"};

// The installed data directory the program was built for ("" when none).
std::string installed_data_directory();

// The directories searched, in order and without repeats: the current
// directory, the executable's directory, the installed data directory. Each
// is an absolute path where it can be found out; none is checked here.
std::vector<std::string> data_directories();

// The path of the first regular file `name` in `directories`, or "" when
// there is none. Opens nothing.
std::string find_data_file(std::string_view name, const std::vector<std::string>& directories);

// Opens the first regular file `name` in `directories` for reading, without
// blocking and without ever creating a file. Returns the descriptor (the
// caller closes it) and puts its path into `*path`; -1 and "" when it is found
// nowhere, and then the name is noted as missing.
int open_data_file(std::string_view name, const std::vector<std::string>& directories, std::string* path = nullptr);

// The names open_data_file found nowhere so far, each once, in the order
// they were looked for.
std::vector<std::string> missing_data_files();

// The message for the user about the missing files (which ones, where they
// were looked for), lines ending in a line feed; "" when none is missing.
std::string missing_data_files_note();

}  // namespace voltrix
