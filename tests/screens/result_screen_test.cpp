/*
 * Plays games of a given length and checks the lines on the result screen, the record file and the
 * reports of failures. The fixture starts from a record of 100 seconds; ShowGameOf drives the
 * clock, loads the screen and hands it the board. A lower time replaces the record, and the whole
 * shown line, time included, is stored as the name.
 */
#include "result_screen.h"

#include "board_player.h"

namespace brelta {
namespace {

constexpr const char* kRecord = "\"Ivo   the best\",100\r\n";

class ResultScreenTest : public BoardTest {
 protected:
  ResultScreenTest() {
    state.PlayerName = "Ana";
    WriteFile("HighScore.txt", kRecord);
  }

  // Gives the best line and this game's line.
  std::vector<std::string> ShowGameOf(int seconds) {
    board->Clock().Restart();
    player.PassSeconds(seconds);
    auto& screen = forms.Load<Form2>(state, folder);
    screen.ShowResult(*board);
    EXPECT_TRUE(Robot::OnScreen(screen));
    EXPECT_EQ(board->Clock().Text(), "");
    const auto labels = ControlsOf<Label>(screen);
    return {labels.at(0)->Caption(), labels.at(1)->Caption()};
  }

  auto FileCount() const {
    return std::ranges::distance(std::filesystem::directory_iterator(path));
  }
};

TEST_F(ResultScreenTest, OnlyAStrictlyLowerTimeGoesOnRecord) {
  const auto filesBefore = FileCount();
  // 65541 seconds are 18:12:21. A count that wrapped at 65536 would give 5 and wrongly beat the
  // record.
  EXPECT_THAT(ShowGameOf(65536 + 5), ElementsAre("Ivo   the best", "Ana   18:12:21"));
  EXPECT_THAT(ShowGameOf(100), ElementsAre("Ivo   the best", "Ana   00:01:40"));
  EXPECT_EQ(ReadFile("HighScore.txt"), kRecord);

  EXPECT_THAT(ShowGameOf(99), ElementsAre("Ana   00:01:39", "Ana   00:01:39"));
  EXPECT_EQ(ReadFile("HighScore.txt"), "\"Ana   00:01:39\",99\r\n");
  EXPECT_EQ(FileCount(), filesBefore);
}

TEST_F(ResultScreenTest, WithoutARecordAnyGameIsTheBest) {
  RemoveFile("HighScore.txt");
  EXPECT_THAT(ShowGameOf(500), Each("Ana   00:08:20"));
  // 600 seconds would lose to the 500 just stored, so the damaged file has to count as no record.
  WriteFile("HighScore.txt", "damaged");
  EXPECT_THAT(ShowGameOf(600), Each("Ana   00:10:00"));
  EXPECT_EQ(ReadFile("HighScore.txt"), "\"Ana   00:10:00\",600\r\n");
  EXPECT_THAT(TakeWarnings(), SizeIs(1));
  EXPECT_THAT(robot.Messages(), IsEmpty());
}

TEST_F(ResultScreenTest, AFailedWriteKeepsTheRecordAndIsReported) {
  const auto filesBefore = FileCount();
  // The lambda's end lifts the write limit, which the last game needs in order to save its result.
  const auto lines = [this] {
    const FullDisk fullDisk;
    return ShowGameOf(5);
  }();
  EXPECT_THAT(lines, ElementsAre("Ivo   the best", "Ana   00:00:05"));
  EXPECT_EQ(ReadFile("HighScore.txt"), kRecord);
  EXPECT_EQ(FileCount(), filesBefore);
  EXPECT_THAT(robot.Messages(), ElementsAre(MessageAbout("HighScore.txt: cannot be written")));
  EXPECT_THAT(TakeWarnings(), SizeIs(1));

  // 6 beats 100 but not 5, so the result that could not be written was not kept as the best.
  EXPECT_THAT(ShowGameOf(6), Each("Ana   00:00:06"));
}

TEST_F(ResultScreenTest, AFileThatCannotBeReadIsLeftAloneAndReported) {
  ShowGameOf(200);
  {
    // 5 seconds would beat the record, yet the file must stay as it is. The block's end makes it
    // readable again for ReadFile.
    const WriteOnlyFile writeOnly(path / "HighScore.txt");
    EXPECT_THAT(ShowGameOf(5), ElementsAre("", "Ana   00:00:05"));
  }
  EXPECT_EQ(ReadFile("HighScore.txt"), kRecord);
  EXPECT_THAT(robot.Messages(), ElementsAre(MessageAbout("HighScore.txt: cannot be read")));
  EXPECT_THAT(TakeWarnings(), SizeIs(1));
}

TEST_F(ResultScreenTest, EachLineShowsUnderItsHeadingOnTheScreensOwnPicture) {
  ShowGameOf(200);
  const Bitmap shown = Robot::Screenshot(*forms.Find<Form2>());
  const Bitmap picture = Bitmap::BuiltIn("result_screen.png");
  for (const PixelRect line : {PixelRect{67, 191, 468, 34}, PixelRect{165, 286, 272, 34}}) {
    EXPECT_TRUE(HasColor(shown.Clip(line), {255, 255, 192})) << line.top;
  }
  // These are the full-width strips above, between and below the two lines: 191 + 34 = 225 and 286
  // + 34 = 320.
  for (const PixelRect rest :
       {PixelRect{0, 0, 602, 191}, PixelRect{0, 225, 602, 61}, PixelRect{0, 320, 602, 82}}) {
    EXPECT_EQ(Difference(shown.Clip(rest), picture.Clip(rest)), 0) << rest.top;
  }
}

TEST_F(ResultScreenTest, TheTimeStaysInSightBehindALongName) {
  state.PlayerName = "Aleksandra Petrović Njegoš iz Novog Sada";
  const auto shownLine = [this](int seconds) {
    ShowGameOf(seconds);
    return Robot::Screenshot(*forms.Find<Form2>()).Clip({165, 286, 272, 34});
  };
  // The times differ in the last digit alone, so equal pictures would mean that the name hides the
  // time. Neither beats 100, so the calls may run in either order.
  EXPECT_GT(Difference(shownLine(101), shownLine(102)), 0);
}

}  // namespace
}  // namespace brelta
