/*
 * Drives the start screen by keys, clicks and timer ticks, and reads its look back from
 * screenshots. Starting play raises PlayWanted, whose handler notes the name in the shared state
 * at that moment, and unloads the form; Reopen then loads a new one and connects the handler
 * again. Ticks of 100ms run the blinking of the name frame, those of 700ms the demonstration grid.
 */
#include "start_screen.h"

#include "fixtures.h"

namespace brelta {
namespace {

constexpr Point kStartButton{1000, 5100};
constexpr Point kExitButton{8000, 5100};
constexpr Point kNameFrame{4000, 3600};

class StartScreenTest : public FormTest {
 protected:
  StartScreenTest() { Reopen(); }

  void Reopen() {
    screen = Open<Form3>(state, folder);
    screen->PlayWanted.Connect([this] { startedAs.push_back(state.PlayerName); });
  }

  void ClickAt(Point place) {
    robot.MoveTo(*screen, place);
    robot.Click();
  }

  bool FrameLooksPressed() const {
    return ColorAt(Robot::Screenshot(*screen), {375, 268}) == kWhite;
  }

  // The grid as it shows, with a letter for each colour in the order of painting.
  std::string Grid() const {
    static constexpr std::array<Color, 13> kColors{{{255, 100, 100},
                                                    {100, 100, 255},
                                                    {100, 255, 100},
                                                    {150, 50, 200},
                                                    {200, 50, 50},
                                                    {255, 130, 100},
                                                    {50, 150, 200},
                                                    {200, 200, 50},
                                                    {150, 200, 100},
                                                    {255, 70, 180},
                                                    {155, 155, 220},
                                                    {255, 40, 20},
                                                    kWhite}};
    const Bitmap shot = Robot::Screenshot(*screen);
    std::string grid;
    for (int cell = 0; cell < 60; ++cell) {
      // Cells are 16 pixels apart, 15 to a row, so cell 16 has its corner at 194, 157. The corner
      // belongs to the black border, so the colour is read one pixel further in.
      const Pixel corner{178 + cell % 15 * 16, 141 + cell / 15 * 16};
      EXPECT_EQ(ColorAt(shot, corner), kBlack);
      const Color color = ColorAt(shot, {corner.x + 1, corner.y + 1});
      // White has index 12 and gives a dot. A colour that is not in the table gives index 13, the
      // question mark.
      grid += "ULXFNPYWITZV.?"[std::ranges::find(kColors, color) - kColors.begin()];
    }
    return grid;
  }

  std::shared_ptr<Form3> screen;
  std::vector<std::string> startedAs;
};

TEST_F(StartScreenTest, EitherEnterKeyOrTheButtonStartsPlayWithTheNameAsTyped) {
  Robot::Type(*screen, " Žika, Ђура ");
  Robot::PressKey(*screen, RobotKey::Return);
  Reopen();
  Robot::Type(*screen, "  ");
  Robot::PressKey(*screen, RobotKey::KeypadEnter);
  Reopen();
  // Each line break turns into one space, and \r\n counts as a single break.
  Robot::Paste(*screen, "a\r\nb\nc");
  ClickAt(kStartButton);
  EXPECT_THAT(startedAs, ElementsAre(" Žika, Ђура ", "  ", "a b c"));
  EXPECT_FALSE(forms.Find<Form3>());
}

TEST_F(StartScreenTest, NothingElseStartsPlay) {
  Robot::PressKey(*screen, RobotKey::Return);
  EXPECT_EQ(robot.Tick(*screen, 100ms), 0) << "Enter without a name does not blink";

  Robot::Type(*screen, "Ana");
  Robot::PressKey(*screen, RobotKey::Tab);
  Robot::PressKey(*screen, RobotKey::Return);
  // A click on the frame does not give the focus back to the box, so Enter still does nothing,
  // although the state already holds the name.
  ClickAt(kNameFrame);
  Robot::PressKey(*screen, RobotKey::Return);
  EXPECT_EQ(state.PlayerName, "Ana");
  EXPECT_TRUE(forms.Find<Form3>());

  ClickAt(kExitButton);
  EXPECT_FALSE(forms.Find<Form3>());
  EXPECT_THAT(startedAs, IsEmpty());
}

TEST_F(StartScreenTest, WithoutANameTheFrameBlinksThreeTimesAndTheBoxGetsTheFocusBack) {
  for (int blink = 0; blink < 2; ++blink) {
    ClickAt(kStartButton);
    // Typing is lost while the frame blinks, so this text must not turn up in the name checked at
    // the end.
    Robot::Type(*screen, "lost");
    std::string looks;
    // A result other than 1 means that the blinking is over. The limit of 10 ends the loop if it
    // never stops.
    while (looks.size() < 10 && robot.Tick(*screen, 100ms) == 1) {
      looks += FrameLooksPressed() ? '#' : '-';
      if (looks.size() == 3) ClickAt(kStartButton);  // Does not prolong it.
    }
    EXPECT_EQ(looks, "#-#-#-");
  }
  Robot::Type(*screen, "Ana");
  Robot::PressKey(*screen, RobotKey::Return);
  EXPECT_THAT(startedAs, ElementsAre("Ana"));
}

TEST_F(StartScreenTest, TheDemonstrationCoversTheGridInTwelveTicksAndWipesItInTheThirteenth) {
  const std::string order = "ULXFNPYWITZV";
  const std::string covering =
      "UUXFFPPPIIIIIZZ"
      "UXXXFFPPWWTTTZV"
      "UUXLFNNNYWWTZZV"
      "LLLLNNYYYYWTVVV";
  // The frontmost Shape is made black, so that a wipe to white that reached it would show.
  Shape& hidden = *ControlsOf<Shape>(*screen).back();
  ASSERT_EQ(hidden.Tag, "");
  hidden.SetBackColor(kBlack);

  // The first look comes before any tick. After tick 2 only U and L show, after tick 12 all
  // letters do, and 13 % 13 = 0 expects an empty grid again.
  for (std::size_t tick = 0; tick < 28; ++tick, robot.Tick(*screen, 700ms)) {
    std::string expected = covering;
    std::ranges::replace_if(
        expected, [&](char letter) { return order.find(letter) >= tick % 13; }, '.');
    EXPECT_EQ(Grid(), expected) << "after tick " << tick;
  }
  EXPECT_EQ(hidden.BackColor(), kBlack);
}

}  // namespace
}  // namespace brelta
