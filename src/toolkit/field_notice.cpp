// The notice row of the fields.
#include "toolkit/field_notice.h"

#include <algorithm>
#include <string>

#include "console/machine.h"
#include "console/video.h"

namespace voltrix {
namespace {

constexpr Attribute kNoticeAttribute(colour::kBrightWhite, colour::kBlack);  // as the error trap

Cell* row_cells(int row) { return machine().screen.data() + cell_index(row, 1); }

}  // namespace

void show_field_notice(Cp437Text reason, int row) {
  Machine& m = machine();
  // The machine holds a single cover, so a notice on another row is taken down first; otherwise
  // the record of that row's cells would stay in use for the wrong row.
  if (m.field_notice_cover && m.field_notice_cover->row != row) clear_field_notice();
  if (!m.field_notice_cover) {
    Machine::CoveredRow covered{row, {}, {}};
    std::copy_n(row_cells(row), kScreenColumns, covered.cells.begin());
    m.field_notice_cover = covered;
  }
  // At most 78 of the 80 columns are used; a 20-character reason gives from = 30 and so starts in
  // column 31.
  const std::string_view shown = reason.view().substr(0, kScreenColumns - 2);
  std::string line(kScreenColumns, ' ');
  const std::size_t from = (kScreenColumns - shown.size()) / 2;
  line.replace(from, shown.size(), shown);
  FASTWRITE(Cp437Text::bytes(line), row, 1, kNoticeAttribute);
  // Read back after the write, so that clear_field_notice can tell cell by cell what still stands.
  std::copy_n(row_cells(row), kScreenColumns, m.field_notice_cover->notice.begin());
}

void clear_field_notice() {
  Machine& m = machine();
  if (!m.field_notice_cover) return;
  const Machine::CoveredRow& covered = *m.field_notice_cover;
  Cell* cells = row_cells(covered.row);
  for (std::size_t column = 0; column < covered.cells.size(); ++column) {
    if (cells[column] == covered.notice[column]) cells[column] = covered.cells[column];
  }
  m.field_notice_cover.reset();
}

bool field_notice_shown() { return machine().field_notice_cover.has_value(); }

void draw_under_field_notice(const std::function<void()>& draw) {
  Machine& m = machine();
  if (!m.field_notice_cover) {
    draw();
    return;
  }
  // A copy, not a reference: clear_field_notice resets the optional, and the row and notice are
  // needed afterwards.
  const Machine::CoveredRow covered = *m.field_notice_cover;
  clear_field_notice();
  draw();
  Machine::CoveredRow again{covered.row, {}, covered.notice};
  std::copy_n(row_cells(covered.row), kScreenColumns, again.cells.begin());
  // The whole notice returns, even over cells drawn on before this call; again.cells has kept
  // those.
  std::copy(covered.notice.begin(), covered.notice.end(), row_cells(covered.row));
  m.field_notice_cover = again;
}

}  // namespace voltrix
