/*
 * Finds a cell for square 0 first, then checks all five squares once the piece has been moved
 * there.
 */
#include "drop_rules.h"

#include <algorithm>
#include <cmath>

namespace brelta {

std::optional<Point> SnapTarget(Point firstSquare, const FreeCells& cells) {
  constexpr Twips kReach = kSquareSize.width / 2;
  for (const FreeCell& cell : cells) {
    const Point gap = firstSquare - cell.place;
    // The reach is 210 and inclusive, so a square midway between two free cells takes the lower
    // number.
    if (std::abs(gap.left) <= kReach && std::abs(gap.top) <= kReach) return cell.place;
  }
  return std::nullopt;
}

std::optional<MatchedCells> Fit(const Squares& squares, const FreeCells& cells) {
  MatchedCells matched{};
  for (std::size_t square = 0; square < kSquaresPerPiece; ++square) {
    const auto beneath = std::ranges::find(cells, squares[square], &FreeCell::place);
    if (beneath == cells.end()) return std::nullopt;
    matched[square] = beneath->number;
  }
  return matched;
}

}  // namespace brelta
