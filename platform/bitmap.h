// A picture in memory. It never changes, so copies share their pixels.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "geometry.h"

namespace brelta {

class Bitmap {
 public:
  struct Pixels;

  // The empty picture, which shows nothing.
  Bitmap() = default;
  explicit Bitmap(Pixels pixels);

  // A PNG picture of assets/built_in, which is compiled into the program.
  static Bitmap BuiltIn(const std::string& name);
  // Reads the file anew on every call. Throws FileError.
  static Bitmap Load(const std::filesystem::path& file);

  bool Empty() const { return pixels_ == nullptr; }
  Size NaturalSize() const;
  Bitmap Clip(const PixelRect& area) const;

  // For the layer's own use; the picture must not be empty.
  const Pixels& Native() const { return *pixels_; }

  // Whether the two are one and the same picture, not whether they look alike.
  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  std::shared_ptr<const Pixels> pixels_;
};

// A picture to be shown as the mouse pointer.
struct Cursor {
  Bitmap picture;
  Pixel hotSpot;

  friend bool operator==(const Cursor&, const Cursor&) = default;
};

}  // namespace brelta
