// A borderless box in which one line of any length is typed. It stays where it was made.
#pragma once

#include <string>

#include "control.h"

namespace brelta {

enum class Key { Enter, Other };

class TextBox : public Control {
 public:
  TextBox(Control& container, const Rect& bounds, const TextStyle& style, Color backColor);

  // In UTF-8. Line breaks that were pasted in have become blanks.
  std::string Text() const;
  void SetFocus() override;

  // Comes before the key takes effect in the box.
  Event<Key> KeyDown;

 private:
  class Slot;
  Slot& slot_;
};

}  // namespace brelta
