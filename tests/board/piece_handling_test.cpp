/*
 * Checks how pieces answer the mouse: dragging, turning, mirroring, snapping to cells and going
 * home. The player turns piece and cell numbers into pointer movements, and the robot supplies
 * single presses and releases where their order matters. Results are read as the place of a piece,
 * its placed flag and the cells that carry its tag. Cells are numbered row by row, 15 to a row, so
 * the cell below 16 is 31.
 */
#include "board_player.h"

namespace brelta {
namespace {

class PieceHandlingTest : public BoardTest {
 protected:
  const Elemenat& Piece(std::size_t piece) const { return board->Pieces()[piece]; }

  // The X has square 0 in its middle, so on cell 16 it covers these.
  const CellNumbers crossOn16{1, 15, 16, 17, 31};
  const Point homeOfX = player.PlaceOf(kX);
};

TEST_F(PieceHandlingTest, APieceFollowsTheLeftButtonAloneInFrontOfAllOthers) {
  const Point home = player.PlaceOf(kP);
  // The grip lies one pixel from the left edge of the square and 26 pixels down. All offsets here
  // are multiples of 15 twips, so places can be compared exactly.
  const Point grip = board->Pieces().SquaresOf(kP)[3] + Point{15, 390};
  robot.MoveTo(*board, grip);
  robot.Press();
  robot.MoveTo(*board, grip + Point{-3000, -45});
  EXPECT_EQ(player.PlaceOf(kP), (home + Point{-3000, -45}));
  // This carries the P exactly onto the home of the X, where the two overlap and the pixel shows
  // which one is in front.
  robot.MoveTo(*board, grip + homeOfX - home);
  EXPECT_EQ(ColorAt(Robot::Screenshot(*board), {512, 533}), (Color{72, 228, 251}));
  robot.Release();
  EXPECT_EQ(player.PlaceOf(kP), home);

  for (const MouseButton button : {MouseButton::Right, MouseButton::Middle}) {
    player.PointAt(kP);
    robot.Press(button);
    player.MoveTo(kBareBoardForm);
    EXPECT_EQ(player.PlaceOf(kP), home);
    robot.Release(button);
  }
}

TEST_F(PieceHandlingTest, ADragRepaintsAroundWhereThePieceWasAndIsAndNothingElse) {
  player.Carry(kP, player.CellPlace(16));
  while (robot.Repaint() > 0) continue;
  // The loop has used up all older repaints, so the count below comes from this one move. A box is
  // 5 squares of 28 pixels, 140 in all, and 142 with its margin. Cells 16 and 28 are 12 columns
  // apart, so the two boxes do not overlap and both count in full.
  player.MoveTo(player.CellPlace(28));
  EXPECT_EQ(robot.Repaint(), 2 * 142 * 142);  // Its box, and a pixel around.
}

TEST_F(PieceHandlingTest, RightClicksTurnAndLeftDoubleClicksMirrorAnUnplacedPiece) {
  player.PointAt(kL);
  for (const int rotation : {1, 2, 3, 0}) {
    robot.Click(MouseButton::Right);
    EXPECT_EQ(Piece(kL).Rotacija(), rotation);
  }
  // A right double click turns twice, from 0 to 2. A left one switches between a piece and its
  // mirror image, whose numbers are 12 apart: 5 and 17.
  robot.DoubleClick(MouseButton::Right);
  EXPECT_EQ(Piece(kL).Rotacija(), 2);
  EXPECT_EQ(Piece(kL).Raspored(), 5);

  robot.DoubleClick();
  EXPECT_EQ(Piece(kL).Raspored(), 17);
  robot.Click();
  robot.PressAgain();
  player.MoveTo(kBareBoardForm);
  EXPECT_EQ(Piece(kL).Raspored(), 5);
  EXPECT_EQ(Piece(kL).Place(), (Point{9615, 2340})) << "the second press does not drag";
}

TEST_F(PieceHandlingTest, NoClickDisturbsAPlacedPieceButItCanBeDraggedAway) {
  player.Drop(kX, player.CellPlace(16));
  for (const MouseButton button : kMouseButtons) {
    // A press takes the tags off the cells although the piece still counts as placed, and the
    // release puts them back. The second press of a double click does the same, and neither turns
    // nor mirrors the piece.
    robot.Press(button);
    EXPECT_TRUE(player.IsPlaced(kX));
    EXPECT_THAT(player.CellsTaggedBy(kX), IsEmpty());
    robot.Release(button);
    robot.PressAgain(button);
    EXPECT_THAT(player.CellsTaggedBy(kX), IsEmpty());
    robot.Release(button);
    EXPECT_EQ(player.CellsTaggedBy(kX), crossOn16);
  }
  EXPECT_EQ(Piece(kX).Raspored(), 10);
  EXPECT_EQ(Piece(kX).Rotacija(), 0);
  EXPECT_EQ(state.Solutions.at(0), board->Cells().Tags());

  // On a placed piece the second press of a double click does drag, unlike on an unplaced one.
  robot.Click();
  robot.PressAgain();
  player.MoveTo(kBareBoardForm);
  EXPECT_EQ(player.PlaceOf(kX), kBareBoardForm);
  EXPECT_FALSE(player.IsPlaced(kX));
}

TEST_F(PieceHandlingTest, ADropSnapsToTheFirstCellWithinHalfACell) {
  struct Case {
    std::size_t near;
    Point off;
    std::optional<std::size_t> landsOn;
  };
  // A cell is 420 twips wide, so 210 is still within reach of cell 20, while 211 is out of its
  // reach and 209 from cell 21. At -210, -210 the cells 4, 5, 19 and 20 are equally near, and the
  // lowest number wins. Beyond the outer rows no cell is in reach, and the piece goes home.
  for (const auto& [near, off, landsOn] : std::vector<Case>{
           {20, {210, 0}, 20},
           {20, {211, 0}, 21},
           {20, {0, 210}, 20},
           {20, {0, 211}, 35},
           {20, {-210, -210}, 4},
           {5, {0, -210}, 5},
           {5, {0, -211}, std::nullopt},
           {50, {0, 210}, 50},
           {50, {0, 211}, std::nullopt},
           {1, {}, std::nullopt},  // The I reaches two cells to either side.
           {13, {}, std::nullopt},
       }) {
    SCOPED_TRACE(testing::Message() << "cell " << near << " + " << off.left << ", " << off.top);
    player.Drop(kI, player.CellPlace(near) + off);
    EXPECT_EQ(player.IsPlaced(kI), landsOn.has_value());
    EXPECT_EQ(player.PlaceOf(kI), (landsOn ? player.CellPlace(*landsOn) : Point{1170, 3180}));
    EXPECT_EQ(player.CellsTaggedBy(kI), player.CellsUnder(kI));
  }
}

TEST_F(PieceHandlingTest, TakenCellsNeitherAttractNorTakeASquare) {
  player.Drop(kI, player.CellPlace(2));
  // On cell 2 the middle of the X would lie on the I. Cell 17 itself is free, but the upper arm
  // would need cell 2, so the X goes home again.
  for (const std::size_t cell : {2U, 17U}) {
    player.Drop(kX, player.CellPlace(cell));
    EXPECT_EQ(player.PlaceOf(kX), homeOfX) << cell;
  }
  EXPECT_EQ(player.CellsTaggedBy(kI), (CellNumbers{0, 1, 2, 3, 4}));

  // Turned upside down, the U has square 0 in its top row. Halfway, the taken cell is passed over.
  player.PointAt(kU);
  robot.DoubleClick(MouseButton::Right);
  // Cells 2 and 17 are both exactly 210 away. Cell 2 comes first but is taken, so square 0 lands
  // on 17 with the row 16 to 18, and the legs on 31 and 33.
  player.Drop(kU, player.CellPlace(2) + Point{0, 210});
  EXPECT_EQ(player.CellsTaggedBy(kU), (CellNumbers{16, 17, 18, 31, 33}));
}

TEST_F(PieceHandlingTest, AMiddleReleaseLeavesAMisfitSnappedButUnplaced) {
  // The middle of the X on cell 5, in the top row, leaves its upper arm off the board. The left
  // button stays down throughout, so the piece is still being carried when the middle one is
  // released.
  player.Carry(kX, player.CellPlace(5) + Point{90, 90});
  robot.Click(MouseButton::Middle);
  EXPECT_EQ(player.PlaceOf(kX), player.CellPlace(5));
  EXPECT_FALSE(player.IsPlaced(kX));
  EXPECT_THAT(player.CellsTaggedBy(kX), IsEmpty());
}

TEST_F(PieceHandlingTest, TwoHeldButtonsLeaveNoStrayTags) {
  player.Drop(kX, player.CellPlace(16));
  robot.Press();
  robot.Click(MouseButton::Right);
  robot.Release();
  EXPECT_TRUE(player.IsPlaced(kX));
  EXPECT_EQ(player.CellsTaggedBy(kX), crossOn16);

  player.Carry(kX, player.CellPlace(20));
  // The middle release places the X on cell 20 while the left button still holds it. The next move
  // must take those tags away again, or they would stay behind on cells the piece has left.
  robot.Click(MouseButton::Middle);
  EXPECT_TRUE(player.IsPlaced(kX));
  player.MoveTo(player.CellPlace(16));
  EXPECT_THAT(player.CellsTaggedBy(kX), IsEmpty());
  robot.Release();
  EXPECT_EQ(player.CellsTaggedBy(kX), crossOn16);
}

TEST_F(PieceHandlingTest, ABadCoordinateFileCostsTheTurnOrMirrorAndNothingElse) {
  player.Drop(kX, player.CellPlace(16));
  RemoveFile("Koord1.dat");
  WriteFile("Koord0.dat", "bad");
  player.PointAt(kI);
  robot.Click(MouseButton::Right);
  robot.DoubleClick();
  EXPECT_THAT(robot.Messages(),
              ElementsAre(MessageAbout("Koord1.dat"), MessageAbout("Koord0.dat")));
  EXPECT_THAT(TakeWarnings(), SizeIs(2));

  player.Drop(kI, player.CellPlace(47));
  EXPECT_EQ(player.CellsTaggedBy(kI), (CellNumbers{45, 46, 47, 48, 49}));
  EXPECT_EQ(player.CellsTaggedBy(kX), crossOn16);
}

}  // namespace
}  // namespace brelta
