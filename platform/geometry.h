// Places and sizes. The game measures in twips; pixels matter only for drawing and for finding
// what lies under the pointer.
#pragma once

namespace brelta {

using Twips = float;

inline constexpr Twips kTwipsPerPixel = 15;

struct Point {
  Twips left = 0;
  Twips top = 0;

  friend constexpr bool operator==(const Point&, const Point&) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.left + b.left, a.top + b.top}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.left - b.left, a.top - b.top}; }
};

struct Size {
  Twips width = 0;
  Twips height = 0;

  friend constexpr bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  Point place;
  Size size;

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Pixel {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(const Pixel&, const Pixel&) = default;
};

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  constexpr bool Contains(Pixel pixel) const {
    return pixel.x >= left && pixel.x < left + width && pixel.y >= top && pixel.y < top + height;
  }
  constexpr PixelRect Inset(int margin) const {
    return {left + margin, top + margin, width - 2 * margin, height - 2 * margin};
  }
};

// The nearest whole number of pixels. Halves go up on both sides of zero, so places a whole number
// of pixels apart stay so. Values far beyond any screen are held at a bound that is safe to add.
int ToPixels(Twips length);
PixelRect ToPixels(const Rect& rect);

// The number of whole pixels in a length, rounded down.
int WholePixels(Twips length);

constexpr Twips ToTwips(int pixels) {
  return static_cast<Twips>(pixels) * kTwipsPerPixel;
}

}  // namespace brelta
