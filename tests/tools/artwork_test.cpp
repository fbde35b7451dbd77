// The artwork packer: every real screen survives packing, writing, loading and
// LIBSHOW cell for cell; the pictures leave blank the places the program writes
// into; bad sources and screens that do not fit are refused with file:line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "console/cell_memory.h"
#include "console/cp437.h"
#include "console/libshow.h"
#include "console/screen_files.h"
#include "dc/label_places.h"
#include "shell/library_screens.h"
#include "support/scripted_machine.h"
#include "tools/artwork.h"
#include "support/scratch_directory.h"

namespace voltrix {
using namespace colour;
namespace {

namespace fs = std::filesystem;
using namespace artwork;
using testing::ScriptedMachine;

// Taken from the build's source directory, since the fixture below works in a scratch directory
// where a relative path would not find the artwork.
const fs::path kArtwork = fs::path(VOLTRIX_SOURCE_DIR) / "artwork";
// Fills the screen before a picture is shown, so that cells LIBSHOW fails to write stand out as
// differences.
constexpr Cell kOld = make_cell('#', Attribute(kYellow, kRed));

// Problems are recorded without stopping, because ASSERT cannot be used in a function that returns
// a value. On failure the caller gets an empty manifest, which its own checks on the number of
// files or libraries then catch.
Manifest real_manifest() {
  std::vector<Diagnostic> diagnostics;
  const auto text = read_file(kArtwork / "manifest.txt");
  EXPECT_TRUE(text.has_value());
  const auto manifest = parse_manifest(text.value_or(""), "manifest.txt", diagnostics);
  for (const Diagnostic& d : diagnostics) ADD_FAILURE() << describe(d);
  return manifest.value_or(Manifest{});
}

// The cells of a source; a source that cannot be read fails the test.
std::optional<ScreenCells> source_cells(const std::string& source) {
  const auto text = read_file(kArtwork / source);
  if (!text) {
    ADD_FAILURE() << source << " cannot be read";
    return std::nullopt;
  }
  std::vector<Diagnostic> diagnostics;
  auto cells = parse_screen_source(*text, source, diagnostics);
  // Warnings count as failures here too, so a real source has to parse without any remark.
  for (const Diagnostic& d : diagnostics) ADD_FAILURE() << describe(d);
  return cells;
}

// Lists at most ten differing cells as row and column counted from 1. Index 85 gives 85 / 80 + 1 =
// 2 and 85 % 80 + 1 = 6, so it reads (2,6).
std::string differences(const CellMemory& screen, const ScreenCells& cells) {
  std::string out;
  int shown = 0;
  for (int k = 0; k < kScreenCells && shown < 10; ++k) {
    if (screen.data()[k] != cells[k]) {
      out += " (" + std::to_string(k / 80 + 1) + "," + std::to_string(k % 80 + 1) + ")";
      ++shown;
    }
  }
  return out;
}

// Writes the data files into a scratch directory and loads them from there the
// way the program does, with the working directory put back afterwards.
class PackedArtwork : public ::testing::Test {
 protected:
  // Lives as long as the test. The tests write and load files by bare name, which works because
  // the working directory is the scratch directory meanwhile.
  testing::ScratchDirectory scratch_;
};

TEST_F(PackedArtwork, EveryRealScreenComesBackCellForCell) {
  const Manifest manifest = real_manifest();
  const BuildResult result = build_data_files(manifest, kArtwork, "manifest.txt");
  for (const Diagnostic& d : result.diagnostics) {
    // A source that does not exist yet is only a warning to the packer. It still fails this test,
    // further down, when source_cells cannot read it.
    if (!d.warning) ADD_FAILURE() << describe(d);
  }
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result.files.size(), 5u);
  for (const DataFile& file : result.files) {
    // The stream closes at the end of each pass, so the bytes are on disk before the loaders below
    // open the file. Binary mode keeps bytes that look like line ends from being translated.
    std::ofstream out(file.name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.bytes.data()), static_cast<std::streamsize>(file.bytes.size()));
  }

  int checked = 0;
  for (const ManifestImage& entry : manifest.images) {
    SCOPED_TRACE(entry.file + " from " + entry.source);
    EXPECT_EQ(fs::file_size(entry.file), static_cast<std::uintmax_t>(kScreenImageBytes));
    const auto cells = source_cells(entry.source);
    // The failure is already recorded, so the loop goes on and reports the other screens as well.
    if (!cells) continue;
    const ScreenImage image = load_screen_image(entry.file);
    for (int k = 0; k < kScreenCells; ++k) ASSERT_EQ(image[k], (*cells)[k]) << "cell " << k;
    ++checked;
  }
  for (const ManifestLibrary& entry : manifest.libraries) {
    // A library is its header followed by two bytes for each word, whether or not a screen uses
    // that word.
    EXPECT_EQ(fs::file_size(entry.file), static_cast<std::uintmax_t>(kLibraryHeaderBytes + 2 * entry.words));
    const ScreenLibrary library = load_screen_library(entry.file, entry.words);
    for (std::size_t k = 0; k < entry.screens.size(); ++k) {
      const ManifestScreen& screen = entry.screens[k];
      SCOPED_TRACE(entry.file + " element " + std::to_string(screen.element) + " from " + screen.source);
      const auto cells = source_cells(screen.source);
      if (!cells) continue;
      // A fresh machine for each screen, so that nothing shown earlier can stand in for cells this
      // one misses.
      ScriptedMachine m;
      m.screen().fill(kOld);
      // Only the screen's own room: its code must end before the next screen.
      LIBSHOW(1, 1, 25, 80, library.from(screen.element).first(static_cast<std::size_t>(screen_room(entry, k))));
      EXPECT_TRUE(std::equal(cells->begin(), cells->end(), m.screen().data()))
          << "differs at" << differences(m.screen(), *cells) << "\n" << m.screen().dump();
      ++checked;
    }
  }
  // Keeps the test from passing when the manifest gave it nothing to compare.
  EXPECT_GT(checked, 0);
}

// The element index the program shows each screen from is the one the
// manifest packs it at.
TEST(Manifest, PacksEveryScreenWhereTheProgramLooksForIt) {
  // Written out by hand on purpose as a second list beside the manifest: moving a screen takes a
  // change to the program's constant and to the manifest, and the test fails if only one of them
  // is made.
  const std::map<std::string, int> program = {
      {"screens/series5.scr", program_screen::kSeries5},
      {"screens/series4.scr", program_screen::kSeries4},
      {"screens/series3.scr", program_screen::kSeries3},
      {"screens/series2.scr", program_screen::kSeries2},
      {"screens/parallel5.scr", program_screen::kParallel5},
      {"screens/parallel4.scr", program_screen::kParallel4},
      {"screens/parallel3.scr", program_screen::kParallel3},
      {"screens/parallel2.scr", program_screen::kParallel2},
      {"screens/series_parallel.scr", program_screen::kSeriesParallel},
      {"screens/tc_backdrop.scr", program_screen::kTcMenuBackdrop},
      {"screens/rc.scr", program_screen::kRc},
      {"screens/lr.scr", program_screen::kLr},
      {"screens/practice_backdrop.scr", program_screen::kPracticeBackdrop},
      {"screens/dc_backdrop.scr", program_screen::kDcMenuBackdrop},
      {"screens/main_backdrop.scr", program_screen::kMainMenuBackdrop},
  };
  const std::map<std::string, int> help = {
      {"help/main_menu.scr", help_page::kMainMenu}, {"help/dc_menu.scr", help_page::kDcMenu},
      {"help/series.scr", help_page::kSeries},      {"help/parallel.scr", help_page::kParallel},
      {"help/series_parallel.scr", help_page::kSeriesParallel},
      {"help/tc_menu.scr", help_page::kTcMenu},     {"help/rc.scr", help_page::kRc},
      {"help/lr.scr", help_page::kLr},          {"help/practice.scr", help_page::kPractice},
  };
  const Manifest manifest = real_manifest();
  ASSERT_EQ(manifest.libraries.size(), 2u);
  for (const ManifestLibrary& library : manifest.libraries) {
    const auto& names = library.file == "VOLTRIX.PSL" ? program : help;
    // Together with the lookup below this works in both directions: a packed screen needs a name
    // in the program, and a name without a packed screen makes the sizes differ.
    EXPECT_EQ(library.screens.size(), names.size()) << library.file;
    std::set<int> packed;
    for (const ManifestScreen& screen : library.screens) {
      const auto name = names.find(screen.source);
      ASSERT_NE(name, names.end()) << screen.source << " has no name in the program";
      EXPECT_EQ(name->second, screen.element) << screen.source;
      packed.insert(screen.element);
    }
    // What start-up checks a library by (shell/resources.h) is every screen packed.
    const std::span<const int> checked =
        library.file == "VOLTRIX.PSL" ? std::span<const int>(program_screen::kAll) : help_page::kAll;
    // Compared as sets, so the order of the program's list does not matter. A set hides repeated
    // entries, which is why the sizes are compared as well.
    EXPECT_EQ(std::set<int>(checked.begin(), checked.end()), packed) << library.file;
    EXPECT_EQ(checked.size(), packed.size()) << library.file;
  }
}

// A run costs three words whatever its length, and a plain cell costs one. Two equal cells are
// therefore cheaper written out, three cost the same either way, and four save a word as a run. A
// cell equal to the marker would be read as the start of a run if written plainly, so even a
// single one has to be packed as a run.
TEST(Packing, ChoosesTheCheaperCodingAndAlwaysRunsTheMarker) {
  ScreenCells cells;
  cells.fill(0x0720);  // rows of one run each: 3 words
  // Row 1: stretches of 1, 2, 3 and 4 cells, two marker cells, and the rest.
  const std::vector<std::pair<Cell, int>> stretches = {
      {0x1F41, 1}, {0x1F42, 2}, {0x1F43, 3}, {0x1F44, 4}, {kRunMarker, 1}, {0x2F20, 1}, {kRunMarker, 1}, {0x0720, 67}};
  int column = 0;
  for (const auto& [cell, n] : stretches) {
    for (int i = 0; i < n; ++i) cells[static_cast<std::size_t>(column++)] = cell;
  }
  // Checks the table itself: 1 + 2 + 3 + 4 + 1 + 1 + 1 + 67 fills exactly one row, so the
  // stretches do not spill into the second.
  ASSERT_EQ(column, 80);
  const std::vector<Cell> code = pack_screen(cells);
  // 1 + 2 + 3 + 3 (a run) + 3 (marker run) + 1 + 3 + 3, then 24 rows of 3.
  EXPECT_EQ(code.size(), 19u + 24u * 3u);
  ScriptedMachine m;
  m.screen().fill(kOld);
  // The size alone would not show a wrong coding, so the code is also unpacked over a filled
  // screen and compared.
  LIBSHOW(1, 1, 25, 80, code);
  EXPECT_TRUE(std::equal(cells.begin(), cells.end(), m.screen().data())) << differences(m.screen(), cells);
}

// The places the program writes labels and echoes into, per picture.
struct WrittenPlace {
  // Row and column count from 1, and the width is the number of cells from that column to the
  // right.
  int row, column, width;
};
struct PictureLabels {
  const char* source;
  std::vector<WrittenPlace> places;
};

// The DC pictures' places come from the solvers' own table; the time-constant
// pictures' are the echoes and labels of their solvers.
std::vector<PictureLabels> picture_labels() {
  std::vector<PictureLabels> table;
  const char* series[] = {"screens/series2.scr", "screens/series3.scr", "screens/series4.scr", "screens/series5.scr"};
  const char* parallel[] = {"screens/parallel2.scr", "screens/parallel3.scr", "screens/parallel4.scr",
                            "screens/parallel5.scr"};
  // The pictures exist for 2 to 5 resistors, so index count - 2 picks the file names. Using the
  // same place functions as the solvers means that a label moved there is checked against the
  // picture without a change here.
  for (int count = 2; count <= 5; ++count) {
    PictureLabels s{series[count - 2], {}};
    PictureLabels p{parallel[count - 2], {}};
    for (int k = 1; k <= count; ++k) {
      const auto place = series_label_place(count, k);
      s.places.push_back({place.row, place.column, kLabelCells});
      p.places.push_back({kParallelLabelRow, parallel_label_column(count, k), kLabelCells});
    }
    // The source labels of the two circuits have different widths, so each uses its own constant.
    s.places.push_back({kSeriesSourceLabel.row, kSeriesSourceLabel.column, kSeriesSourceLabelCells});
    p.places.push_back({kParallelSourceLabel.row, kParallelSourceLabel.column, kVoltageEchoCells});
    table.push_back(s);
    table.push_back(p);
  }
  PictureLabels sp{"screens/series_parallel.scr", {}};
  for (const auto& place : kSeriesParallelLabelPlaces) sp.places.push_back({place.row, place.column, kLabelCells});
  sp.places.push_back({kSeriesParallelSourceLabel.row, kSeriesParallelSourceLabel.column, kVoltageEchoCells});
  table.push_back(sp);
  // The echo of the source's voltage writes "Vs=" over the picture's own "Vs"
  // at (13,8); from its "=" on, its cells are blank.
  table.push_back(
      {"screens/rc.scr", {{13, 10, 9}, {8, 15, 9}, {14, 24, 10}, {10, 32, 1}, {13, 32, 1}, {9, 24, 3}, {10, 22, 8}}});
  table.push_back({"screens/lr.scr", {{13, 10, 9}, {8, 17, 9}, {13, 23, 10}, {17, 14, 3}, {17, 18, 8}}});
  return table;
}

// Names the picture in test output instead of dumping its bytes.
void PrintTo(const PictureLabels& picture, std::ostream* out) { *out << picture.source; }

// Takes one picture as its parameter, so each picture passes or fails as a test of its own.
class LabelPlaces : public ::testing::TestWithParam<PictureLabels> {};

TEST_P(LabelPlaces, AreBlankInThePicture) {
  const PictureLabels& picture = GetParam();
  const auto cells = source_cells(picture.source);
  ASSERT_TRUE(cells.has_value());
  for (const WrittenPlace& place : picture.places) {
    for (int column = place.column; column < place.column + place.width; ++column) {
      const std::uint8_t character = cell_character((*cells)[static_cast<std::size_t>(cell_index(place.row, column))]);
      // Code 0 is displayed as a blank, so both codes count as free room.
      EXPECT_TRUE(character == ' ' || character == 0)
          << picture.source << " (" << place.row << "," << column << ") holds '"
          << cp437_to_utf8(Cp437String::repeated(static_cast<char>(character), 1)) << "' in the place at (" << place.row
          << "," << place.column << ") width " << place.width;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, LabelPlaces, ::testing::ValuesIn(picture_labels()),
                         [](const ::testing::TestParamInfo<PictureLabels>& param) {
                           std::string name = fs::path(param.param.source).stem().string();
                           // Test names may hold only letters, digits and underscores, so anything
                           // else is replaced. The cast is needed because isalnum is undefined for
                           // negative values.
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

// A valid source with one line replaced, for the rejection cases.
std::string source_with(int line_number, const std::string& replacement) {
  std::vector<std::string> lines = {"; test screen", "@legend", "g 7 0", "r 4 0 blink", "@text"};
  for (int row = 1; row <= 25; ++row) lines.push_back("row " + std::to_string(row) + " ╔═╗ ☺ Ω");
  lines.push_back("@colour");
  for (int row = 1; row <= 25; ++row) lines.push_back(row == 1 ? "rrg" : "");
  // Line numbers count from 1, as in the diagnostics; 0 leaves the source valid.
  if (line_number > 0) lines[static_cast<std::size_t>(line_number - 1)] = replacement;
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The first row reads "row 1 ╔═╗ ☺ Ω", so index 6 is the corner, one cell although it takes
// several bytes in UTF-8. The colour row "rrg" covers three cells, and the rest of the row takes
// the legend's first colour, g. Indices 79 and 1999 are the last cells of the first row and of the
// screen.
TEST(SourceChecks, AcceptsTheFormatAndPads) {
  std::vector<Diagnostic> diagnostics;
  const auto cells = parse_screen_source(source_with(0, ""), "t.scr", diagnostics);
  ASSERT_TRUE(cells.has_value()) << (diagnostics.empty() ? "" : describe(diagnostics[0]));
  EXPECT_EQ((*cells)[0], make_cell('r', Attribute(blinking(kRed), kBlack)));    // blink red
  EXPECT_EQ((*cells)[2], make_cell('w', Attribute(kLightGrey, kBlack)));    // the third letter is g
  EXPECT_EQ((*cells)[6], make_cell(0xC9, Attribute(kLightGrey, kBlack)));   // ╔
  EXPECT_EQ((*cells)[79], make_cell(' ', Attribute(kLightGrey, kBlack)));   // padded with blanks and the first colour
  EXPECT_EQ((*cells)[1999], make_cell(' ', Attribute(kLightGrey, kBlack)));
}

TEST(SourceChecks, RefusesBadSourcesWithFileAndLine) {
  struct Case {
    const char* name;
    int line;  // replaced by `replacement` (0: none)
    std::string replacement;
    std::string expected;  // in the diagnostic
    std::string appended = "";
  };
  const Case cases[] = {
      {"too wide a text line", 8, std::string(81, 'x'), "t.scr:8: error: the text line has 81"},
      {"a character outside code page 437", 9, "Voltrix €", "t.scr:9: error: U+20AC at column 9"},
      {"a tab", 10, "a\tb", "t.scr:10: error: a tab at column 2"},
      {"invalid UTF-8", 11, "a\xff", "t.scr:11: error: not valid UTF-8"},
      {"an unknown colour letter", 33, "ggx", "t.scr:33: error: unknown colour letter 'x' at column 3"},
      {"too wide a colour line", 34, std::string(81, 'g'), "t.scr:34: error: the colour line has 81"},
      {"a foreground above 15", 3, "g 16 0", "t.scr:3: error: bad legend line"},
      {"a background above 7", 3, "g 7 8", "t.scr:3: error: bad legend line"},
      {"a legend line without background", 3, "g 7", "t.scr:3: error: bad legend line"},
      {"an unknown legend flag", 4, "r 4 0 bright", "t.scr:4: error: bad legend line"},
      {"a letter defined twice", 4, "g 4 0", "t.scr:4: error: bad legend line"},
      {"a long legend letter", 4, "rr 4 0", "t.scr:4: error: bad legend line"},
      {"text before the legend", 1, "hello", "t.scr:1: error: expected comment lines"},
      {"a text line missing", 30, "@colour", "t.scr:5: error: the text has 24 lines"},
      {"a colour line too many", 0, "", "t.scr:31: error: the colours have 26 lines", "g\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = source_with(c.line, c.replacement) + c.appended;
    std::vector<Diagnostic> diagnostics;
    EXPECT_FALSE(parse_screen_source(text, "t.scr", diagnostics).has_value());
    // The expected message is looked for among all of them, since one bad line can cause others: a
    // refused legend line, for example, leaves its letter undefined for the colour rows.
    std::string all;
    for (const Diagnostic& d : diagnostics) all += describe(d) + "\n";
    EXPECT_NE(all.find(c.expected), std::string::npos) << all;
  }
}

// An artwork directory of our own, for the packer's room checks.
class PackerRooms : public PackedArtwork {
 protected:
  // Writes relative to the working directory, which the fixture has set to the scratch directory
  // that build reads its sources from.
  void source(const std::string& name, const std::string& text) {
    fs::create_directories(fs::path(name).parent_path());
    std::ofstream(name) << text;
  }
  BuildResult build(const std::string& manifest_text) {
    std::vector<Diagnostic> diagnostics;
    const auto manifest = parse_manifest(manifest_text, "manifest.txt", diagnostics);
    EXPECT_TRUE(manifest.has_value()) << (diagnostics.empty() ? "" : describe(diagnostics[0]));
    return build_data_files(manifest.value_or(Manifest{}), scratch_.path(), "manifest.txt");
  }
};

// A source whose 25 rows all differ cell by cell: 2000 words packed.
std::string busy_source() {
  std::string text = "@legend\na 7 0\nb 1 0\n@text\n";
  // Each row repeats one letter, so only the alternating colours below keep neighbouring cells
  // different. With them no two equal cells meet, no run pays, and each of the 2000 cells takes
  // one word.
  for (int row = 0; row < 25; ++row) text += std::string(80, static_cast<char>('A' + row % 26)) + "\n";
  text += "@colour\n";
  for (int row = 0; row < 25; ++row) {
    for (int column = 0; column < 80; ++column) text += column % 2 ? 'a' : 'b';
    text += "\n";
  }
  return text;
}

// A screen of 2000 words at element 2 fills 2 to 2001. The next screen may start at 2002, and a
// library of 2001 words just holds it; with a start at 2001 or a library of 2000 words there is
// room for 1999 and the build is refused.
TEST_F(PackerRooms, RefusesScreensThatReachTheNextOneOrTheEnd) {
  source("s/busy.scr", busy_source());
  source("s/plain.scr", source_with(0, ""));
  struct Case {
    const char* name;
    std::string manifest;
    bool ok;
    std::string expected;  // in some diagnostic
  };
  const Case cases[] = {
      {"fits exactly before the next screen", "library L.PSL 4000\n 2 s/busy.scr\n 2002 s/plain.scr\n", true, ""},
      {"one word into the next screen", "library L.PSL 4000\n 2 s/busy.scr\n 2001 s/plain.scr\n", false,
       "manifest.txt:2: error: s/busy.scr packs to 2000 words but has room for 1999"},
      {"fits exactly at the end", "library L.PSL 2001\n 2 s/busy.scr\n", true, ""},
      {"past the end of the library", "library L.PSL 2000\n 2 s/busy.scr\n", false, "to the end of the library"},
      {"a missing source is only a warning", "image A.BIN s/none.scr\nlibrary L.PSL 100\n 2 s/none.scr\n", true,
       "manifest.txt:1: warning: s/none.scr does not exist yet"},
      {"a bad source fails the build", "library L.PSL 4000\n 2 s/bad.scr\n", false, "s/bad.scr:3: error"},
  };
  source("s/bad.scr", source_with(3, "g 99 0"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BuildResult result = build(c.manifest);
    EXPECT_EQ(result.ok(), c.ok);
    // A refused build returns no files at all, not even those that packed without trouble.
    EXPECT_EQ(result.files.empty(), !c.ok);
    std::string all;
    for (const Diagnostic& d : result.diagnostics) all += describe(d) + "\n";
    if (c.expected.empty()) {
      // The cases that fit must not produce so much as a warning.
      EXPECT_EQ(all, "");
    } else {
      EXPECT_NE(all.find(c.expected), std::string::npos) << all;
    }
  }
}

TEST(LibraryHeader, HoldsTheMagicAndTheTableOfScreens) {
  // The 50 words hold both entries of the table: 40 words from element 2 end at 41, and 8 from
  // element 42 end at 49.
  const std::vector<Cell> words(50, 0x1234);
  const auto bytes = library_bytes(words, {{2, 40, "screens/series5.scr"}, {42, 8, "help/x.scr"}});
  ASSERT_TRUE(bytes.has_value());
  ASSERT_EQ(bytes->size(), static_cast<std::size_t>(kLibraryHeaderBytes + 100));
  EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(kLibraryMagic.size())),
            kLibraryMagic);
  // The first word comes straight after the header with its low byte first, so 0x1234 is stored as
  // 0x34, 0x12.
  EXPECT_EQ((*bytes)[kLibraryHeaderBytes], 0x34);  // element 1, little-endian
  EXPECT_EQ((*bytes)[kLibraryHeaderBytes + 1], 0x12);
  // Reading the header back checks writer and reader against each other; the order of the screens
  // and their names must survive as well.
  const auto header = read_library_header(*bytes);
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->words, 50);
  ASSERT_EQ(header->screens.size(), 2u);
  EXPECT_EQ(header->screens[1].element, 42);
  EXPECT_EQ(header->screens[1].used, 8);
  EXPECT_EQ(header->screens[0].name, "screens/series5.scr");
}

}  // namespace
}  // namespace voltrix
