// Running a check as a user without root's rights: a file's permissions
// then stop the check as they stop a user (root may read and write any file).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace voltrix::testing {

// Runs `check` here, or for root in a child process that has given up root
// (to the user and group 65534, nobody); true when it held.
inline bool holds_without_root(const std::function<bool()>& check) {
  if (::geteuid() != 0) return check();
  const pid_t child = ::fork();
  if (child == 0) {
    const bool held = ::setgid(65534) == 0 && ::setuid(65534) == 0 && check();
    ::_exit(held ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace voltrix::testing
