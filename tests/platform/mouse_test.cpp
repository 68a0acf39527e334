/*
 * Plays mouse input on a blank form with two controls and compares the exact order of the events
 * they report. The handlers write to one shared log and keep the latest position in one field.
 * Tests clear the log after steps whose events do not matter.
 */
#include "fixtures.h"

namespace brelta {
namespace {

class MouseTest : public FormTest {
 protected:
  MouseTest() {
    Listen(a, "a");
    Listen(b, "b");
  }

  void Listen(Control& control, const std::string& name) {
    const auto note = [this, name](const std::string& what) {
      return [this, name, what](const MouseEvent& event) {
        log.push_back(name + " " + what + " " + std::to_string(static_cast<int>(event.Button)));
        last = {event.X, event.Y};
      };
    };
    control.MouseDown.Connect(note("down"));
    control.MouseMove.Connect(note("move"));
    control.MouseUp.Connect(note("up"));
    control.DblClick.Connect([this, name] { log.push_back(name + " double"); });
  }

  static constexpr Point kOverA{400, 500};
  static constexpr Point kOverB{3100, 500};

  const std::shared_ptr<BlankForm> form = Open<BlankForm>();
  Control a{*form, {{300, 300}, {900, 900}}};
  Control b{*form, {{3000, 300}, {900, 900}}};
  std::vector<std::string> log;
  Point last;
};

TEST_F(MouseTest, ADoubleClickHasNoSecondPress) {
  robot.MoveTo(*form, kOverA);
  robot.DoubleClick();
  EXPECT_THAT(log, ElementsAre("a move 0", "a down 1", "a up 1", "a double", "a up 1"));
  // Positions count from the control's own corner: 400 - 300 = 100 and 500 - 300 = 200.
  EXPECT_EQ(last, (Point{100, 200}));
}

TEST_F(MouseTest, ADoubleClickThatEndsOnAnotherControlIsAPressThere) {
  robot.MoveTo(*form, kOverA);
  robot.Click();
  log.clear();
  b.Move(a.Place());
  robot.PressAgain();
  EXPECT_THAT(log, ElementsAre("b down 1"));
}

TEST_F(MouseTest, ThePressedControlKeepsTheMouseUntilAllButtonsAreUp) {
  robot.MoveTo(*form, kOverA);
  robot.Press();
  a.Move({-900, 4500});
  a.ZOrder();
  robot.MoveTo(*form, kOverB);
  // The pressed control now lies at -900, 4500, so 3100 + 900 = 4000 and 500 - 4500 = -4000.
  EXPECT_EQ(last, (Point{4000, -4000}));
  robot.Press(MouseButton::Right);
  robot.MoveTo(*form, kOverB);
  robot.Release();
  robot.Release(MouseButton::Right);
  robot.MoveTo(*form, kOverB);
  // A move carries the sum of the held buttons, here 1 + 2 = 3. b gets nothing until both are up.
  EXPECT_THAT(log, ElementsAre("a move 0", "a down 1", "a move 1", "a down 2", "a move 3", "a up 1",
                               "a up 2", "b move 0"));
}

TEST_F(MouseTest, APressOnTheBareFormReachesNoControl) {
  robot.MoveTo(*form, {});
  robot.Press();
  robot.MoveTo(*form, kOverA);
  robot.Release();
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(MouseTest, LostReleasesComeOnceAndBeforeTheNextEvent) {
  const auto loseTwoReleases = [this] {
    robot.MoveTo(*form, kOverA);
    robot.Press();
    robot.Press(MouseButton::Right);
    robot.MoveTo(*form, kOverB);
    robot.LetGoElsewhere();
    log.clear();
  };
  loseTwoReleases();
  robot.MoveTo(*form, kOverB);
  robot.Release();
  EXPECT_THAT(log, ElementsAre("a up 1", "a up 2", "b move 0"));

  loseTwoReleases();
  robot.Click();
  EXPECT_THAT(log, ElementsAre("a up 1", "a up 2", "b down 1", "b up 1"));

  // The late release is itself one of the two lost ones and must not be reported twice.
  loseTwoReleases();
  robot.Release(MouseButton::Right);
  EXPECT_THAT(log, ElementsAre("a up 1", "a up 2"));

  loseTwoReleases();
  // This handler takes the place of the one from Listen, or the log would also hold "a up 1". It
  // unloads the form during the first release, so neither the second release nor the move may
  // follow.
  a.MouseUp.Connect([this](const MouseEvent&) {
    log.emplace_back("unload");
    form->Unload();
  });
  robot.MoveTo(*form, kOverB);
  EXPECT_THAT(log, ElementsAre("unload"));
}

}  // namespace
}  // namespace brelta
