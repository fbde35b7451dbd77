// voltrix-pack: turns the artwork sources into the five data files.
//
//   voltrix-pack MANIFEST OUTPUT_DIR    check, pack and write the files
//   voltrix-pack --check MANIFEST       check and report only
//
// Sources are found beside the manifest. Prints how many words each library
// screen uses of its room; a missing source is a warning, anything wrong with
// a source that exists is an error (exit status 1, nothing written).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/artwork.h"

namespace fs = std::filesystem;
using namespace voltrix::artwork;

namespace {

int usage() {
  std::fputs("usage: voltrix-pack MANIFEST OUTPUT_DIR\n       voltrix-pack --check MANIFEST\n", stderr);
  return 2;
}

void print_report(const BuildResult& result) {
  for (const ScreenReport& screen : result.screens) {
    std::printf("  %-12s", screen.file.c_str());
    if (screen.element == 0) {
      std::printf("       %-28s %s\n", screen.source.c_str(), screen.missing ? "(missing)" : "image");
    } else if (screen.missing) {
      std::printf(" %5d %-28s (missing)     0 of %5d words\n", screen.element, screen.source.c_str(), screen.room);
    } else {
      const int percent = screen.room > 0 ? screen.used * 100 / screen.room : 0;
      std::printf(" %5d %-28s %5d of %5d words (%3d%%)%s\n", screen.element, screen.source.c_str(), screen.used,
                  screen.room, percent, screen.used > screen.room ? "  TOO BIG" : "");
    }
  }
}

bool write_file(const fs::path& path, const std::vector<unsigned char>& bytes) {
  const fs::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::error_code error;
  fs::rename(temporary, path, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  bool check_only = false;
  int first = 1;
  if (argc > 1 && std::strcmp(argv[1], "--check") == 0) {
    check_only = true;
    first = 2;
  }
  if (argc - first != (check_only ? 1 : 2)) return usage();
  const fs::path manifest_path = argv[first];
  const auto text = read_file(manifest_path);
  if (!text) {
    std::fprintf(stderr, "voltrix-pack: cannot read %s\n", manifest_path.c_str());
    return 1;
  }
  std::vector<Diagnostic> diagnostics;
  const auto manifest = parse_manifest(*text, manifest_path.string(), diagnostics);
  if (!manifest) {
    for (const Diagnostic& d : diagnostics) std::cerr << describe(d) << '\n';
    return 1;
  }
  const BuildResult result = build_data_files(*manifest, manifest_path.parent_path(), manifest_path.string());
  for (const Diagnostic& d : result.diagnostics) std::cerr << describe(d) << '\n';
  std::printf("voltrix-pack: words used of each screen's room\n");
  print_report(result);
  if (!result.ok()) {
    std::fputs("voltrix-pack: errors in the artwork; no data file written\n", stderr);
    return 1;
  }
  if (check_only) return 0;
  const fs::path output_dir = argv[first + 1];
  std::error_code error;
  fs::create_directories(output_dir, error);
  for (const DataFile& file : result.files) {
    if (!write_file(output_dir / file.name, file.bytes)) {
      std::fprintf(stderr, "voltrix-pack: cannot write %s\n", (output_dir / file.name).c_str());
      return 1;
    }
  }
  return 0;
}
