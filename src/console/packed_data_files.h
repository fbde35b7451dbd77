// The five data files as this build packed them, compiled into the program.
//
// The definition is generated at build time from the build's own packed files
// (tools/embed_data_files.cmake) into the library voltrix_packed_data, which
// only the program and the tests that check it link: the packer, which makes
// those files, cannot hold them. The program hands them to
// use_built_in_data_files (data_files.h) as the last place to look.
#pragma once

#include <span>

#include "console/data_files.h"

namespace voltrix {

// The five files in the order of kDataFileNames; they live as long as the program.
std::span<const BuiltInDataFile> packed_data_files();

}  // namespace voltrix
