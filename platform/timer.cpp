/*
 * Keeps a window timer's id for exactly as long as the timer is on.
 */
#include "timer.h"

#include "form.h"
#include "qt/form_window.h"

namespace brelta {

void Timer::SetEnabled(bool enabled) {
  if (enabled == Enabled()) return;
  if (enabled) {
    id_ = form_.Window().StartTimer(interval_, Tick);
  } else {
    form_.Window().StopTimer(*id_);
    id_.reset();
  }
}

void Timer::Restart() {
  // Without this, the call below would return early and the old phase would run on.
  SetEnabled(false);
  SetEnabled(true);
}

}  // namespace brelta
