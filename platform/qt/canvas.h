// What the controls draw on during one repaint of their window.
#pragma once

#include <QPainter>
#include <QRegion>

#include <functional>
#include <string>

#include "bitmap.h"
#include "style.h"

namespace brelta {

class Canvas {
 public:
  Canvas(QPaintDevice& window, QRegion outdated);

  // Runs the drawing, cut off at the edges of the area, unless the area is up to date.
  void Within(const PixelRect& area, const std::function<void()>& drawing);

  void Fill(const PixelRect& area, Color color);
  // One pixel wide, just inside the area.
  void DrawFrame(const PixelRect& area, Color topAndLeft, Color bottomAndRight);
  void DrawPicture(const PixelRect& area, const Bitmap& picture);
  void DrawCaption(const PixelRect& area, const std::string& text, const TextStyle& style,
                   Qt::TextElideMode shortening);

 private:
  QPainter painter_;
  QRegion outdated_;
};

}  // namespace brelta
