/*
 * Takes the player's name and asks for the board, through the play button or Enter in the name
 * box. Both ways store the name and end in StartPlay. The play button without a name makes the
 * name frame blink instead; Timer2 drives the blink, and its last tick switches it off and puts
 * the focus back in the box.
 */
#include "start_screen.h"

#include <array>

#include "screen_buttons.h"

namespace brelta {
namespace {

constexpr FormDesign kDesign{.clientSize = {8940, 6000}};
constexpr Color kRed{255, 0, 0};

constexpr Rect kNameBox{{3060, 4200}, {2760, 495}};
constexpr TextStyle kNameStyle{Typeface::TimesNewRoman, 18, Weight::Bold, Alignment::Center,
                               kWhite};

enum Button : std::size_t { kStartButton, kExitButton, kNameFrame };
constexpr std::array<ButtonDesign, 3> kButtons{{
    kPlayButtonDesign,
    kExitButtonDesign,
    {.bounds = {{3300, 3375}, {2340, 660}}},
}};

constexpr std::chrono::milliseconds kBlinkInterval{100};
constexpr int kBlinkTicks = 6;  // Three times on and off.

}  // namespace

Form3::Form3(Forms& forms, Module1& state, ProgramFolder& folder)
    : Form(forms, kDesign),
      state_(state),
      Text1(*this, kNameBox, kNameStyle, kRed),
      demonstration_(*this),
      buttons_(*this, kButtons, folder),
      Shape2(*this, {}),
      Timer2(*this, kBlinkInterval) {
  Activate.Connect([this] { Text1.SetFocus(); });
  Text1.KeyDown.Connect([this](Key key) { OnKeyDown(key); });
  buttons_.Released.Connect([this](std::size_t index) { OnButton(index); });
  Timer2.Tick.Connect([this] { BlinkTick(); });

  state_.SolutionCount = 0;
  Shape2.SetVisible(false);
  SetBackColor(kRed);
  SetPicture(Bitmap::BuiltIn("start_screen.png"));
  buttons_.CutFrom(Picture());
}

void Form3::OnButton(std::size_t index) {
  // Stored for whichever button was released, so that the name is in place before StartPlay raises
  // PlayWanted.
  state_.PlayerName = Text1.Text();
  if (index == kExitButton) Unload();
  if (index != kStartButton) return;

  if (state_.PlayerName.empty()) {
    // Another click during the blink changes nothing, since the timer is on already.
    Timer2.SetEnabled(true);
  } else {
    StartPlay();
  }
}

void Form3::OnKeyDown(Key key) {
  // Enter in an empty box is ignored and, unlike the play button, starts no blink.
  if (key != Key::Enter || Text1.Text().empty()) return;
  state_.PlayerName = Text1.Text();
  StartPlay();
}

void Form3::StartPlay() {
  state_.HelpShown = false;
  // Raised first, so its handlers run while this form is still loaded.
  PlayWanted.Raise();
  Unload();
}

void Form3::BlinkTick() {
  // Odd ticks press the frame and even ones release it. The sixth therefore leaves it released and
  // BlinkOn false, ready for the next blink; an odd kBlinkTicks would leave it pressed.
  BlinkOn = !BlinkOn;
  buttons_.SetLook(kNameFrame, BlinkOn ? ButtonLook::Pressed : ButtonLook::Released);
  if (++BlinkCount < kBlinkTicks) return;

  BlinkCount = 0;
  Timer2.SetEnabled(false);
  Text1.SetFocus();
}

}  // namespace brelta
