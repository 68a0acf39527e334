// The values that the pieces, the board and the screens share for the whole run of the program.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "geometry.h"

namespace brelta {

inline constexpr std::size_t kPieceCount = 12;
inline constexpr std::size_t kSquaresPerPiece = 5;
inline constexpr std::size_t kCellCount = kPieceCount * kSquaresPerPiece;

// Of a piece's squares and of the board's cells alike.
inline constexpr Size kSquareSize{420, 420};

// The places of a piece's five squares.
using Squares = std::array<Point, kSquaresPerPiece>;

// One row for each arrangement: the twelve pieces, their mirror images, and one to spare.
inline constexpr std::size_t kArrangementRows = 2 * kPieceCount + 1;
using OffsetTable = std::array<std::array<Twips, kSquaresPerPiece>, kArrangementRows>;

// The tag of every cell. The last entry stands for the grid's hidden spare cell and stays empty.
using Covering = std::array<std::string, kCellCount + 1>;

struct Module1 {
  // Where the squares lie inside their piece, in the rotation that the arrangement had last.
  OffsetTable SquareOffsetX{};
  OffsetTable SquareOffsetY{};

  // The coverings found so far, and after them the working slot with the board as it stands.
  std::vector<Covering> Solutions;
  std::size_t SolutionCount = 0;

  std::int32_t ElapsedSeconds = 0;
  std::string PlayerName;
  bool HelpShown = false;
};

}  // namespace brelta
