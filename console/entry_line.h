// The line being typed in numeric entry, and which part of it fits on the row. Pure: the console
// copies the result onto the screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen_model.h"

namespace kw58::console {

// The characters typed so far (each one or two Shift-JIS bytes) and the insertion point.
class EntryLine {
 public:
  explicit EntryLine(std::size_t byteLimit) : byteLimit_(byteLimit) {}

  // Inserts one character at the insertion point. False (and nothing changes) when the line
  // would grow past its byte limit.
  bool insert(std::string_view character);
  // Removes the character before the insertion point; false at the start of the line.
  bool eraseBefore();
  bool moveLeft();
  bool moveRight();

  std::string text() const;
  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return characters_.size(); }
  std::size_t cursor() const { return cursor_; }
  // Cells taken by the characters [from, to).
  int cells(std::size_t from, std::size_t to) const;
  const std::string& character(std::size_t index) const { return characters_[index]; }

 private:
  std::size_t byteLimit_;
  std::vector<std::string> characters_;
  std::size_t bytes_ = 0;
  std::size_t cursor_ = 0;
};

// What the entry looks like in a field of `width` cells: the visible characters from `first`,
// a cell of its own for the insertion point, blanks after the text.
struct EntryPicture {
  std::vector<TextCell> cells;  // to write from the field's first column on
  int cursorOffset = 0;         // cells from the field's first column to the insertion point
};

// A line longer than its field scrolls sideways: the view keeps the insertion point in sight
// and shows as much of the text before it as fits.
class EntryView {
 public:
  explicit EntryView(int width) : width_(width < 1 ? 1 : width) {}

  // Moves the view to follow the line and draws it in `colour`. The cells returned cover
  // everything drawn so far, so characters taken away are blanked on the screen.
  EntryPicture draw(const EntryLine& line, std::uint8_t colour);

  std::size_t first() const { return first_; }

 private:
  void follow(const EntryLine& line);

  int width_;
  std::size_t first_ = 0;
  int drawnCells_ = 0;
};

}  // namespace kw58::console
