// What the mouse does to a piece: it drags, turns, mirrors and drops it.
#pragma once

#include <cstddef>
#include <string>

#include "board_cells.h"
#include "piece_set.h"
#include "win_animation.h"

namespace brelta {

class PieceHandling {
 public:
  PieceHandling(PieceSet& pieces, BoardCells& cells, const WinAnimation& animation);

  Event<> PiecePlaced;
  // A turn or a mirror could not read its coordinate file, and left the piece as it was.
  Event<const std::string&> ReshapeFailed;

 private:
  void Press(std::size_t piece, const MouseEvent& event);
  void Drag(std::size_t piece, const MouseEvent& event);
  void Release(std::size_t piece, const MouseEvent& event);
  void DoubleClick(std::size_t piece);

  void Reshape(void (*change)(Elemenat&), std::size_t piece);
  void Drop(std::size_t piece, MouseButton button);
  std::optional<MatchedCells> SnapAndFit(std::size_t piece);

  PieceSet& pieces_;
  BoardCells& cells_;
  const WinAnimation& animation_;

  // Dragging stays set after a placement: the second press of a double click raises no MouseDown,
  // and may still drag a placed piece away.
  bool Dragging = false;
  std::size_t DragIndex = 0;
  Twips GrabX = 0;  // Inside the pressed square.
  Twips GrabY = 0;
  bool LeftButtonPressed = false;
};

}  // namespace brelta
