// The window in which the game is played. It puts the board's parts together, and holds the rules
// that concern several of them: the change of shape, the end of a game, and when the clock starts.
#pragma once

#include <cstddef>

#include "board_cells.h"
#include "form.h"
#include "game_clock.h"
#include "picture_buttons.h"
#include "piece_handling.h"
#include "piece_set.h"
#include "win_animation.h"

namespace brelta {

class Form1 : public Form {
 public:
  // Throws FileError if the pieces' shapes cannot be read.
  Form1(Forms& forms, Module1& state, ProgramFolder& folder);

  const BoardCells& Cells() const { return cells_; }
  const PieceSet& Pieces() const { return pieces_; }
  GameClock& Clock() { return clock_; }

  Event<> HelpWanted;
  Event<> GameWon;  // A new covering, once its animation is over.

 private:
  void NextBoardShape();
  void OnPiecePlaced();
  void CompleteCovering();
  void OnActivate();
  void OnButton(std::size_t index);

  Module1& state_;
  ProgramFolder& folder_;
  GameClock clock_;
  BoardCells cells_;
  PieceSet pieces_;
  PictureButtons buttons_;
  WinAnimation animation_;
  PieceHandling handling_;
  std::size_t BoardShapeIndex = 0;  // Of the shape that comes next.
};

}  // namespace brelta
