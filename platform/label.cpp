/*
 * Keeps a line of text and draws it within the label's pixel bounds, asking for a repaint when the
 * text changes.
 */
#include "label.h"

#include <utility>

#include "qt/canvas.h"

namespace brelta {

Label::Label(Control& container, const Rect& bounds, const TextStyle& style, Overflow overflow)
    : Control(container, bounds), style_(style), overflow_(overflow) {}

void Label::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Repaint();
}

void Label::Draw(Canvas& canvas) const {
  // Shortening in the middle keeps both ends of the line.
  const Qt::TextElideMode shortening =
      overflow_ == Overflow::ShortenInMiddle ? Qt::ElideMiddle : Qt::ElideNone;
  canvas.DrawCaption(PixelBounds(), caption_, style_, shortening);
}

}  // namespace brelta
