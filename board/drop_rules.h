// Where a dropped piece lands. All places are on the form.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "game_state.h"

namespace brelta {

struct FreeCell {
  std::size_t number;
  Point place;
};

using FreeCells = std::vector<FreeCell>;  // In the order of their numbers.
using MatchedCells = std::array<std::size_t, kSquaresPerPiece>;

// The place of the first free cell within half a cell of the piece's square 0, both ways.
std::optional<Point> SnapTarget(Point firstSquare, const FreeCells& cells);

// The numbers of the cells under the squares, if every square lies exactly on a free one.
std::optional<MatchedCells> Fit(const Squares& squares, const FreeCells& cells);

}  // namespace brelta
