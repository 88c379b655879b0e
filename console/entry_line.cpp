/*
 * Edits a line held as whole characters, so the cursor passes a two-byte character in one step,
 * and turns the part that fits a field into coloured cells. Insertion and erasure keep the byte
 * total in step with the characters, since it decides whether another one is accepted. Drawing
 * first scrolls the view to the cursor; the first visible character and the widest extent drawn
 * carry over to the next call.
 */
#include "console/entry_line.h"

#include <algorithm>

namespace kw58::console {

bool EntryLine::insert(std::string_view character) {
  // With a limit of 4 and 3 bytes held, a one-byte character fits but a two-byte one is refused.
  if (character.empty() || bytes_ + character.size() > byteLimit_) return false;
  characters_.insert(characters_.begin() + static_cast<std::ptrdiff_t>(cursor_),
                     std::string(character));
  bytes_ += character.size();
  ++cursor_;
  return true;
}

bool EntryLine::eraseBefore() {
  if (cursor_ == 0) return false;
  --cursor_;
  // The size must be read before the erase destroys the character.
  bytes_ -= characters_[cursor_].size();
  characters_.erase(characters_.begin() + static_cast<std::ptrdiff_t>(cursor_));
  return true;
}

bool EntryLine::moveLeft() {
  if (cursor_ == 0) return false;
  --cursor_;
  return true;
}

bool EntryLine::moveRight() {
  if (cursor_ == characters_.size()) return false;
  ++cursor_;
  return true;
}

std::string EntryLine::text() const {
  std::string text;
  text.reserve(bytes_);
  for (const std::string& character : characters_) text += character;
  return text;
}

int EntryLine::cells(std::size_t from, std::size_t to) const {
  int cells = 0;
  for (std::size_t i = from; i < to && i < characters_.size(); ++i) {
    cells += static_cast<int>(characters_[i].size());  // one cell per Shift-JIS byte
  }
  return cells;
}

void EntryView::follow(const EntryLine& line) {
  const std::size_t cursor = line.cursor();
  // Width 5, six one-byte characters and the cursor at the end give first_ = 2: four characters,
  // then the cursor's cell.
  if (first_ > cursor) first_ = cursor;
  // The insertion point needs a cell of its own after the characters shown before it.
  while (line.cells(first_, cursor) > width_ - 1) ++first_;
  // After erasing, bring back hidden text while all of the rest still fits.
  while (first_ > 0 && line.cells(first_ - 1, line.size()) <= width_ - 1) --first_;
}

EntryPicture EntryView::draw(const EntryLine& line, std::uint8_t colour) {
  follow(line);
  EntryPicture picture;
  picture.cursorOffset = line.cells(first_, line.cursor());
  for (std::size_t i = first_; i < line.size(); ++i) {
    const std::string& character = line.character(i);
    // A two-byte character is never split at the right edge.
    if (static_cast<int>(picture.cells.size() + character.size()) > width_) break;
    if (character.size() == 1) {
      picture.cells.push_back({static_cast<std::uint8_t>(character[0]), colour, CellKind::Single});
    } else {
      picture.cells.push_back({static_cast<std::uint8_t>(character[0]), colour, CellKind::Lead});
      picture.cells.push_back({static_cast<std::uint8_t>(character[1]), colour, CellKind::Trail});
    }
  }
  const int used = static_cast<int>(picture.cells.size());
  // The extent never shrinks: 3 cells after 5 adds two blanks.
  const int covered = std::max(drawnCells_, used);
  picture.cells.resize(static_cast<std::size_t>(covered), TextCell{' ', colour, CellKind::Single});
  drawnCells_ = covered;
  return picture;
}

}  // namespace kw58::console
