/*
 * Turns mouse events on a piece into moves, new arrangements and placements. A press frees the
 * piece's cells and notes where it was grabbed, moves drag it, and the release either turns it or
 * drops it. A drop that fits covers five cells, sets the placed flag and raises PiecePlaced. The
 * tags and the flags have to change together, except between a press and the move or release after
 * it.
 */
#include "piece_handling.h"

#include "file_error.h"

namespace brelta {
namespace {

void Turn(Elemenat& piece) {
  // The rotation runs from 3 back to 0.
  piece.SetRotacija((piece.Rotacija() + 1) % 4);
}

void Mirror(Elemenat& piece) {
  constexpr int kPerSide = kPieceCount;
  // Mirroring twice restores the piece: arrangement 3 becomes 15, and 15 becomes 27 % 24, which is
  // 3.
  piece.SetRaspored((piece.Raspored() + kPerSide) % (2 * kPerSide));
}

}  // namespace

PieceHandling::PieceHandling(PieceSet& pieces, BoardCells& cells, const WinAnimation& animation)
    : pieces_(pieces), cells_(cells), animation_(animation) {
  for (std::size_t index = 0; index < kPieceCount; ++index) {
    Elemenat& piece = pieces[index];
    piece.MouseDown.Connect([this, index](const MouseEvent& event) { Press(index, event); });
    piece.MouseMove.Connect([this, index](const MouseEvent& event) { Drag(index, event); });
    piece.MouseUp.Connect([this, index](const MouseEvent& event) { Release(index, event); });
    piece.DblClick.Connect([this, index] { DoubleClick(index); });
  }
}

void PieceHandling::Press(std::size_t piece, const MouseEvent& event) {
  Dragging = true;
  DragIndex = piece;
  pieces_[piece].ZOrder();
  GrabX = event.X;
  GrabY = event.Y;
  cells_.FreeCellsOf(piece);
  LeftButtonPressed = event.Button == MouseButton::Left;
}

void PieceHandling::Drag(std::size_t piece, const MouseEvent& event) {
  if (event.Button != MouseButton::Left || !Dragging) return;

  Elemenat& dragged = pieces_[DragIndex];
  // Keeps the grabbed point under the pointer: grabbed at 100 and now at 130, the piece moves by
  // 30.
  dragged.Move(dragged.Place() + Point{event.X - GrabX, event.Y - GrabY});
  if (pieces_.Placed[piece]) {
    pieces_.Placed[piece] = false;
    cells_.FreeCellsOf(piece);  // A click of another button may have placed it since the press.
  }
}

void PieceHandling::Release(std::size_t piece, const MouseEvent& event) {
  // A placed piece is not turned by a right click. The press has freed its cells, and Drop covers
  // them again.
  if (event.Button == MouseButton::Right && !pieces_.Placed[piece]) {
    Reshape(Turn, piece);
  } else {
    Drop(piece, event.Button);
  }
}

void PieceHandling::DoubleClick(std::size_t piece) {
  if (LeftButtonPressed && !pieces_.Placed[piece]) Reshape(Mirror, piece);
  // Stands in for the freeing in Press, which a double click's second press does not reach.
  cells_.FreeCellsOf(piece);
}

void PieceHandling::Reshape(void (*change)(Elemenat&), std::size_t piece) {
  try {
    change(pieces_[piece]);
  } catch (const FileError& error) {
    ReshapeFailed.Raise(error.what());
  }
}

void PieceHandling::Drop(std::size_t piece, MouseButton button) {
  cells_.FreeCellsOf(piece);  // With two buttons held, one press is followed by two drops.

  if (const auto matched = SnapAndFit(piece)) {
    cells_.Cover(*matched, piece);
    pieces_.Placed[piece] = true;
    PiecePlaced.Raise();
  } else if (button == MouseButton::Left && DragIndex == piece) {
    Dragging = false;
    pieces_.SendHome(piece);
  }
}

// The snap stands even if the piece then does not fit.
std::optional<MatchedCells> PieceHandling::SnapAndFit(std::size_t piece) {
  if (animation_.Running()) return std::nullopt;  // It would wipe the cells under the piece.

  // The piece's own cells are already free here, so it can land on them again.
  const FreeCells free = cells_.Free();
  const auto target = SnapTarget(pieces_.SquaresOf(piece).front(), free);
  if (!target) return std::nullopt;
  pieces_.MoveFirstSquareTo(piece, *target);
  // The squares are read again because the move has changed them.
  return Fit(pieces_.SquaresOf(piece), free);
}

}  // namespace brelta
