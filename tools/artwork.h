// The artwork packer's logic: reading screen sources and the manifest, packing
// library screens, and laying out the five data files.
//
// The tools (voltrix-pack, voltrix-view) and their tests share this code. It
// builds byte images of the files in memory and never writes them; nor does it
// draw anything (the viewer unpacks with the program's own LIBSHOW). The source
// format is described in artwork/README.md.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/cell_memory.h"

namespace voltrix::artwork {

// One finding about a source or the manifest, tied to a file and a 1-based line.
struct Diagnostic {
  std::string file;
  int line = 0;
  std::string message;
  bool warning = false;
};

// "file:line: error: message" (or "warning:"), as compilers print it.
std::string describe(const Diagnostic& diagnostic);

// The 2000 cells of a full screen, row 1 first.
using ScreenCells = std::array<Cell, kScreenCells>;

// Parses a screen source (`text`, UTF-8). Returns its cells, or nothing when
// the source has any error; every error found is appended to `diagnostics`
// with `file` and its line.
std::optional<ScreenCells> parse_screen_source(std::string_view text, const std::string& file,
                                               std::vector<Diagnostic>& diagnostics);

// The packed code of a screen, row by row: a stretch of identical cells
// becomes a run when that is cheaper than its literal cells (a run is three
// words), and a cell equal to the run marker is always a run.
std::vector<Cell> pack_screen(const ScreenCells& cells);

// The manifest: which source goes into which data file.
struct ManifestImage {
  std::string file;    // e.g. SOLVE.BIN
  std::string source;  // relative to the artwork directory
  int line = 0;
};
struct ManifestScreen {
  int element = 0;
  std::string source;
  int line = 0;
};
struct ManifestLibrary {
  std::string file;  // e.g. VOLTRIX.PSL
  int words = 0;     // words the program reads
  int line = 0;
  std::vector<ManifestScreen> screens;  // by ascending element index
};
struct Manifest {
  std::vector<ManifestImage> images;
  std::vector<ManifestLibrary> libraries;
};

// Parses the manifest text. Returns nothing when it has any error (appended to
// `diagnostics`). Screens come out sorted by element index.
std::optional<Manifest> parse_manifest(std::string_view text, const std::string& file,
                                       std::vector<Diagnostic>& diagnostics);

// The room of library.screens[screen]: the words from its element index up to
// the next screen's (exclusive), or to the end of the library for the last one.
int screen_room(const ManifestLibrary& library, std::size_t screen);

// What became of one screen of the manifest.
struct ScreenReport {
  std::string file;    // the data file
  int element = 0;     // 0 for an image
  std::string source;
  bool missing = false;  // source file not there yet: left out
  int used = 0;          // packed words (library screens)
  int room = 0;          // words available (library screens)
};

// A data file's name and its complete contents.
struct DataFile {
  std::string name;
  std::vector<unsigned char> bytes;
};

struct BuildResult {
  std::vector<DataFile> files;  // empty when there are errors
  std::vector<ScreenReport> screens;
  std::vector<Diagnostic> diagnostics;
  bool ok() const;
};

// Reads every source the manifest names from `artwork_dir`, checks and packs
// them and lays out all data files. A missing source is a warning and its
// screen stays all zero words; a bad source, or a screen that does not fit its
// room, is an error and no file is produced. `manifest_file` names the
// manifest in diagnostics.
BuildResult build_data_files(const Manifest& manifest, const std::filesystem::path& artwork_dir,
                             const std::string& manifest_file);

// The 4000 bytes of an image file: the cells little-endian, nothing else.
std::vector<unsigned char> image_bytes(const ScreenCells& cells);

// The library header's magic text, at byte 0.
inline constexpr std::string_view kLibraryMagic = "VOLTRIX SCREEN LIBRARY 1\r\n\x1A";

// One line of a library header's table of screens.
struct LibraryEntry {
  int element = 0;
  int used = 0;
  std::string name;
};

// The library file: a 3735-byte header (magic, word count, table of the
// screens) followed by `words.size()` little-endian words (elements 1..N).
// Nothing when the table does not fit the header.
std::optional<std::vector<unsigned char>> library_bytes(std::span<const Cell> words,
                                                        const std::vector<LibraryEntry>& table);

// Reads a header written by library_bytes: the library's word count and its
// table. Nothing when the bytes do not start with our magic.
struct LibraryHeader {
  int words = 0;
  std::vector<LibraryEntry> screens;
};
std::optional<LibraryHeader> read_library_header(std::span<const unsigned char> bytes);

// Reads a whole file; nothing when it cannot be opened.
std::optional<std::string> read_file(const std::filesystem::path& path);

}  // namespace voltrix::artwork
