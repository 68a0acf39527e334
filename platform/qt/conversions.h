// The layer's values as Qt's, and back.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <filesystem>

#include "bitmap.h"
#include "geometry.h"
#include "style.h"

namespace brelta {

// Completes the type that Bitmap only declares. Code must include this header before it can reach
// the image behind Native().
struct Bitmap::Pixels {
  QImage image;
};

inline QRect ToQt(const PixelRect& rect) {
  return {rect.left, rect.top, rect.width, rect.height};
}

inline QColor ToQt(Color color) {
  return {color.red, color.green, color.blue};
}

inline Color FromQt(const QColor& color) {
  return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
          static_cast<std::uint8_t>(color.blue())};
}

// Goes by way of UTF-16, so that names outside the local encoding survive.
inline QString ToQt(const std::filesystem::path& path) {
  return QString::fromStdU16String(path.u16string());
}

// Gives the horizontal part alone; callers add the vertical flag.
inline Qt::Alignment ToQt(Alignment alignment) {
  return alignment == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft;
}

inline QFont FontOf(const TextStyle& style) {
  constexpr Twips kTwipsPerPoint = 20;
  // The substitutes are named because the desktop's own choice may be too wide for the labels.
  QFont font(style.typeface == Typeface::TimesNewRoman
                 ? QStringList{"Times New Roman", "Liberation Serif"}
                 : QStringList{"MS Sans Serif", "Liberation Sans"});
  // A size in pixels keeps the display's own dots per inch out of it. At 15 twips to the pixel,
  // 8.25 points are 165 twips and so 11 pixels.
  font.setPixelSize(ToPixels(style.points * kTwipsPerPoint));
  font.setBold(style.weight == Weight::Bold);
  return font;
}

}  // namespace brelta
