// Cell memory to terminal bytes: changed cells, cheap moves, merged SGR.
#include "terminal/screen_writer.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "console/cp437.h"

namespace voltrix {
namespace {

// One piece of a sequence string: an SGR sequence (its parameters) or anything else.
struct Token {
  bool sgr;
  std::string text;  // the parameters of an SGR, else the bytes
};

// Splits `bytes` into SGR sequences ("\e[" digits and ';' "m") and the rest.
void tokenise(std::string_view bytes, std::vector<Token>& tokens) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t start = bytes.find("\x1b[", at);
    std::size_t end = std::string_view::npos;
    if (start != std::string_view::npos) {
      end = start + 2;
      while (end < bytes.size() && ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';')) ++end;
      if (end >= bytes.size() || bytes[end] != 'm') end = std::string_view::npos;
    }
    if (end == std::string_view::npos) {
      // No SGR from `start`: everything up to the next "\e[" after it is other.
      const std::size_t next = start == std::string_view::npos ? bytes.size() : bytes.find("\x1b[", start + 1);
      const std::size_t stop = next == std::string_view::npos ? bytes.size() : next;
      tokens.push_back({false, std::string(bytes.substr(at, stop - at))});
      at = stop;
      continue;
    }
    if (start > at) tokens.push_back({false, std::string(bytes.substr(at, start - at))});
    tokens.push_back({true, std::string(bytes.substr(start + 2, end - start - 2))});
    at = end + 1;
  }
}

bool is_reset_parameters(const std::string& parameters) { return parameters.empty() || parameters == "0"; }

// The attributes in force after a reset.
constexpr CellStyle kPlain{};

// True when going from `from` to `to` turns something off, which only a reset does.
bool needs_reset(const CellStyle& from, const CellStyle& to) {
  return (from.bold && !to.bold) || (from.underline && !to.underline) || (from.reverse && !to.reverse) ||
         (from.blink && !to.blink) || (from.foreground >= 0 && to.foreground < 0) ||
         (from.background >= 0 && to.background < 0);
}

}  // namespace

std::string merge_sgr(const std::vector<std::string>& pieces) {
  std::vector<Token> tokens;
  for (const std::string& piece : pieces) tokenise(piece, tokens);
  std::string out;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (!tokens[i].sgr) {
      out += tokens[i].text;
      continue;
    }
    std::size_t last = i;
    while (last + 1 < tokens.size() && tokens[last + 1].sgr) ++last;
    out += "\x1b[";
    if (last == i) {
      out += tokens[i].text;
    } else {
      for (std::size_t j = i; j <= last; ++j) {
        if (j > i) out += ';';
        out += tokens[j].text.empty() ? "0" : tokens[j].text;
      }
    }
    out += 'm';
    i = last;
  }
  return out;
}

ScreenWriter::ScreenWriter(TerminalCodes codes, ColourMode mode) : codes_(std::move(codes)), mode_(mode) {
  // Once the whole reset has been sent, its SGR part alone does the same
  // (what else it holds, such as choosing the ASCII character set, stays done).
  std::vector<Token> tokens;
  tokenise(codes_.reset, tokens);
  const bool resets_by_sgr = std::any_of(tokens.begin(), tokens.end(), [](const Token& token) {
    return token.sgr && is_reset_parameters(token.text);
  });
  if (resets_by_sgr) {
    std::vector<std::string> sgr_only;
    for (const Token& token : tokens) {
      if (token.sgr) sgr_only.push_back("\x1b[" + token.text + "m");
    }
    short_reset_ = merge_sgr(sgr_only);
  } else {
    short_reset_ = codes_.reset;
  }
}

void ScreenWriter::resize(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  placement_ = ScreenRows(rows, columns);
  invalidate();
}

void ScreenWriter::invalidate() {
  redraw_ = true;
  skip_clear_ = false;
  attributes_.reset();
  cursor_row_ = cursor_column_ = -1;
  cursor_visible_ = -1;
  cursor_shape_ = -1;
}

void ScreenWriter::cleared() {
  invalidate();
  attributes_ = kPlain;
  reset_sent_ = true;
  skip_clear_ = true;
}

char32_t ScreenWriter::glyph(Cell cell, const CellStyle& style) const {
  return style.hidden ? U' ' : cp437_to_unicode(cell_character(cell));
}

void ScreenWriter::clear(std::string& out) {
  out += codes_.reset;
  out += codes_.clear_screen;
  reset_sent_ = true;
  attributes_ = kPlain;
  cursor_row_ = 0;
  cursor_column_ = 0;
}

void ScreenWriter::set_style(std::string& out, CellStyle style) {
  style.hidden = false;  // not an attribute of the terminal's
  if (attributes_ && *attributes_ == style) return;
  std::vector<std::string> pieces;
  CellStyle from = attributes_.value_or(kPlain);
  if (!attributes_ || needs_reset(from, style)) {
    pieces.push_back(reset_sent_ ? short_reset_ : codes_.reset);
    reset_sent_ = true;
    from = kPlain;
  }
  if (style.foreground >= 0 && style.foreground != from.foreground && codes_.foreground) {
    pieces.push_back(codes_.foreground(style.foreground));
  }
  if (style.background >= 0 && style.background != from.background && codes_.background) {
    pieces.push_back(codes_.background(style.background));
  }
  if (style.bold && !from.bold) pieces.push_back(codes_.bold);
  if (style.underline && !from.underline) pieces.push_back(codes_.underline);
  if (style.reverse && !from.reverse) pieces.push_back(codes_.reverse);
  if (style.blink && !from.blink) pieces.push_back(codes_.blink);
  out += merge_sgr(pieces);
  attributes_ = style;
}

void ScreenWriter::move_to(std::string& out, int row, int column, std::span<const Cell, kScreenCells> cells) {
  if (row == cursor_row_ && column == cursor_column_) return;
  std::string best = codes_.cursor_to(row, column);
  if (row == cursor_row_ && cursor_column_ >= 0) {
    const int distance = column - cursor_column_;
    if (codes_.column_to) {
      std::string by_column = codes_.column_to(column);
      if (by_column.size() < best.size()) best = std::move(by_column);
    }
    if (distance < 0 && !codes_.cursor_left.empty() && -distance * codes_.cursor_left.size() < best.size()) {
      best.clear();
      for (int i = 0; i < -distance; ++i) best += codes_.cursor_left;
    }
    if (distance > 0 && distance <= 4 && attributes_) {
      // Rewriting the cells in between, as they are shown, in the attributes
      // in force, when that is shorter.
      const int left = placement_.left();
      const int first = cell_index(placement_.cell_row(row), 1) + (cursor_column_ - left);
      std::string rewrite;
      bool possible = cursor_column_ >= left && column - left < kScreenColumns;
      for (int i = 0; possible && i < distance; ++i) {
        const Cell cell = cells[static_cast<std::size_t>(first + i)];
        CellStyle style = cell_style(cell_attribute(cell), mode_);
        const char32_t ch = glyph(cell, style);
        style.hidden = false;
        possible = shown_[static_cast<std::size_t>(first + i)] == cell && style == *attributes_;
        if (possible) append_utf8(rewrite, ch);
      }
      if (possible && rewrite.size() < best.size()) best = std::move(rewrite);
    }
  }
  out += best;
  cursor_row_ = row;
  cursor_column_ = column;
}

std::string ScreenWriter::update(std::span<const Cell, kScreenCells> cells, const CursorState& cursor) {
  std::string out;
  const bool redraw = redraw_;
  if (redraw && !skip_clear_) clear(out);
  skip_clear_ = false;
  const int left_column = placement_.left();
  for (int i = 0; i < kScreenCells; ++i) {
    const int row = placement_.terminal_row(i / kScreenColumns + 1);
    if (row < 0) continue;  // a row this terminal leaves out
    const Cell cell = cells[static_cast<std::size_t>(i)];
    if (!redraw && cell == shown_[static_cast<std::size_t>(i)]) continue;
    const CellStyle style = cell_style(cell_attribute(cell), mode_);
    const char32_t ch = glyph(cell, style);
    shown_[static_cast<std::size_t>(i)] = cell;
    // The clear left blanks in the terminal's own colours.
    if (redraw && ch == U' ' && style == kPlain) continue;
    const int column = left_column + i % kScreenColumns;
    const bool corner = row == rows_ - 1 && column == columns_ - 1;
    if (corner && codes_.last_cell_scrolls && codes_.margins_off.empty()) continue;
    move_to(out, row, column, cells);
    set_style(out, style);
    if (corner && codes_.last_cell_scrolls) out += codes_.margins_off;
    append_utf8(out, ch);
    if (corner && codes_.last_cell_scrolls) out += codes_.margins_on;
    // At the terminal's last column the cursor waits to wrap: where it
    // stands then is not the same on every terminal.
    if (column + 1 >= columns_) {
      cursor_row_ = cursor_column_ = -1;
    } else {
      ++cursor_column_;
    }
  }
  redraw_ = false;
  const int cursor_row = on_screen(cursor.row, cursor.column) ? placement_.terminal_row(cursor.row) : -1;
  const bool visible = cursor.visible && cursor_row >= 0;
  // A hidden cursor stays wherever the last change put it: no bytes to move it back.
  if (visible) move_to(out, cursor_row, left_column + cursor.column - 1, cells);
  if (static_cast<int>(visible) != cursor_visible_) {
    out += visible ? codes_.show_cursor : codes_.hide_cursor;
    cursor_visible_ = visible ? 1 : 0;
  }
  // DECSCUSR: 3 a blinking underline, 1 a blinking block (the DOS cursor
  // blinks). A shape that starts in the lower half of the cell is the underline.
  const int shape = cursor.shape_start >= 4 ? 3 : 1;
  if (visible && codes_.cursor_shape && shape != cursor_shape_) {
    out += codes_.cursor_shape(shape);
    cursor_shape_ = shape;
  }
  return out;
}

std::string ScreenWriter::notice(const std::vector<std::string>& lines) {
  std::string out;
  clear(out);
  const int count = static_cast<int>(lines.size());
  const int first = std::max(0, (rows_ - count) / 2);
  for (int i = 0; i < count && first + i < rows_; ++i) {
    const std::string& text = lines[static_cast<std::size_t>(i)];
    const int width = std::min(static_cast<int>(text.size()), columns_);
    out += codes_.cursor_to(first + i, std::max(0, (columns_ - width) / 2));
    out += text.substr(0, static_cast<std::size_t>(width));
  }
  if (cursor_visible_ != 0) out += codes_.hide_cursor;
  invalidate();
  cursor_visible_ = 0;
  attributes_ = kPlain;
  return out;
}

}  // namespace voltrix
