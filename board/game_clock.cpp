/*
 * Counts timer ticks into the shared ElapsedSeconds and shows them as hours, minutes and seconds.
 * Stopping leaves both the count and the text as they are, so the time of a finished game can
 * still be read.
 */
#include "game_clock.h"

namespace brelta {
namespace {

constexpr Rect kLabelBounds{{5340, 2535}, {1335, 435}};
constexpr TextStyle kLabelStyle{Typeface::TimesNewRoman, 18, Weight::Bold, Alignment::Center,
                                kBlack};
constexpr std::chrono::milliseconds kInterval{1000};

std::string LastTwoDigits(std::int32_t number) {
  // Adding 100 keeps the leading zero: 7 becomes 107 and then "07". A number of 100 shows as "00".
  const std::string digits = std::to_string(100 + number % 100);
  return digits.substr(1);
}

std::string ClockText(std::int32_t elapsedSeconds) {
  // 3725 seconds give 1, 2 and 5, shown as "01:02:05".
  const std::int32_t ClockHours = elapsedSeconds / 3600;
  const std::int32_t ClockMinutes = elapsedSeconds / 60 % 60;
  const std::int32_t ClockSeconds = elapsedSeconds % 60;
  return LastTwoDigits(ClockHours) + ":" + LastTwoDigits(ClockMinutes) + ":" +
         LastTwoDigits(ClockSeconds);
}

}  // namespace

GameClock::GameClock(Form& form, Module1& state)
    : state_(state), Label1(form, kLabelBounds, kLabelStyle), Timer3(form, kInterval) {
  Timer3.Tick.Connect([this] { Tick(); });
}

void GameClock::Restart() {
  state_.ElapsedSeconds = 0;
  Timer3.Restart();
}

void GameClock::Stop() {
  Timer3.SetEnabled(false);
}

void GameClock::ClearText() {
  Label1.SetCaption("");
}

void GameClock::Tick() {
  ++state_.ElapsedSeconds;
  Label1.SetCaption(ClockText(state_.ElapsedSeconds));
}

}  // namespace brelta
