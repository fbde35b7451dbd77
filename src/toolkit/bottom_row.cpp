// Reasons and hints on the bottom row, by its one rule.
#include "toolkit/bottom_row.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "console/machine.h"
#include "console/video.h"

namespace voltrix {
namespace {

using Overlay = Machine::BottomRowOverlay;
using RowCells = std::array<Cell, kScreenColumns>;

constexpr Attribute kReasonAttribute(colour::kBrightWhite, colour::kBlack);  // as the error trap
constexpr Attribute kHintKeyAttribute(colour::kLightCyan, colour::kBlack);    // keys, as the help pages show them
constexpr Attribute kHintAttribute(colour::kLightGrey, colour::kBlack);
constexpr char kMiddleDot = static_cast<char>(0xFA);  // ·

Cell* row_cells(int row) { return machine().screen.data() + cell_index(row, 1); }

RowCells cells_of(int row) {
  RowCells cells;
  std::copy_n(row_cells(row), kScreenColumns, cells.begin());
  return cells;
}

void lay(Overlay& overlay, const RowCells& cells) {
  std::copy(cells.begin(), cells.end(), row_cells(overlay.row));
  overlay.shown = cells;
}

// The overlay in force, or none. A row that no longer shows what was laid
// over it has been drawn over by its screen: it is the screen's now, and
// what lay under the overlay is forgotten.
Overlay* in_force() {
  std::optional<Overlay>& overlay = machine().bottom_row;
  if (overlay && cells_of(overlay->row) != overlay->shown) overlay.reset();
  return overlay ? &*overlay : nullptr;
}

// Takes the overlay away, putting back the row as it was before it.
void put_back() {
  if (const Overlay* overlay = in_force()) {
    std::copy(overlay->beneath.begin(), overlay->beneath.end(), row_cells(overlay->row));
  }
  machine().bottom_row.reset();
}

// The overlay on `row`: the one in force there, or a new one over the row as
// it stands (one on another row is put back first).
Overlay& overlay_on(int row) {
  Overlay* overlay = in_force();
  if (overlay != nullptr && overlay->row != row) {
    put_back();
    overlay = nullptr;
  }
  if (overlay == nullptr) machine().bottom_row = Overlay{row, cells_of(row), cells_of(row), std::nullopt, false};
  return *machine().bottom_row;
}

// `pieces` of text, each in its attribute, centred (cut to 78 cells) in a row
// of blanks in `blank`.
RowCells centred(const std::vector<std::pair<Cp437String, Attribute>>& pieces, Attribute blank) {
  std::vector<Cell> line;
  for (const auto& [text, attribute] : pieces) {
    for (const char c : text) line.push_back(make_cell(static_cast<std::uint8_t>(c), attribute));
  }
  line.resize(std::min<std::size_t>(line.size(), kScreenColumns - 2));
  RowCells cells;
  cells.fill(make_cell(' ', blank));
  std::copy(line.begin(), line.end(), cells.begin() + static_cast<std::ptrdiff_t>((kScreenColumns - line.size()) / 2));
  return cells;
}

}  // namespace

int reason_row(BottomRowUse use) { return use == BottomRowUse::Free ? kBottomRow : kBottomRow - 1; }

void show_reason(Cp437Text reason, BottomRowUse use) {
  Overlay& overlay = overlay_on(reason_row(use));
  overlay.reason = true;
  lay(overlay, centred({{reason, kReasonAttribute}}, kReasonAttribute));
}

void show_notice(const std::function<void()>& draw) {
  Overlay& overlay = overlay_on(kBottomRow);
  draw();
  overlay.reason = true;
  overlay.shown = cells_of(kBottomRow);
}

void end_reason() {
  Overlay* overlay = in_force();
  if (overlay == nullptr || !overlay->reason) return;
  overlay->reason = false;
  if (overlay->hint) {
    lay(*overlay, *overlay->hint);
  } else {
    put_back();
  }
}

bool reason_standing() {
  const Overlay* overlay = in_force();
  return overlay != nullptr && overlay->reason;
}

void draw_own_line(const std::function<void()>& draw) {
  const Overlay* overlay = in_force();
  std::optional<RowCells> reason;
  if (overlay != nullptr && overlay->row == kBottomRow) {
    if (overlay->reason) reason = overlay->shown;
    // The line is drawn over the row as the screen had it.
    put_back();
  }
  draw();
  if (!reason) return;
  Overlay& above = overlay_on(reason_row(BottomRowUse::ScreensOwn));
  above.reason = true;
  lay(above, *reason);
}

void show_hint(std::initializer_list<KeyHint> keys) {
  std::vector<std::pair<Cp437String, Attribute>> pieces;
  for (const KeyHint& key : keys) {
    if (!pieces.empty()) pieces.push_back({" " + Cp437String::repeated(kMiddleDot, 1) + " ", kHintAttribute});
    pieces.push_back({key.key, kHintKeyAttribute});
    pieces.push_back({" " + key.what, kHintAttribute});
  }
  Overlay& overlay = overlay_on(kBottomRow);
  overlay.hint = centred(pieces, kHintAttribute);
  if (!overlay.reason) lay(overlay, *overlay.hint);
}

void clear_hint() {
  Overlay* overlay = in_force();
  if (overlay == nullptr || !overlay->hint) return;
  overlay->hint.reset();
  if (!overlay->reason) put_back();
}

}  // namespace voltrix
