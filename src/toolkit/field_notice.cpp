// The notice row of the fields.
#include "toolkit/field_notice.h"

#include <algorithm>
#include <string>

#include "console/machine.h"
#include "console/video.h"

namespace voltrix {
namespace {

constexpr int kNoticeRow = 25;
constexpr int kNoticeAttribute = 15;  // bright white on black, as the error trap

Cell* notice_row_cells() { return machine().screen.data() + cell_index(kNoticeRow, 1); }

}  // namespace

void show_field_notice(std::string_view reason) {
  Machine& m = machine();
  if (!m.field_notice_cover) {
    std::array<Cell, kScreenColumns> row{};
    std::copy_n(notice_row_cells(), kScreenColumns, row.begin());
    m.field_notice_cover = row;
  }
  reason = reason.substr(0, kScreenColumns - 2);
  std::string line(kScreenColumns, ' ');
  const std::size_t from = (kScreenColumns - reason.size()) / 2;
  line.replace(from, reason.size(), reason);
  FASTWRITE(line, kNoticeRow, 1, kNoticeAttribute);
}

void clear_field_notice() {
  Machine& m = machine();
  if (!m.field_notice_cover) return;
  std::copy(m.field_notice_cover->begin(), m.field_notice_cover->end(), notice_row_cells());
  m.field_notice_cover.reset();
}

bool field_notice_shown() { return machine().field_notice_cover.has_value(); }

}  // namespace voltrix
