/*
 * Follows the board from the last piece to the win: a sweep that lights the cells in turn, then a
 * flash of all of them, and only then the win. A covering that was won before is refused with a
 * message. The tests advance the timers with Tick, or run them out with FinishAnimation, and look
 * at pictures, tags, wins and the stored coverings.
 */
#include "board_player.h"

namespace brelta {
namespace {

class EndOfGameTest : public BoardTest {
 protected:
  void Win(std::string_view covering) {
    player.Cover(covering);
    player.FinishAnimation();
  }

  int CellsShowing(const Bitmap& picture) const {
    int count = 0;
    // The bound is included, so 61 cells are looked at, the last being the hidden one beside the
    // grid.
    for (std::size_t cell = 0; cell <= kCellCount; ++cell) {
      count += Difference(board->Cells().Cell(cell).Picture(), picture) == 0;
    }
    return count;
  }

  const Bitmap lit = Bitmap::Load(path / "Pozad3D2.jpg");
  const Bitmap plain = Bitmap::Load(path / "Pozad3D1.jpg");
};

TEST_F(EndOfGameTest, EachShapeCanBeWonAndItsCoveringIsStored) {
  for (std::size_t shape = 0; shape < 4; ++shape, player.ChangeShape()) {
    SCOPED_TRACE(shape);
    const Point home = player.PlaceOf(kI);
    Win(kCoverings[shape]);
    EXPECT_EQ(wins, shape + 1);
    EXPECT_EQ(player.PlaceOf(kI), home);

    ASSERT_EQ(state.SolutionCount, shape + 1);
    Covering expected;
    // Each cell's letter becomes the number of its piece as text: the letter at position 11 gives
    // "11".
    std::ranges::transform(kCoverings[shape], expected.begin(),
                           [](char letter) { return std::to_string(kPieceLetters.find(letter)); });
    EXPECT_EQ(state.Solutions[shape], expected);
  }
  EXPECT_THAT(robot.Messages(), IsEmpty());
}

TEST_F(EndOfGameTest, ARepeatIsRefusedAndAHalfTurnIsNotAlsoPastAHundredAndOneCoverings) {
  // These 101 entries are blank and match no covering. Two wins bring the count to 103, and the
  // refused repeat adds nothing.
  state.Solutions.resize(101);
  state.SolutionCount = 101;
  Win(kCoverings[0]);
  Win(HalfTurned(kCoverings[0]));
  EXPECT_EQ(wins, 2);

  Win(kCoverings[0]);
  EXPECT_THAT(robot.Messages(),
              ElementsAre(ShownMessage{"Brelta", "Ovu kombinaciju ste vec slozili"}));
  EXPECT_EQ(wins, 2);
  EXPECT_EQ(state.SolutionCount, 103);
  // A refusal also clears the board, and the clock goes on running.
  EXPECT_THAT(board->Cells().Tags(), Each(""));
  EXPECT_TRUE(board->Pieces().Placed.none());
  EXPECT_TRUE(board->Clock().Running());
}

TEST_F(EndOfGameTest, EveryAnimationSweeps59CellsAndFlashes23Frames) {
  for (const auto& covering : {std::string(kCoverings[0]), HalfTurned(kCoverings[0])}) {
    // Set back so that each pass counts its own win; the second shows that the animation starts
    // afresh.
    wins = 0;
    player.Cover(covering);
    robot.Tick(*board, 4ms);
    EXPECT_EQ(Difference(board->Cells().Cell(0).Picture(), lit), 0);
    // Of the 100 ticks asked for, 58 come before the sweep ends. With the first tick that makes 59
    // lit cells, and cell 59 waits for the flash.
    EXPECT_EQ(robot.Tick(*board, 4ms, 100), 58);
    EXPECT_EQ(CellsShowing(lit), 59);
    EXPECT_THAT(board->Cells().Free(), IsEmpty());

    for (int frame = 1; frame <= 23; ++frame) {
      EXPECT_EQ(wins, 0);
      ASSERT_EQ(robot.Tick(*board, 10ms), 1);
      // Odd frames are plain and even ones lit, so the 23rd leaves the grid plain. The hidden cell
      // takes no part, hence 60.
      EXPECT_EQ(CellsShowing(frame % 2 == 1 ? plain : lit), 60) << frame;
      EXPECT_THAT(board->Cells().Tags(), Each(""));
    }
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(robot.Tick(*board, 10ms), 0);
  }
}

TEST_F(EndOfGameTest, DuringTheAnimationDropsFindNoCellButTheShapeCanChange) {
  player.Cover(kCoverings[0]);
  player.Lay(kZ, kCoverings[0]);
  EXPECT_FALSE(player.IsPlaced(kZ));
  EXPECT_THAT(robot.Messages(), IsEmpty());

  // Runs out the sweep and two frames of the flash. The tags are blank by then, yet a drop must
  // still find no cell.
  robot.Tick(*board, 4ms, 100);
  robot.Tick(*board, 10ms, 2);
  player.Lay(kZ, kCoverings[0]);
  EXPECT_FALSE(player.IsPlaced(kZ));

  player.ChangeShape();
  player.FinishAnimation();
  // This covering fits the second shape, so winning with it shows that the change during the flash
  // took hold.
  Win(kCoverings[1]);
  EXPECT_EQ(wins, 2);
}

TEST_F(EndOfGameTest, BadCellPicturesLeaveTheCellsAloneAndTheAnimationRuns) {
  RemoveFile("Pozad3D1.jpg");
  // Two kinds of bad picture at once: one file is gone, and the other can be read but has the
  // wrong size.
  SavePicture(lit.Clip({0, 0, 28, 20}), path / "Pozad3D2.jpg");
  Win(kCoverings[0]);
  EXPECT_EQ(wins, 1);
  // All 61 cells, the hidden one included, keep the built-in picture.
  EXPECT_EQ(CellsShowing(Bitmap::BuiltIn("cell.png")), 61);
  EXPECT_THAT(board->Cells().Tags(), Each(""));
  EXPECT_THAT(TakeWarnings(),
              ElementsAre(HasSubstr("Pozad3D2.jpg: is not 28 by 28"), HasSubstr("Pozad3D1.jpg")));
}

}  // namespace
}  // namespace brelta
