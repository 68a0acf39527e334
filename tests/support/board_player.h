// Plays on the board through the robot's mouse.
#pragma once

#include <array>
#include <set>
#include <string_view>

#include "board_form.h"
#include "fixtures.h"

namespace brelta {

// The pieces by the letters that they look like.
enum PieceName : std::size_t { kP, kV, kU, kT, kI, kL, kY, kN, kF, kW, kX, kZ };
inline constexpr std::string_view kPieceLetters = "PVUTILYNFWXZ";

// A covering of each shape in turn, with the piece's letter for each cell.
inline constexpr std::array<std::string_view, 4> kCoverings{
    "PPPYYYYZZNNNXUU"
    "VPPTYWWZNNFXXXU"
    "VTTTWWZZLFFFXUU"
    "VVVTWLLLLFIIIII",

    "PPPVVVXIIIII"
    "TPPVWXXXFFLL"
    "TTTVWWXZZFFL"
    "TYNNNWWZUFUL"
    "YYYYNNZZUUUL",

    "PPPLLLLXUU"
    "TPPLWFXXXU"
    "TTTWWFFXUU"
    "TYWWFFZVVV"
    "YYYYNNZZZV"
    "IIIIINNNZV",

    "VLLLLFTTTWWZIIIIIXUU"
    "VLNNFFFTWWYZZZPPXXXU"
    "VVVNNNFTWYYYYZPPPXUU",
};

inline std::string HalfTurned(std::string_view covering) {
  return {covering.rbegin(), covering.rend()};
}

inline constexpr Point kMiddleOfSquare{210, 210};
inline constexpr Point kBareBoardForm{6000, 6400};
inline constexpr Point kBoardHelpButton{4300, 2700};
inline constexpr Point kBoardExitButton{7700, 2700};

using CellNumbers = std::set<std::size_t>;

class BoardPlayer {
 public:
  BoardPlayer(Robot& robot, Form1& board) : robot_(robot), board_(board) {}

  Point CellPlace(std::size_t cell) const { return board_.Cells().Cell(cell).PlaceOnForm(); }
  Point PlaceOf(std::size_t piece) const { return board_.Pieces().SquaresOf(piece).front(); }
  bool IsPlaced(std::size_t piece) const { return board_.Pieces().Placed[piece]; }
  CellNumbers CellsTaggedBy(std::size_t piece) const;
  CellNumbers CellsUnder(std::size_t piece) const;

  // A piece is held by its square 0, and a place is where that square is to go.
  void PointAt(std::size_t piece) { MoveTo(PlaceOf(piece)); }
  void MoveTo(Point place) { robot_.MoveTo(board_, place + kMiddleOfSquare); }
  void Carry(std::size_t piece, Point place);
  void Drop(std::size_t piece, Point place);

  void ChangeShape();
  // Turns and mirrors the piece as need be, and drops it on its cells.
  void Lay(std::size_t piece, std::string_view covering);
  void LayAllButLast(std::string_view covering);
  void Cover(std::string_view covering);
  void FinishAnimation();
  void PassSeconds(int seconds) { robot_.Tick(board_, 1000ms, seconds); }

 private:
  CellNumbers CellsUnder(std::size_t piece, Point travel) const;

  Robot& robot_;
  Form1& board_;
};

class BoardTest : public FormTest {
 protected:
  BoardTest() {
    board->GameWon.Connect([this] { ++wins; });
  }

  const std::shared_ptr<Form1> board = Open<Form1>(state, folder);
  BoardPlayer player{robot, *board};
  int wins = 0;
};

}  // namespace brelta
