// The board's window and its four shapes, and where the pieces wait around them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "form.h"
#include "game_state.h"

namespace brelta {

inline constexpr FormDesign kBoardForm{.clientSize = {12000, 9000}, .hasIcon = true};

inline constexpr Size kPieceBox{2100, 2100};
inline constexpr std::array<Point, kPieceCount> kDesignedPiecePlaces{{
    {330, 330},
    {3480, 330},
    {6825, 330},
    {9615, 330},
    {330, 2340},
    {9615, 2340},
    {330, 4710},
    {9615, 4770},
    {330, 6945},
    {3270, 6945},
    {6630, 6945},
    {9615, 6945},
}};

// What lies around the board. The longest shape reaches over the side bays of two pieces, so it
// has a background of its own with other bays for them.
struct Surroundings {
  struct Bay {
    std::size_t piece;
    Point place;
  };

  const char* backgroundFile;
  std::array<Bay, 2> bays;
};

inline constexpr Surroundings kUsualSurroundings{
    "PozadinaBlue0.jpg", {{{4, kDesignedPiecePlaces[4]}, {5, kDesignedPiecePlaces[5]}}}};
inline constexpr Surroundings kWideSurroundings{"PozadinaBlue1.jpg",
                                                {{{4, {3270, 4590}}, {5, {6630, 4590}}}}};

struct BoardShape {
  std::size_t Rows;
  std::size_t Columns;
  Twips Lift;
  std::optional<Surroundings> surroundings;  // If none, those of the shape before stay.
};

inline constexpr std::array<BoardShape, 4> kBoardShapes{{
    {4, 15, 0, kUsualSurroundings},
    {5, 12, 0, std::nullopt},
    {6, 10, 0, std::nullopt},
    {3, 20, 700, kWideSurroundings},
}};

}  // namespace brelta
