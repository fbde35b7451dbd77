// The scratch working directory of the tests.
#include "support/scratch_directory.h"

#include <stdlib.h>

#include <stdexcept>

namespace voltrix::testing {

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory() : previous_(fs::current_path()) {
  // mkdtemp writes the name it chose over the six X's in place, so the pattern has to be a
  // writable string, not a literal.
  std::string pattern = (fs::temp_directory_path() / "voltrix-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch directory");
  path_ = pattern;
  fs::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  // The old directory comes back before the scratch one is removed. The error_code forms keep a
  // failure from throwing out of the destructor.
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}

void ScratchDirectory::copy_data_files() const {
  for (const char* name : {"SOLVE.BIN", "VOLTRIX.BIN", "RCSOLVE.BIN", "VOLTRIX.PSL", "DCHELP.PSL"}) {
    const fs::path built = fs::path(VOLTRIX_BINARY_DIR) / name;
    if (fs::exists(built)) fs::copy_file(built, path_ / name, fs::copy_options::overwrite_existing);
  }
}

}  // namespace voltrix::testing
