/*
 * Plays the board with a long random mix of mouse actions and timer ticks, and checks after each
 * step that comes to rest that pieces and cell tags agree. Act makes one random choice, and
 * PlayToWin covers the whole board at regular intervals so that wins and repeats occur too. The
 * expected tags are worked out anew from the placed pieces, independently of those on the board.
 */
#include <random>

#include "board_design.h"
#include "board_player.h"

namespace brelta {
namespace {

class RandomPlayTest : public BoardTest {
 protected:
  RandomPlayTest() {
    // Stray releases must not end the game.
    for (PictureBox* box : ControlsOf<PictureBox>(*board)) box->MouseUp.Connect({});
  }

  // The bound must not be 0; the result runs from 0 to bound - 1.
  std::size_t Below(std::size_t bound) { return random_() % bound; }
  // From -250 to 250 twips, a little more than half a cell of 420, so that a drop aimed at one
  // cell can also reach its neighbour. Times 60 it spans 15000 either way, well past the edges of
  // the form.
  Twips Jitter() { return static_cast<Twips>(Below(501)) - 250; }
  MouseButton AnyButton() { return Below(2) == 0 ? MouseButton::Left : kMouseButtons[Below(3)]; }

  bool AnyHeld() const {
    return std::ranges::any_of(kMouseButtons,
                               [this](MouseButton button) { return robot.Holds(button); });
  }

  void ReleaseAll() {
    for (const MouseButton button : kMouseButtons) {
      if (robot.Holds(button)) robot.Release(button);
    }
  }

  void Act() {
    const MouseButton button = AnyButton();
    const std::size_t choice = Below(100);
    // With a button already down, a choice below 40 falls through to the next branch. A held piece
    // is thus carried to some cell in 45 of 100 steps.
    if (choice < 40 && !AnyHeld()) {
      player.PointAt(Below(kPieceCount));
      robot.Press(button);
    } else if (choice < 45) {
      player.MoveTo(player.CellPlace(Below(kCellCount)) + Point{Jitter(), Jitter()});
    } else if (choice < 50) {
      player.MoveTo({Jitter() * 60, Jitter() * 60});
    } else if (choice < 55) {
      for (const auto interval : {4ms, 10ms, 1000ms}) robot.Tick(*board, interval, 8);
    } else if (choice < 58) {
      robot.LetGoElsewhere();
      player.MoveTo({Jitter() * 60, Jitter() * 60});
    } else if (choice < 70) {
      ReleaseAll();
    } else if (robot.Holds(button)) {
      robot.Release(button);
    } else if (choice < 80) {
      robot.Click(button);
      // The button stays down, so later steps continue from the second press of a double click.
      robot.PressAgain(button);
    } else {
      robot.Press(button);
    }
  }

  // Chance alone never covers the board, so now and then the player gets down to it.
  void PlayToWin() {
    ReleaseAll();
    player.FinishAnimation();
    // The origin is no place for a piece on the cells, so this clears the board before the
    // covering is laid.
    for (std::size_t piece = 0; piece < kPieceCount; ++piece) player.Drop(piece, {});
    // Whole division drops what the panel has beyond its columns: 6300 twips, or slightly more,
    // give 15. The count must occur in kColumns, whose order has to match that of kCoverings,
    // since the position in one is the index into the other.
    const auto columns = static_cast<int>(board->Cells().Panel().Bounds().size.width) / 420;
    const auto* const shape = std::ranges::find(kColumns, columns);
    player.Cover(kCoverings[static_cast<std::size_t>(shape - kColumns.begin())]);
  }

  bool Animating() {
    // An animation is recognised by its running timer: a stopped one has no time to its next tick.
    return std::ranges::any_of(std::array{4ms, 10ms}, [this](auto interval) {
      return Robot::TimeToTick(*board, interval).has_value();
    });
  }

  // An unplaced piece may rest at its designed place or in its own bay of the wide surroundings;
  // anywhere else it is astray.
  bool LiesAstray(std::size_t piece) const {
    const Point place = board->Pieces()[piece].Place();
    const auto inBay = [&](const auto& bay) { return bay.piece == piece && bay.place == place; };
    return !player.IsPlaced(piece) && place != kDesignedPiecePlaces[piece] &&
           std::ranges::none_of(kWideSurroundings.bays, inBay);
  }

  // The tags that the placed pieces call for.
  Covering ExpectedTags() const {
    Covering tags;
    for (std::size_t piece = 0; piece < kPieceCount; ++piece) {
      if (!player.IsPlaced(piece)) continue;
      const CellNumbers cells = player.CellsUnder(piece);
      EXPECT_THAT(cells, SizeIs(5));
      // Tags are strings joined in order of piece number, so a cell under two pieces would get
      // both numbers.
      for (const std::size_t cell : cells) tags[cell] += std::to_string(piece);
    }
    return tags;
  }

 private:
  static constexpr std::array kColumns{15, 12, 10, 20};
  // The fixed seed yields the same sequence of numbers in every run.
  std::mt19937 random_{20261226};
};

TEST_F(RandomPlayTest, EveryPieceEndsAtHomeOrOnTheCellsThatItTags) {
  int checksWithPiecesPlaced = 0;
  for (int step = 0; step < 120'000; ++step) {
    if (step % 2000 == 0) PlayToWin();
    Act();
    // While a button is held or an animation runs, tags may be off the cells and pieces on their
    // way, so such steps are not checked.
    if (AnyHeld() || Animating()) continue;
    ASSERT_EQ(board->Cells().Tags(), ExpectedTags()) << "step " << step;
    for (std::size_t piece = 0; piece < kPieceCount; ++piece) {
      ASSERT_FALSE(LiesAstray(piece)) << "piece " << piece << " at step " << step;
    }
    checksWithPiecesPlaced += board->Pieces().Placed.any();
  }
  // These guard against a run that passes because hardly any step was checked with pieces on the
  // board, or because no game was won.
  EXPECT_GT(checksWithPiecesPlaced, 10'000);
  EXPECT_GT(wins, 1);
  EXPECT_THAT(robot.Messages(), testing::Not(IsEmpty())) << "no repeat was played";
}

}  // namespace
}  // namespace brelta
