/*
 * Plays the whole program with simulated mouse and keys, from the start screen through the board
 * to the help and result windows. The fixture types a name to reach the board. Win then plays a
 * game to its end, and the tests look at the windows, the clock and HighScore.txt.
 */
#include "game.h"

#include "board_player.h"
#include "help_window.h"
#include "result_screen.h"
#include "start_screen.h"

namespace brelta {
namespace {

// Both lie inside the result screen's buttons: 1000 is between 360 and 2415, 8000 between 7620 and
// 8640, and 5100 between 4815 and 5475.
constexpr Point kContinueButton{1000, 5100};
constexpr Point kResultExitButton{8000, 5100};

void StartAsAna(Game& game) {
  game.ShowStartScreen();
  // Return makes the start screen unload itself; this pointer keeps the form alive until PressKey
  // is over.
  const auto start = game.AllForms().Find<Form3>();
  Robot::Type(*start, "Ana");
  Robot::PressKey(*start, RobotKey::Return);
}

using GameStartTest = FolderTest;

TEST_F(GameStartTest, ABadCoordinateFileEndsTheProgramWithAMessageAndStatus1) {
  const Robot robot;
  Game game(path);
  WriteFile("Koord0.dat", "1,2,3");
  EXPECT_EQ(game.AllForms().Run([&] { StartAsAna(game); }), 1);
  EXPECT_THAT(robot.Messages(), ElementsAre(MessageAbout("Koord0.dat: ends inside record 0")));
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Koord0.dat")));
}

class GameTest : public FolderTest {
 protected:
  std::shared_ptr<Form1> Start() {
    StartAsAna(game);
    return forms.Find<Form1>();
  }

  template <typename Kind>
  void ClickOn(Point place) {
    const auto form = forms.Find<Kind>();
    // A failed ASSERT leaves only this function, and the test goes on.
    ASSERT_TRUE(form);
    robot.MoveTo(*form, place);
    robot.Click();
  }

  void Win(std::string_view covering, int seconds) {
    // Help or the result screen may still be in front from an earlier step, so the board is
    // clicked first.
    ClickOn<Form1>(kBareBoardForm);
    player.PassSeconds(seconds);
    player.Cover(covering);
    player.FinishAnimation();
  }

  // The order counts: Start uses game and forms, and the player needs the board that Start
  // returns.
  Robot robot;
  Game game{path};
  Forms& forms = game.AllForms();
  const std::shared_ptr<Form1> board = Start();
  BoardPlayer player{robot, *board};
};

TEST_F(GameTest, ContinueStartsANewGameAndExitClosesEverything) {
  EXPECT_FALSE(forms.Find<Form3>());
  Win(kCoverings[0], 187);
  EXPECT_EQ(ReadFile("HighScore.txt"), "\"Ana   00:03:07\",187\r\n");

  ClickOn<Form2>(kContinueButton);
  EXPECT_FALSE(forms.Find<Form2>());
  player.PassSeconds(1);
  // One second after Continue the clock shows one second, so the 187 of the last game are gone.
  EXPECT_EQ(board->Clock().Text(), "00:00:01");

  ClickOn<Form1>(kBoardHelpButton);
  // A half turn passes as a new covering, where the same one again would be refused.
  Win(HalfTurned(kCoverings[0]), 0);
  ClickOn<Form2>(kResultExitButton);
  EXPECT_FALSE(forms.Find<Form>());
}

TEST_F(GameTest, AGameWonUnderTheOpenResultScreenCounts) {
  Win(kCoverings[0], 50);
  const auto screen = forms.Find<Form2>();
  // Won without closing the screen. 40 beats 50, so the record changes, and the same window takes
  // the new line.
  Win(HalfTurned(kCoverings[0]), 40);
  EXPECT_EQ(forms.Find<Form2>(), screen);
  // Label2 is made after Label1, so it is at index 1.
  EXPECT_EQ(ControlsOf<Label>(*screen).at(1)->Caption(), "Ana   00:00:40");
  EXPECT_EQ(ReadFile("HighScore.txt"), "\"Ana   00:00:40\",40\r\n");
}

TEST_F(GameTest, HelpIsOneWindowThatKeepsItsPlaceAndSetsItsFlagOnlyWhenItIsLoaded) {
  player.PassSeconds(7);
  ClickOn<Form1>(kBoardHelpButton);
  const auto help = forms.Find<Form4>();
  Robot::MoveWindow(*help, {20, 30});
  ClickOn<Form1>(kBoardHelpButton);
  EXPECT_EQ(forms.Find<Form4>(), help);
  EXPECT_TRUE(Robot::OnScreen(*help));
  EXPECT_EQ(Robot::PlaceOnScreen(*help), (Pixel{20, 30}));
  EXPECT_EQ(game.State().ElapsedSeconds, 7);

  Win(kCoverings[0], 0);
  ClickOn<Form2>(kContinueButton);
  ClickOn<Form1>(kBoardHelpButton);
  // Continue cleared the flag, and the dialog was still loaded, so the button had no new one to
  // make.
  EXPECT_FALSE(game.State().HelpShown);

  Robot::RequestClose(*help);
  ClickOn<Form1>(kBoardHelpButton);
  // The old pointer still owns the closed dialog, so a new one cannot turn up at the same address.
  EXPECT_NE(forms.Find<Form4>(), help);
  EXPECT_TRUE(game.State().HelpShown);

  ClickOn<Form1>(kBoardExitButton);
  EXPECT_FALSE(forms.Find<Form>());
}

TEST_F(GameTest, TheHelpLinesShowAndAreNotCutOff) {
  ClickOn<Form1>(kBoardHelpButton);
  const auto help = forms.Find<Form4>();
  const Bitmap asDesigned = Robot::Screenshot(*help);
  const auto lines = ControlsOf<Label>(*help);
  ASSERT_THAT(lines, SizeIs(4));
  const Bitmap aboveTheLines = asDesigned.Clip({39, 0, 271, 14});
  // The label tops in pixels: 218 twips are 14.5, hence 15. The strip compared with ends above the
  // first label and shows bare background.
  for (const int top : {15, 41, 65, 90}) {
    EXPECT_GT(Difference(asDesigned.Clip({39, top, 271, 14}), aboveTheLines), 100) << top;
  }
  // Far more room must change nothing in the picture; a line that had been cut off would now grow.
  for (Label* line : lines) line->Resize({9000, 900});
  EXPECT_EQ(Difference(Robot::Screenshot(*help), asDesigned), 0);
}

TEST_F(GameTest, AfterHelpAndARefusalTheNextGameIsTimedAfresh) {
  Win(kCoverings[0], 500);
  ClickOn<Form2>(kContinueButton);
  ClickOn<Form1>(kBoardHelpButton);
  // Refused as a repeat. If its 20 seconds were carried over, the next game would be recorded with
  // 110 instead of 90.
  Win(kCoverings[0], 20);
  ASSERT_THAT(robot.Messages(), SizeIs(1));

  Win(HalfTurned(kCoverings[0]), 90);
  EXPECT_EQ(ReadFile("HighScore.txt"), "\"Ana   00:01:30\",90\r\n");
}

TEST_F(GameTest, AVisitToHelpBeforeTheLastPieceDoesNotShortenTheTime) {
  ClickOn<Form1>(kBoardHelpButton);
  Win(kCoverings[0], 500);
  ClickOn<Form2>(kContinueButton);

  const std::string covering = HalfTurned(kCoverings[0]);
  player.PassSeconds(88);
  player.LayAllButLast(covering);
  // Help is still loaded, so this only goes there and back. 88 seconds before the visit and 2
  // after it make 90; a clock set back on the return would record 2.
  ClickOn<Form4>({100, 100});
  ClickOn<Form1>(kBareBoardForm);
  player.PassSeconds(2);
  player.Lay(kZ, covering);
  player.FinishAnimation();
  EXPECT_EQ(ReadFile("HighScore.txt"), "\"Ana   00:01:30\",90\r\n");
}

}  // namespace
}  // namespace brelta
