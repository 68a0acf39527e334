/*
 * Pictures from the program's resources and from files take the same way through decoding, and
 * their pixels are then shared as constant data. The empty picture is a null pointer, which has to
 * be ruled out before the pixels are touched.
 */
#include "bitmap.h"

#include <QImageReader>

#include "file_error.h"
#include "qt/conversions.h"

namespace brelta {
namespace {

Bitmap Decode(QImageReader& reader) {
  QImage image = reader.read();
  if (image.isNull()) {
    throw FileError(reader.fileName().toStdU16String(), reader.errorString().toStdString());
  }
  // These two formats are drawn without being converted at every repaint.
  image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                          : QImage::Format_RGB32);
  return Bitmap(Bitmap::Pixels{std::move(image)});
}

}  // namespace

Bitmap::Bitmap(Pixels pixels) : pixels_(std::make_shared<const Pixels>(std::move(pixels))) {}

Bitmap Bitmap::BuiltIn(const std::string& name) {
  // The prefix ":/" leads to Qt's compiled-in resources. The format must be named, since detection
  // is switched off next.
  QImageReader reader(":/" + QString::fromStdString(name), "png");
  reader.setAutoDetectImageFormat(false);  // Detecting would load every decoder at the start.
  return Decode(reader);
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
  QImageReader reader(ToQt(file));
  return Decode(reader);
}

Size Bitmap::NaturalSize() const {
  if (Empty()) return {};
  // An image 20 pixels wide gives 300 twips.
  return {ToTwips(pixels_->image.width()), ToTwips(pixels_->image.height())};
}

Bitmap Bitmap::Clip(const PixelRect& area) const {
  if (Empty()) return {};
  // The copy has pixels of its own, and parts of the area outside the image are filled with zero.
  return Bitmap(Pixels{pixels_->image.copy(ToQt(area))});
}

}  // namespace brelta
