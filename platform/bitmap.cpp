#include "bitmap.h"

#include <QImageReader>

#include "file_error.h"
#include "qt/conversions.h"

namespace brelta {

Bitmap::Bitmap(Pixels pixels) : pixels_(std::make_shared<const Pixels>(std::move(pixels))) {}

Bitmap Bitmap::BuiltIn(const std::string& name) {
  return Load(":/" + name);
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
  QImageReader reader(ToQt(file));
  QImage image = reader.read();
  if (image.isNull()) throw FileError(file, reader.errorString().toStdString());

  // These two formats are drawn without being converted at every repaint.
  image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                          : QImage::Format_RGB32);
  return Bitmap(Pixels{std::move(image)});
}

Size Bitmap::NaturalSize() const {
  if (Empty()) return {};
  return {ToTwips(pixels_->image.width()), ToTwips(pixels_->image.height())};
}

Bitmap Bitmap::Clip(const PixelRect& area) const {
  if (Empty()) return {};
  return Bitmap(Pixels{pixels_->image.copy(ToQt(area))});
}

}  // namespace brelta
