// Voltrix: the program's entry point on a real terminal.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>

#include "app/program.h"
#include "batch/solve_command.h"
#include "console/machine.h"
#include "console/terminal/terminal_platform.h"
#include "console/terminal/terminal_session.h"

namespace {

constexpr const char* kUsage = "Usage: voltrix [--help | --version]\n";

void print_help() {
  std::fputs(kUsage, stdout);
  std::fputs("Voltrix solves series, parallel and series-parallel resistor circuits and RC and L/R "
             "time constants in an 80x25 colour text screen.\n",
             stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "solve") == 0) {  // the batch front end: no terminal
    return voltrix::solve_command({argv + 2, argv + argc}, std::cout, std::cerr);
  }
  if (argc > 1) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
      print_help();
      return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
      std::printf("voltrix %s\n", VOLTRIX_VERSION);
      return 0;
    }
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
    return 1;
  }
  // The platform has given the terminal back; a signal ends us as it would have.
  if (signal_number != 0) voltrix::terminal_session::die_by_signal(signal_number);
  return 0;
}
