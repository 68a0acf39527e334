// Something that an object tells the world about, and the one handler that may listen to it.
#pragma once

#include <functional>
#include <utility>

namespace brelta {

template <typename... Arguments>
class Event {
 public:
  using Handler = std::function<void(Arguments...)>;

  void Connect(Handler handler) { handler_ = std::move(handler); }

  // Runs the handler, if there is one, to its end.
  void Raise(Arguments... arguments) const {
    if (handler_) handler_(arguments...);
  }

 private:
  Handler handler_;
};

}  // namespace brelta
