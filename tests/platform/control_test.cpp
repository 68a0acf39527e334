/*
 * Checks the conversion from twips to pixels and the way controls are drawn with it. The
 * conversion is tested by itself, then through screenshots of controls in different containers and
 * before and after each kind of change. A label's text is measured by the extent of its black
 * pixels.
 */
#include <limits>

#include "fixtures.h"
#include "label.h"
#include "shape.h"

namespace brelta {
namespace {

TEST(Geometry, RoundsAlikeOnBothSidesOfZeroAndSurvivesAbsurdValues) {
  for (const Twips place : {0.0F, 7.0F, 7.5F, 8.0F, 2842.0F}) {
    for (const int pixels : {-1000, -28, -1, 1, 28}) {
      // Moving by whole pixels must not change the rounding. At 7.5 twips, half a pixel, one pixel
      // less is -7.5; rounding halves away from zero would give 1 and -1, which are two pixels
      // apart.
      EXPECT_EQ(ToPixels(place + ToTwips(pixels)), ToPixels(place) + pixels) << place;
    }
  }
  EXPECT_EQ(ToPixels(2842), 189);
  EXPECT_EQ(ToPixels(218), 15);

  using Limits = std::numeric_limits<Twips>;
  // Converting a NaN or a value beyond the range of int is undefined in C++, so such places have
  // to be dealt with before the conversion.
  for (const Twips absurd : {Limits::max(), Limits::lowest(), Limits::quiet_NaN()}) {
    EXPECT_FALSE(ToPixels(Rect{{absurd, absurd}, {420, 420}}).Contains({0, 0}));
  }
}

using ControlTest = FormTest;

TEST_F(ControlTest, TheSameTwipsAreTheSamePixelsInAnyContainer) {
  const auto form = Open<BlankForm>();
  PictureBox panel(*form, {{307, 307}, {1500, 1500}});
  // 307 and 7 twips round to pixels 20 and 0, but their sum of 314 rounds to 21, as for the outer
  // control. Places must therefore be added up in twips before they are rounded.
  Control inner(panel, {{7, 7}, {420, 420}});
  Control outer(*form, {{314, 314}, {420, 420}});
  outer.SetBackColor(kBlack);
  const Bitmap outerAlone = Robot::Screenshot(*form);

  inner.SetBackColor(kBlack);
  outer.SetVisible(false);
  EXPECT_EQ(Difference(Robot::Screenshot(*form), outerAlone), 0);
}

TEST_F(ControlTest, EveryChangeReachesTheScreen) {
  const auto form = Open<BlankForm>();
  PictureBox box(*form, {{300, 300}, {900, 900}});
  Shape shape(*form, {{900, 900}, {900, 900}});
  Label label(*form, {{3000, 300}, {900, 600}},
              {Typeface::TimesNewRoman, 18, Weight::Bold, Alignment::Left, kBlack});
  // The changes build on one another, so their order matters. The box has to overlap the shape
  // when it is brought to the front, so it moves away later, and it is hidden last because no
  // change to it would show after that.
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"colour", [&] { box.SetBackColor(kBlack); }},
      {"picture", [&] { box.SetPicture(Bitmap::BuiltIn("cell.png")); }},
      {"border", [&] { box.SetBorderStyle(BorderStyle::Sunken); }},
      {"border colour",
       [&] {
         shape.SetBorderColor({255, 0, 0});
       }},
      {"caption", [&] { label.SetCaption("Ana"); }},
      {"order", [&] { box.ZOrder(); }},
      {"place",
       [&] {
         box.Move({300, 3000});
       }},
      {"size",
       [&] {
         box.Resize({600, 1800});
       }},
      {"visibility", [&] { box.SetVisible(false); }},
  };
  for (const auto& [what, change] : changes) {
    const Bitmap before = Robot::Screenshot(*form);
    change();
    const Bitmap after = Robot::Screenshot(*form);
    EXPECT_GT(Difference(after, before), 0) << what;
    // A full redraw must match what the change itself had repainted; a difference means that some
    // area was left stale.
    EXPECT_EQ(Difference(after, Robot::Redrawn(*form)), 0) << what;
  }
}

TEST_F(ControlTest, LabelsShowMarkupAsItIsTyped) {
  const auto form = Open<BlankForm>();
  Label label(*form, {{}, {6000, 600}},
              {Typeface::TimesNewRoman, 18, Weight::Bold, Alignment::Left, kBlack});
  const auto inkWidth = [&](const std::string& caption) {
    label.SetCaption(caption);
    const Bitmap shot = Robot::Screenshot(*form);
    int width = 0;
    for (int x = 0; x < 400; ++x) {
      // Keeps the last column that contains black, which is the right end of the text, or 0 when
      // there is none.
      for (int y = 0; y < 40; ++y) width = ColorAt(shot, {x, y}) == kBlack ? x : width;
    }
    return width;
  };
  // The ampersand and the tag must take up room of their own. The font is bold already, so a tag
  // taken as markup would leave the width of the plain name.
  EXPECT_GT(inkWidth("&Ana"), inkWidth("Ana") + 10);
  EXPECT_GT(inkWidth("<b>Ana"), inkWidth("Ana") + 30);
}

}  // namespace
}  // namespace brelta
