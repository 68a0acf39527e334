/*
 * Turns actions on pieces and cells into mouse actions on the board form, and reads the outcome
 * from the form's controls. Lay compares sets of cells to find a pose and a target, then hands
 * over to Drop, which is Carry and a release.
 */
#include "board_player.h"

#include <algorithm>

namespace brelta {

CellNumbers BoardPlayer::CellsTaggedBy(std::size_t piece) const {
  CellNumbers cells;
  for (std::size_t cell = 0; cell < kCellCount; ++cell) {
    if (board_.Cells().Cell(cell).Tag == std::to_string(piece)) cells.insert(cell);
  }
  return cells;
}

CellNumbers BoardPlayer::CellsUnder(std::size_t piece) const {
  return CellsUnder(piece, {});
}

// Goes by the images on the form, not by the offset tables that the game goes by.
CellNumbers BoardPlayer::CellsUnder(std::size_t piece, Point travel) const {
  CellNumbers cells;
  for (const Control* square : board_.Pieces()[piece].Controls()) {
    const Point place = square->PlaceOnForm() + travel;
    for (std::size_t cell = 0; cell < kCellCount; ++cell) {
      if (CellPlace(cell) == place) cells.insert(cell);
    }
  }
  return cells;
}

// Leaves the left button down, so the caller has to release it.
void BoardPlayer::Carry(std::size_t piece, Point place) {
  PointAt(piece);
  robot_.Press();
  MoveTo(place);
}

void BoardPlayer::Drop(std::size_t piece, Point place) {
  Carry(piece, place);
  robot_.Release();
}

void BoardPlayer::ChangeShape() {
  MoveTo(CellPlace(kCellCount - 1));
  robot_.DoubleClick();
}

// The covering must have a letter for each of the kCellCount cells, as the index is not checked.
void BoardPlayer::Lay(std::size_t piece, std::string_view covering) {
  CellNumbers wanted;
  for (std::size_t cell = 0; cell < kCellCount; ++cell) {
    if (covering[cell] == kPieceLetters[piece]) wanted.insert(cell);
  }

  PointAt(piece);
  // Four right clicks go through the turns, then the double-click mirrors the piece for four more.
  // The pointer is not moved in between, so it must stay on the piece.
  for (int pose = 0; pose < 8; ++pose) {
    for (const std::size_t cell : wanted) {
      // Each wanted cell is tried as the goal of square 0.
      if (CellsUnder(piece, CellPlace(cell) - PlaceOf(piece)) != wanted) continue;
      // The drop misses the cell by 75 and -120, so the board has to pull the piece into place.
      Drop(piece, CellPlace(cell) + Point{75, -120});
      return;
    }
    robot_.Click(MouseButton::Right);
    if (pose == 3) robot_.DoubleClick();
  }
  ADD_FAILURE() << "No pose fits for piece " << kPieceLetters[piece];
}

void BoardPlayer::LayAllButLast(std::string_view covering) {
  for (std::size_t piece = 0; piece < kZ; ++piece) Lay(piece, covering);
}

void BoardPlayer::Cover(std::string_view covering) {
  LayAllButLast(covering);
  Lay(kZ, covering);
}

void BoardPlayer::FinishAnimation() {
  robot_.Tick(board_, 4ms, 100);
  robot_.Tick(board_, 10ms, 100);
}

}  // namespace brelta
