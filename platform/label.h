// One line of plain UTF-8 text on a transparent background.
#pragma once

#include <string>

#include "control.h"

namespace brelta {

// What a label does with a line that is wider than itself.
enum class Overflow { CutAtEdge, ShortenInMiddle };

class Label : public Control {
 public:
  Label(Control& container, const Rect& bounds, const TextStyle& style,
        Overflow overflow = Overflow::CutAtEdge);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

 private:
  void Draw(Canvas& canvas) const override;

  TextStyle style_;
  Overflow overflow_;
  std::string caption_;
};

}  // namespace brelta
