// The twelve pieces on the board form, each with its home place and whether it lies placed.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <deque>

#include "piece_control.h"

namespace brelta {

class PieceSet {
 public:
  // Throws FileError if the pieces' shapes cannot be read.
  PieceSet(Control& form, Module1& state, const ProgramFolder& folder);

  Elemenat& operator[](std::size_t piece) { return Elemenat1[piece]; }
  const Elemenat& operator[](std::size_t piece) const { return Elemenat1[piece]; }

  // On the form, square 0 first.
  Squares SquaresOf(std::size_t piece) const;
  void MoveFirstSquareTo(std::size_t piece, Point place);

  // Wherever each piece lies now becomes its home.
  void RecordHomes();
  void SendHome(std::size_t piece);
  void SendAllHome();

  // A placed piece that is pressed gives up its cells at once, but counts as placed until it moves.
  std::bitset<kPieceCount> Placed;

 private:
  Point OffsetOf(std::size_t piece, std::size_t square) const;

  const Module1& state_;
  std::deque<Elemenat> Elemenat1;
  std::array<Twips, kPieceCount> HomeLeft{};
  std::array<Twips, kPieceCount> HomeTop{};
};

}  // namespace brelta
