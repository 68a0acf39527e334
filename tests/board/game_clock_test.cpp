/*
 * Checks how the board counts and shows the seconds of a game, and when an activation sets them
 * back to zero. The player passes time and handles pieces, and a visit to another form and back
 * supplies the activation. The count is then read from the shared state.
 */
#include <thread>

#include "board_player.h"

namespace brelta {
namespace {

class GameClockTest : public BoardTest {
 protected:
  void VisitAnotherForm() {
    Open<BlankForm>();
    robot.MoveTo(*board, kBareBoardForm);
    robot.Click();
  }
};

TEST_F(GameClockTest, ShowsItsTicksAsHoursMinutesAndSeconds) {
  for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
           {0, ""},
           {1, "00:00:01"},
           {60, "00:01:00"},
           {3599, "00:59:59"},
           {3600, "01:00:00"},
           {32768, "09:06:08"},
           {360007, "00:00:07"},
       }) {
    // The count carries over from row to row, so the difference is passed and the rows have to
    // ascend. In the last row, 100 hours and 7 seconds, the hours start again at 00.
    player.PassSeconds(seconds - state.ElapsedSeconds);
    EXPECT_EQ(state.ElapsedSeconds, seconds);
    EXPECT_EQ(board->Clock().Text(), text);
  }
}

TEST_F(GameClockTest, ActivationRestartsItOnlyBeforeHelpAndWithNoPiecePlaced) {
  player.PassSeconds(5);
  state.HelpShown = true;
  VisitAnotherForm();
  EXPECT_EQ(state.ElapsedSeconds, 5);

  state.HelpShown = false;
  player.Drop(kX, player.CellPlace(16));
  VisitAnotherForm();
  EXPECT_EQ(state.ElapsedSeconds, 5);

  player.Drop(kX, kBareBoardForm);
  std::this_thread::sleep_for(500ms);
  VisitAnotherForm();
  EXPECT_EQ(state.ElapsedSeconds, 0);
  // The timer was half a second into its tick, so had it kept its phase, at most 500 ms would be
  // left.
  EXPECT_GT(Robot::TimeToTick(*board, 1000ms), 510ms) << "the first second is a whole one";
  EXPECT_EQ(board->Clock().Text(), "00:00:05");
}

TEST_F(GameClockTest, AWonGamesTimeOutlastsActivationsUntilTheAnimationIsOver) {
  player.PassSeconds(5);
  player.Cover(kCoverings[0]);
  VisitAnotherForm();
  robot.Tick(*board, 4ms, 100);
  VisitAnotherForm();
  player.PassSeconds(1);
  player.FinishAnimation();
  EXPECT_EQ(state.ElapsedSeconds, 5);

  state.HelpShown = true;
  VisitAnotherForm();
  player.PassSeconds(1);
  EXPECT_EQ(state.ElapsedSeconds, 1) << "a stopped clock starts, help or no help";
}

}  // namespace
}  // namespace brelta
