/*
 * Checks what a change of shape does to the panel, the cells, the homes of the pieces and the
 * background, and when it is held back. The tests work the board through the player and compare it
 * with kLayouts, whose order is that in which double clicks bring up the shapes.
 */
#include "board_player.h"

namespace brelta {
namespace {

using BoardShapesTest = BoardTest;

struct Layout {
  Rect panel;
  Point lastCell;
  const char* background;
  Point piece4;
  Point piece5;
};

// Cells are 420 twips apart, so the last cell tells the shape: 5880 is 14 steps and 1260 is 3,
// which makes 15 columns by 4 rows. The others are 12 by 5, 10 by 6 and 20 by 3, with 60 cells
// each.
constexpr std::array<Layout, 4> kLayouts{{
    {{{2842, 3660}, {6315, 1695}}, {5880, 1260}, "PozadinaBlue0.jpg", {330, 2340}, {9615, 2340}},
    {{{3472, 3450}, {5055, 2115}}, {4620, 1680}, "PozadinaBlue0.jpg", {330, 2340}, {9615, 2340}},
    {{{3892, 3240}, {4215, 2535}}, {3780, 2100}, "PozadinaBlue0.jpg", {330, 2340}, {9615, 2340}},
    {{{1792, 3170}, {8415, 1275}}, {7980, 840}, "PozadinaBlue1.jpg", {3270, 4590}, {6630, 4590}},
}};

TEST_F(BoardShapesTest, DoubleClicksGoRoundTheFourShapes) {
  // Steps 4 and 5 go past the fourth shape and must find the first two again.
  for (std::size_t step = 0; step < 6; ++step, player.ChangeShape()) {
    SCOPED_TRACE(step);
    const Layout& layout = kLayouts[step % 4];
    const BoardCells& cells = board->Cells();
    EXPECT_EQ(cells.Panel().Bounds(), layout.panel);
    EXPECT_EQ(cells.Cell(59).Place(), layout.lastCell);
    EXPECT_EQ(cells.Cell(60).Place(), (layout.lastCell + Point{420, 0}));
    EXPECT_FALSE(cells.Cell(60).Visible());
    EXPECT_EQ(Difference(board->Picture(), Bitmap::Load(path / layout.background)), 0);
    EXPECT_EQ(Difference(Robot::Screenshot(*board), Robot::Redrawn(*board)), 0);

    // Dropped away from the cells, a piece goes to its home, which is a different one in the
    // fourth shape.
    player.Drop(4, kBareBoardForm);
    EXPECT_EQ(board->Pieces()[4].Place(), layout.piece4);
    EXPECT_EQ(board->Pieces()[5].Place(), layout.piece5);
  }
}

TEST_F(BoardShapesTest, APlacedPieceHoldsTheShapeAndOneWhoseReleaseWasLostKeepsItsHome) {
  const Point home = player.PlaceOf(kX);
  player.Drop(kX, player.CellPlace(16));
  player.ChangeShape();
  EXPECT_EQ(board->Cells().Panel().Bounds(), kLayouts[0].panel);

  player.Carry(kX, kBareBoardForm);
  // The piece was lifted off the cells before its release got lost, so it no longer holds the
  // shape.
  robot.LetGoElsewhere();
  player.ChangeShape();
  EXPECT_EQ(board->Cells().Panel().Bounds(), kLayouts[1].panel);
  player.Drop(kX, {});
  EXPECT_EQ(player.PlaceOf(kX), home);
}

TEST_F(BoardShapesTest, TheButtonsLeaveNoPatchOnEitherBackground) {
  for (const char* file : {"PozadinaBlue0.jpg", "PozadinaBlue1.jpg"}) {
    for (const PixelRect button : {PixelRect{257, 165, 64, 35}, PixelRect{483, 165, 59, 35}}) {
      const Bitmap painted = Bitmap::Load(path / file).Clip(button);
      EXPECT_LE(Difference(Robot::Screenshot(*board).Clip(button), painted), 4) << file;
    }
  }
}

TEST_F(BoardShapesTest, TheBuiltInBackgroundStandsInForABadOne) {
  RemoveFile("PozadinaBlue1.jpg");
  // Three changes lead from the first shape to the fourth, the one layout that uses the removed
  // file.
  for (int step = 0; step < 3; ++step) player.ChangeShape();
  EXPECT_EQ(board->Cells().Panel().Bounds(), kLayouts[3].panel);
  EXPECT_EQ(Difference(board->Picture(), Bitmap::BuiltIn("board.png")), 0);
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("PozadinaBlue1.jpg")));
}

}  // namespace
}  // namespace brelta
