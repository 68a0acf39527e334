#include "geometry.h"

#include <cmath>

namespace brelta {
namespace {

int FloorWithinBounds(double pixels) {
  constexpr double kBound = 1 << 24;
  // Unlike std::clamp, these two also turn a NaN into a number.
  return static_cast<int>(std::fmin(std::fmax(std::floor(pixels), -kBound), kBound));
}

}  // namespace

int ToPixels(Twips length) {
  return FloorWithinBounds(double{length} / kTwipsPerPixel + 0.5);
}

PixelRect ToPixels(const Rect& rect) {
  return {ToPixels(rect.place.left), ToPixels(rect.place.top), ToPixels(rect.size.width),
          ToPixels(rect.size.height)};
}

int WholePixels(Twips length) {
  return FloorWithinBounds(double{length} / kTwipsPerPixel);
}

}  // namespace brelta
