// Ticks at a fixed interval while it is on and its form is loaded.
#pragma once

#include <chrono>
#include <optional>

#include "event.h"

namespace brelta {

class Form;

// A timer is a member of its form, as the controls are. It starts switched off.
class Timer {
 public:
  Timer(Form& form, std::chrono::milliseconds interval) : form_(form), interval_(interval) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  bool Enabled() const { return id_.has_value(); }
  // Switching on a timer that is on already keeps its phase.
  void SetEnabled(bool enabled);
  // Switches the timer on, with the next tick a full interval from now.
  void Restart();

  Event<> Tick;

 private:
  Form& form_;
  std::chrono::milliseconds interval_;
  std::optional<int> id_;
};

}  // namespace brelta
