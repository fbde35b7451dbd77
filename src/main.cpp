// Voltrix: the program's entry point.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("voltrix %s\n", VOLTRIX_VERSION);
    return 0;
  }
  std::fputs("voltrix: not ready yet\n", stderr);
  return 1;
}
