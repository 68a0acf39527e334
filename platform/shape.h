// A filled rectangle with an outline one pixel wide. The mouse passes through it.
#pragma once

#include "control.h"

namespace brelta {

// It starts in the desktop's colours for a window and its text.
class Shape : public Control {
 public:
  Shape(Control& container, const Rect& bounds);

  void SetBorderColor(Color color);

 private:
  void Draw(Canvas& canvas) const override;
  bool TakesMouse() const override { return false; }

  Color borderColor_ = ColorOf(SystemColor::WindowText);
};

}  // namespace brelta
