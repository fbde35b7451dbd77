// Voltrix: the program's entry point on a real terminal, and its command line.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/program.h"
#include "batch/descriptor_output.h"
#include "batch/practice_command.h"
#include "batch/solve_command.h"
#include "console/biosutil.h"
#include "console/data_files.h"
#include "console/machine.h"
#include "console/packed_data_files.h"
#include "shell/resources.h"
#include "terminal/sound_output.h"
#include "terminal/terminal_platform.h"
#include "terminal/terminal_session.h"

namespace {

constexpr const char* kUsage =
    "Usage: voltrix [-h | --help | -V | --version | --files]\n"
    "       voltrix solve PROBLEM [--json] [--explain] OPTIONS VALUES\n"
    "       voltrix solve [--json] [--explain] - | --input FILE\n"
    "       voltrix practice KIND [OPTIONS] | --mark [NAME QUANTITY=ANSWER...]\n";

// The short help: the options and the keys in a few lines. The manual page
// (doc/voltrix.1) is the one full reference.
constexpr const char* kHelp =
    "A full-screen calculator for DC circuits and RC and L/R time constants, in a\n"
    "terminal of at least 80 columns by 24 rows, drawn in UTF-8.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "  --files        show where each data file was taken from, and exit\n"
    "  solve ...      solve problems without a terminal (voltrix solve --help)\n"
    "  practice ...   a worksheet and its key, or marks (voltrix practice --help)\n"
    "\n"
    "Keys:\n"
    "  1 2 3 4        choose in a menu; F1 shows the help page of any screen\n"
    "  R L M E W      after a solution: repeat, last menu, main menu, exit, working\n"
    "  Enter, Esc     accept a field; empty it, and when empty go back to the menu\n"
    "  Ctrl+L Ctrl+Z  redraw the screen; suspend to the shell (fg goes on)\n"
    "  Ctrl+C         quit at once\n"
    "\n"
    "Environment: NO_COLOR (monochrome), VOLTRIX_SOUND (alsa, bell or off).\n"
    "See voltrix(1) for the keys, values, results and files in full.\n";

// The exit status after a typed Ctrl+C: 128 + SIGINT, as if the terminal
// had sent the signal (in raw mode it sends the key instead).
constexpr int kInterruptedStatus = 130;

// What an option that only writes to standard output ends with: `status`, or
// 1 with a message when the output could not be written (a full disk ...).
int finish_output(int status) {
  // The three tests run in order and stop at the first failure. The flush pushes out what is still
  // buffered, ferror catches an earlier write that failed even if this flush succeeds, and fclose
  // catches an error reported only at closing. Standard output is closed afterwards, so nothing
  // may be printed to it after this call.
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0 && std::fclose(stdout) == 0) return status;
  // errno still tells why the write failed, whichever of the three found it.
  std::fprintf(stderr, "voltrix: cannot write the output: %s\n", errno != 0 ? std::strerror(errno) : "write error");
  return 1;
}

// --files: where each data file was taken from, and what it is; status 1 when
// one is found nowhere.
int list_files() {
  const std::vector<std::string> directories = voltrix::data_directories();
  const std::vector<voltrix::DataFileEntry> entries = voltrix::list_data_files(directories, voltrix::data_file_refusal);
  std::fputs(voltrix::data_file_table(entries, directories, voltrix::has_built_in_data_files()).c_str(), stdout);
  const bool all_found = std::all_of(entries.begin(), entries.end(),
                                     [](const voltrix::DataFileEntry& e) { return e.built_in || !e.path.empty(); });
  return all_found ? 0 : 1;
}

// After the terminal is given back: which data files were found nowhere (the
// note taken from the machine before it went).
void report_missing_files(const std::string& note) { std::fputs(note.c_str(), stderr); }

}  // namespace

int main(int argc, char** argv) {
  // The program's own copies of its data: whatever no directory holds.
  voltrix::use_built_in_data_files(voltrix::packed_data_files());
  // The batch front ends write their standard output through a stream that
  // loses nothing (batch/descriptor_output.h).
  if (argc > 1 && std::strcmp(argv[1], "solve") == 0) {  // the batch front end: no terminal
    voltrix::DescriptorBuffer output(STDOUT_FILENO);
    std::ostream out(&output);
    return voltrix::solve_command({argv + 2, argv + argc}, out, std::cerr);
  }
  if (argc > 1 && std::strcmp(argv[1], "practice") == 0) {  // worksheets and marking: no terminal either
    voltrix::DescriptorBuffer output(STDOUT_FILENO);
    std::ostream out(&output);
    return voltrix::practice_command({argv + 2, argv + argc}, std::cin, out, std::cerr);
  }
  if (argc > 1) {
    const char* option = argv[1];
    if (argc == 2 && (std::strcmp(option, "--help") == 0 || std::strcmp(option, "-h") == 0)) {
      std::fputs(kUsage, stdout);
      std::fputs("\n", stdout);
      std::fputs(kHelp, stdout);
      return finish_output(0);
    }
    if (argc == 2 && (std::strcmp(option, "--version") == 0 || std::strcmp(option, "-V") == 0)) {
      std::printf("voltrix %s\n", VOLTRIX_VERSION);
      return finish_output(0);
    }
    if (argc == 2 && std::strcmp(option, "--files") == 0) return finish_output(list_files());
    std::fprintf(stderr, "voltrix: %s '%s'\n", argc == 2 ? "unknown option" : "too many arguments after", option);
    std::fputs(kUsage, stderr);
    return 2;
  }
  const auto sound = voltrix::sound_choice(std::getenv("VOLTRIX_SOUND"));
  if (!sound) {
    std::fputs("voltrix: VOLTRIX_SOUND must be alsa, bell or off\n", stderr);
    return 2;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs("voltrix: standard input and output must be a terminal\n", stderr);
    return 2;
  }

  int signal_number = 0;
  bool typed_interrupt = false;
  std::string missing_note;
  try {
    voltrix::TerminalPlatform platform(*sound);
    voltrix::Machine machine(platform);
    try {
      voltrix::run_program();
    } catch (const voltrix::ProgramInterrupted& interrupted) {
      // Ctrl+C or a signal leaves the way the program's own exit does.
      voltrix::close_program();
      platform.present(machine.screen, machine.cursor);
      signal_number = interrupted.signal_number();
      typed_interrupt = signal_number == 0;
    } catch (...) {
      missing_note = voltrix::missing_data_files_note();
      throw;
    }
    missing_note = voltrix::missing_data_files_note();
  } catch (const voltrix::TerminalUnusable& refused) {
    std::fprintf(stderr, "voltrix: %s\n", refused.what());
    return 2;
  } catch (const std::exception& error) {
    voltrix::terminal_session::restore_terminal();
    std::fprintf(stderr, "voltrix: %s\n", error.what());
    report_missing_files(missing_note);
    return 1;
  }
  // The platform has given the terminal back; a signal ends us as it would
  // have, and a typed Ctrl+C with the status of SIGINT, as shells expect.
  report_missing_files(missing_note);
  if (signal_number != 0) voltrix::terminal_session::die_by_signal(signal_number);
  return typed_interrupt ? kInterruptedStatus : 0;
}
