/*
 * Builds the cell images inside one panel, lays them out in a given shape, and keeps the record of
 * which piece covers which cell in the images' tags. Cover writes a piece's number into five tags,
 * FreeCellsOf and FreeAll empty them, and Free and Tags read them back.
 */
#include "board_cells.h"

#include <string>

#include "cell_grid.h"

namespace brelta {
namespace {

// The panel shows as a white line along the right and bottom edges of the board.
constexpr Twips kEdgeLine = 15;

}  // namespace

BoardCells::BoardCells(Form& form) : form_(form), Picture1(form, {}) {
  Picture1.SetBackColor(kWhite);
  const Bitmap tile = Bitmap::BuiltIn("cell.png");
  // One image more than the board shows, because LayOutGrid needs a spare cell to hide.
  while (Image1.size() < kCellCount + 1) {
    Image1.emplace_back(Picture1, Point{}, tile).DblClick.Connect([this] { DblClick.Raise(); });
  }
}

void BoardCells::LayoutBoard(std::size_t Rows, std::size_t Columns, Twips Lift) {
  const Size grid = LayOutGrid(Picture1.Controls(), Rows, Columns);
  const Size panel{grid.width + kEdgeLine, grid.height + kEdgeLine};
  Picture1.Resize(panel);
  // The edge line counts in the width but not in the height: a grid of 6300 by 1680 is centred as
  // 6315 by 1680.
  Picture1.Move(CentredPlace({panel.width, grid.height}, form_.Bounds().size, Lift));
}

void BoardCells::SetPicture(std::size_t cell, const Bitmap& picture) {
  Image1[cell].SetPicture(picture);
}

FreeCells BoardCells::Free() const {
  FreeCells free;
  for (std::size_t cell = 0; cell < kCellCount; ++cell) {
    if (Image1[cell].Tag.empty()) free.push_back({cell, Image1[cell].PlaceOnForm()});
  }
  return free;
}

Covering BoardCells::Tags() const {
  Covering tags;
  for (std::size_t cell = 0; cell < kCellCount; ++cell) tags[cell] = Image1[cell].Tag;
  return tags;
}

void BoardCells::Cover(const MatchedCells& cells, std::size_t piece) {
  for (const std::size_t cell : cells) Image1[cell].Tag = std::to_string(piece);
}

void BoardCells::FreeCellsOf(std::size_t piece) {
  const std::string tag = std::to_string(piece);
  for (Image& cell : Image1) {
    // Whole tags are compared, so freeing piece 1 leaves the cells of 10 and 11 covered.
    if (cell.Tag == tag) cell.Tag.clear();
  }
}

void BoardCells::FreeAll() {
  for (Image& cell : Image1) cell.Tag.clear();
}

}  // namespace brelta
