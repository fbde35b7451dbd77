// Voltrix: the program's entry point on a real terminal.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "app/program.h"
#include "console/biosutil.h"
#include "console/data_files.h"
#include "console/machine.h"
#include "console/terminal/terminal_platform.h"
#include "console/terminal/terminal_session.h"

namespace {

constexpr const char* kUsage = "Usage: voltrix [--help | --version | --files]\n";

void print_help() {
  std::fputs(kUsage, stdout);
  std::fputs("Voltrix solves series, parallel and series-parallel resistor circuits and RC and L/R "
             "time constants in an 80x25 colour text screen.\n",
             stdout);
}

// What an option that only writes to standard output ends with: `status`, or
// 1 with a message when the output could not be written (a full disk ...).
int finish_output(int status) {
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0 && std::fclose(stdout) == 0) return status;
  // errno still tells why the write failed, whichever of the three found it.
  std::fprintf(stderr, "voltrix: cannot write the output: %s\n", errno != 0 ? std::strerror(errno) : "write error");
  return 1;
}

// --files: where each data file was found, and what it is; status 1 when one
// is found nowhere.
int list_files() {
  const std::vector<std::string> directories = voltrix::data_directories();
  const std::vector<voltrix::DataFileEntry> entries = voltrix::list_data_files(directories);
  std::fputs(voltrix::data_file_table(entries, directories).c_str(), stdout);
  const bool all_found =
      std::all_of(entries.begin(), entries.end(), [](const voltrix::DataFileEntry& e) { return !e.path.empty(); });
  return all_found ? 0 : 1;
}

// After the terminal is given back: which data files were found nowhere.
void report_missing_files() { std::fputs(voltrix::missing_data_files_note().c_str(), stderr); }

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
      print_help();
      return finish_output(0);
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
      std::printf("voltrix %s\n", VOLTRIX_VERSION);
      return finish_output(0);
    }
    if (argc == 2 && std::strcmp(argv[1], "--files") == 0) return finish_output(list_files());
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs("voltrix: standard input and output must be a terminal\n", stderr);
    return 2;
  }

  int signal_number = 0;
  try {
    voltrix::TerminalPlatform platform;
    voltrix::Machine machine(platform);
    try {
      voltrix::run_program();
    } catch (const voltrix::ProgramInterrupted& interrupted) {
      // Ctrl+C or a signal leaves the way the program's own exit does.
      voltrix::close_program();
      platform.present(machine.screen, machine.cursor);
      signal_number = interrupted.signal_number();
    }
  } catch (const std::exception& error) {
    voltrix::terminal_session::restore_terminal();
    std::fprintf(stderr, "voltrix: %s\n", error.what());
    report_missing_files();
    return 1;
  }
  // The platform has given the terminal back; a signal ends us as it would have.
  report_missing_files();
  if (signal_number != 0) voltrix::terminal_session::die_by_signal(signal_number);
  return 0;
}
