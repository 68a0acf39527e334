/*
 * Creates the pieces at their designed places and converts between a piece's own place and those
 * of its squares, using the shared offset tables. RecordHomes has to run before the first
 * SendHome, or the piece would go to the form's corner.
 */
#include "piece_set.h"

#include <string>

#include "board_design.h"

namespace brelta {

PieceSet::PieceSet(Control& form, Module1& state, const ProgramFolder& folder) : state_(state) {
  for (const Point place : kDesignedPiecePlaces) {
    // The count before the piece is added is its index, 0 to 11, and also its first arrangement
    // and picture number.
    const auto number = static_cast<int>(Elemenat1.size());
    Elemenat& piece = Elemenat1.emplace_back(form, state, folder);
    piece.Move(place);
    piece.Resize(kPieceBox);
    piece.ReadProperties({.Raspored = number,
                          .Rotacija = 0,
                          .Picture = Bitmap::BuiltIn("tile_" + std::to_string(number) + ".png")});
  }
}

Squares PieceSet::SquaresOf(std::size_t piece) const {
  Squares squares;
  for (std::size_t square = 0; square < kSquaresPerPiece; ++square) {
    squares[square] = Elemenat1[piece].Place() + OffsetOf(piece, square);
  }
  return squares;
}

void PieceSet::MoveFirstSquareTo(std::size_t piece, Point place) {
  // With square 0 at an offset of 420, a target of 2850 puts the piece itself at 2430.
  Elemenat1[piece].Move(place - OffsetOf(piece, 0));
}

void PieceSet::RecordHomes() {
  for (std::size_t piece = 0; piece < kPieceCount; ++piece) {
    HomeLeft[piece] = Elemenat1[piece].Place().left;
    HomeTop[piece] = Elemenat1[piece].Place().top;
  }
}

void PieceSet::SendHome(std::size_t piece) {
  Elemenat1[piece].Move({HomeLeft[piece], HomeTop[piece]});
  // The cells' tags are not touched here, so the caller has to see to them.
  Placed[piece] = false;
}

void PieceSet::SendAllHome() {
  for (std::size_t piece = 0; piece < kPieceCount; ++piece) SendHome(piece);
}

Point PieceSet::OffsetOf(std::size_t piece, std::size_t square) const {
  // The row follows the arrangement, not the piece: piece 3 uses row 3, and row 15 once mirrored.
  const auto row = static_cast<std::size_t>(Elemenat1[piece].Raspored());
  return {state_.SquareOffsetX[row][square], state_.SquareOffsetY[row][square]};
}

}  // namespace brelta
