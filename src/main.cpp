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
#include "batch/solve_command.h"
#include "console/biosutil.h"
#include "console/data_files.h"
#include "console/machine.h"
#include "console/packed_data_files.h"
#include "terminal/sound_output.h"
#include "terminal/terminal_platform.h"
#include "terminal/terminal_session.h"

namespace {

constexpr const char* kUsage =
    "Usage: voltrix [-h | --help | -V | --version | --files]\n"
    "       voltrix solve PROBLEM [--json] OPTIONS VALUES  (voltrix solve --help)\n"
    "       voltrix solve [--json] - | --input FILE         (a problem a line)\n";

constexpr const char* kHelp =
    "Voltrix is a full-screen calculator for DC circuits: series, parallel and\n"
    "series-parallel resistor circuits, and RC and L/R time constants. It shows\n"
    "the circuit, takes values with engineering prefixes (4.7k, 500m, 2.2u) and\n"
    "lays out the results in scaled units, times in ps, ns, µs, ms, s, min and h\n"
    "(4.700 ms, 16.667 min, 27.778 h).\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "  --files        show where each data file was taken from, and exit\n"
    "  solve ...      solve one problem from the command line, without a terminal,\n"
    "                 or many, one a line (voltrix solve - or --input FILE);\n"
    "                 voltrix solve --help lists the problems and their options\n"
    "\n"
    "Keys:\n"
    "  1 2 3 4        choose in a menu; F1 shows the help page of a menu or picture\n"
    "  R L M E        after a solution: repeat, last menu, main menu, exit\n"
    "  W              after a solution: its worked solution (PgUp, PgDn and the\n"
    "                 arrows scroll it; Esc goes back to the solution)\n"
    "  in a field     Left, Right, Home, End, Ins, Del, Backspace, Ctrl+Left and\n"
    "                 Ctrl+Right (by words), Ctrl+D, Ctrl+T, Esc (empty), Enter;\n"
    "                 a value field holds 6 characters (12.65, 4.753k, 2.2µ), and a\n"
    "                 refusal says why on the bottom row until the next key\n"
    "  Esc            in an empty field, at a choice (V, I or Rx), at a count or\n"
    "                 on a problem's picture: back to the menu the problem is in\n"
    "  F1             in a field or after a solution: the problem's help page;\n"
    "                 any key goes back to the field or the solution as it was\n"
    "  Ctrl+L         redraw the screen\n"
    "  Ctrl+Z         suspend to the shell (fg goes on)\n"
    "  Ctrl+C         quit at once\n"
    "\n"
    "To quit, choose Return to System in the main menu, E after a solution, or\n"
    "press Ctrl+C. A paste into a field types its first line; elsewhere a paste is\n"
    "ignored.\n"
    "\n"
    "The terminal must be at least 80 columns by 25 rows: a smaller one is asked\n"
    "to grow, and shows a notice until it is large enough; in a larger one the\n"
    "screen stands centred. Voltrix draws in UTF-8; where the locale is not UTF-8\n"
    "it uses C.UTF-8.\n"
    "\n"
    "Environment:\n"
    "  NO_COLOR       when set and not empty, the monochrome look\n"
    "  VOLTRIX_SOUND  where the tunes go: alsa (the default: the default ALSA\n"
    "                 device, or the terminal bell where none opens), bell (the\n"
    "                 terminal bell; over ssh, ALSA would play on the remote\n"
    "                 machine), or off\n"
    "\n"
    "Data files: SOLVE.BIN, VOLTRIX.BIN, RCSOLVE.BIN, VOLTRIX.PSL and DCHELP.PSL,\n"
    "looked for in the current directory, then beside the program, then in\n"
    "../share/voltrix from the program's directory; what none holds is taken\n"
    "from the program's own copy. voltrix --files shows where each was taken\n"
    "from, and what was passed over and why.\n"
    "\n"
    "More in voltrix(1).\n";

// What an option that only writes to standard output ends with: `status`, or
// 1 with a message when the output could not be written (a full disk ...).
int finish_output(int status) {
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0 && std::fclose(stdout) == 0) return status;
  // errno still tells why the write failed, whichever of the three found it.
  std::fprintf(stderr, "voltrix: cannot write the output: %s\n", errno != 0 ? std::strerror(errno) : "write error");
  return 1;
}

// --files: where each data file was taken from, and what it is; status 1 when
// one is found nowhere.
int list_files() {
  const std::vector<std::string> directories = voltrix::data_directories();
  const std::vector<voltrix::DataFileEntry> entries = voltrix::list_data_files(directories);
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
  if (argc > 1 && std::strcmp(argv[1], "solve") == 0) {  // the batch front end: no terminal
    voltrix::DescriptorBuffer output(STDOUT_FILENO);
    std::ostream out(&output);
    return voltrix::solve_command({argv + 2, argv + argc}, out, std::cerr);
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
  // The platform has given the terminal back; a signal ends us as it would have.
  report_missing_files(missing_note);
  if (signal_number != 0) voltrix::terminal_session::die_by_signal(signal_number);
  return 0;
}
