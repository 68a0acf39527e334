/*
 * Checks picture buttons that are cut out of a background and laid over a blank form. The robot
 * moves and presses the mouse, and the results are read from screenshots, from the pointer's hot
 * spot and from the list of indices that the Released event fills. The buttons refer to the form,
 * so the fixture creates the form first.
 */
#include "picture_buttons.h"

#include "fixtures.h"

namespace brelta {
namespace {

// Bounds are in twips, 15 to a pixel. The first button's 360, 4815, 2055 and 660 are the pixels
// 24, 321, 137 and 44 used below.
constexpr std::array<ButtonDesign, 2> kDesigns{{
    {.bounds = {{360, 4815}, {2055, 660}}, .startsWithHand = true},
    {.bounds = {{3300, 3375}, {970, 660}}},
}};
constexpr Point kOverFirst{400, 4900};
constexpr Point kOverSecond{3400, 3400};

class PictureButtonsTest : public FormTest {
 protected:
  PictureButtonsTest() {
    buttons.CutFrom(background);
    buttons.Released.Connect([this](std::size_t index) { released.push_back(index); });
  }

  Bitmap Shown(const PixelRect& area) const { return Robot::Screenshot(*form).Clip(area); }

  const std::shared_ptr<BlankForm> form = Open<BlankForm>();
  const Bitmap background = Bitmap::BuiltIn("start_screen.png");
  PictureButtons buttons{*form, kDesigns, folder};
  std::vector<std::size_t> released;
};

TEST_F(PictureButtonsTest, AButtonShowsWhatLiesUnderItAndSinksWhilePressed) {
  const PixelRect first{24, 321, 137, 44};
  EXPECT_EQ(Difference(Shown(first), background.Clip(first)), 0);
  // The second button is 970 twips wide, which is 64 and two thirds pixels, and its picture is 64
  // pixels wide.
  EXPECT_EQ(
      Difference(ControlsOf<PictureBox>(*form)[1]->Picture(), background.Clip({220, 225, 64, 44})),
      0);

  robot.MoveTo(*form, kOverFirst);
  robot.Press();
  // Pressed, the picture moves two pixels right and down: the inner 133 by 40 pixels show what
  // began at the button's own corner. The last pixel at the lower right belongs to the white edge.
  EXPECT_EQ(Difference(Shown(first.Inset(2)), background.Clip({24, 321, 133, 40})), 0);
  EXPECT_EQ(ColorAt(Shown(first), {136, 43}), kWhite);
  robot.Release();
  EXPECT_EQ(Difference(Shown(first), background.Clip(first)), 0);
}

TEST_F(PictureButtonsTest, EveryReleaseActsWhateverTheButtonAndWhereverThePointer) {
  robot.MoveTo(*form, kOverSecond);
  robot.Press(MouseButton::Right);
  robot.Press(MouseButton::Middle);
  robot.MoveTo(*form, kOverFirst);
  EXPECT_THAT(released, IsEmpty());
  robot.Release(MouseButton::Right);
  robot.Release(MouseButton::Middle);
  robot.DoubleClick();
  // Both releases over the first button count for the second, where the presses were. The double
  // click then adds two releases of the first.
  EXPECT_THAT(released, ElementsAre(1, 1, 0, 0));
}

TEST_F(PictureButtonsTest, ThePointerIsAHandThatPointsWithItsFingertip) {
  robot.MoveTo(*form, kOverSecond);
  EXPECT_EQ(Robot::PointerHotSpot(*form), (Pixel{14, 0}));
  const Bitmap& hand = ControlsOf<PictureBox>(*form)[1]->MouseIcon().picture;
  EXPECT_EQ(ColorAt(hand, {14, 1}), (Color{255, 234, 193}));
  robot.MoveTo(*form, {});
  EXPECT_FALSE(Robot::PointerHotSpot(*form));
}

TEST_F(PictureButtonsTest, WithoutTheHandFileButtonsKeepTheirPointersAndWarnOnce) {
  // The buttons already exist here, so the file is read when the pointer first needs it. The
  // second button is left without a hand, while the first keeps the one it started with.
  WriteFile("Ruka1a.ico", "no icon");
  robot.MoveTo(*form, kOverSecond);
  EXPECT_FALSE(Robot::PointerHotSpot(*form));
  robot.MoveTo(*form, kOverFirst);
  EXPECT_EQ(Robot::PointerHotSpot(*form), (Pixel{14, 0}));
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Ruka1a.ico")));
}

}  // namespace
}  // namespace brelta
