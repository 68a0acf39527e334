/*
 * Draws for the controls through one QPainter, which stays open on the window for as long as the
 * canvas exists. Within sets the clip for the drawing it is given, and the other methods paint
 * under the clip in force at the time.
 */
#include "qt/canvas.h"

#include <utility>

#include "qt/conversions.h"

namespace brelta {

Canvas::Canvas(QPaintDevice& window, QRegion outdated)
    : painter_(&window), outdated_(std::move(outdated)) {
  // On a display with a scale factor the pictures are enlarged.
  painter_.setRenderHint(QPainter::SmoothPixmapTransform);
}

void Canvas::Within(const PixelRect& area, const std::function<void()>& drawing) {
  if (!outdated_.intersects(ToQt(area))) return;
  painter_.save();
  // Intersecting keeps a nested call inside the outer area, and the restore below brings the outer
  // clip back.
  painter_.setClipRect(ToQt(area), Qt::IntersectClip);
  drawing();
  painter_.restore();
}

void Canvas::Fill(const PixelRect& area, Color color) {
  painter_.fillRect(ToQt(area), ToQt(color));
}

void Canvas::DrawFrame(const PixelRect& area, Color topAndLeft, Color bottomAndRight) {
  const auto [left, top, width, height] = area;
  Fill({left, top, width, 1}, topAndLeft);
  Fill({left, top, 1, height}, topAndLeft);
  // These two go last and so win the top right and bottom left corners. With left 10 and width 5,
  // the right edge is column 14.
  Fill({left, top + height - 1, width, 1}, bottomAndRight);
  Fill({left + width - 1, top, 1, height}, bottomAndRight);
}

void Canvas::DrawPicture(const PixelRect& area, const Bitmap& picture) {
  if (!picture.Empty()) painter_.drawImage(area.left, area.top, picture.Native().image);
}

void Canvas::DrawCaption(const PixelRect& area, const std::string& text, const TextStyle& style,
                         Qt::TextElideMode shortening) {
  painter_.setFont(FontOf(style));
  painter_.setPen(ToQt(style.color));
  // The font must be set by now, as the metrics are those of the painter's current font.
  const QString line =
      painter_.fontMetrics().elidedText(QString::fromStdString(text), shortening, area.width);
  const auto alignment = static_cast<int>(ToQt(style.alignment).toInt());
  painter_.drawText(ToQt(area), alignment | Qt::AlignTop | Qt::TextSingleLine, line);
}

}  // namespace brelta
