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
  // There is one cover for the whole screen, so a notice on another row is taken down first;
  // otherwise that row's saved cells would be lost.
  if (m.field_notice_cover && m.field_notice_cover->row != row) clear_field_notice();
  if (!m.field_notice_cover) {
    Machine::CoveredRow covered{row, {}};
    std::copy_n(row_cells(row), kScreenColumns, covered.cells.begin());
    m.field_notice_cover = covered;
  }
  // Cutting to two cells less than the row leaves a blank at each end.
  const std::string_view shown = reason.view().substr(0, kScreenColumns - 2);
  std::string line(kScreenColumns, ' ');
  // A 30-character reason on 80 columns gets 25 blanks before it; an odd remainder goes to the
  // right.
  const std::size_t from = (kScreenColumns - shown.size()) / 2;
  line.replace(from, shown.size(), shown);
  FASTWRITE(Cp437Text::bytes(line), row, 1, kNoticeAttribute);
}

void clear_field_notice() {
  Machine& m = machine();
  if (!m.field_notice_cover) return;
  std::copy(m.field_notice_cover->cells.begin(), m.field_notice_cover->cells.end(), row_cells(m.field_notice_cover->row));
  // Emptying the cover makes repeated calls harmless, as edit_field calls this after every key.
  m.field_notice_cover.reset();
}

}  // namespace voltrix
