// A fresh empty directory that is the working directory for as long as the
// object lives: the program opens its data files by bare name, so tests that
// load or leave files run inside one.
#pragma once

#include <filesystem>
#include <string>

namespace voltrix::testing {

class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Copies the data files of the build (SOLVE.BIN ... DCHELP.PSL) in.
  void copy_data_files() const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace voltrix::testing
