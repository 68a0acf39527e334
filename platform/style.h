// Colours and fonts.
#pragma once

#include <cstdint>

namespace brelta {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

// Colours that the desktop chooses.
enum class SystemColor { Window, WindowText, DialogFace, DialogText };

Color ColorOf(SystemColor color);

enum class Typeface { TimesNewRoman, MsSansSerif };
enum class Weight { Regular, Bold };
enum class Alignment { Left, Center };

struct TextStyle {
  Typeface typeface;
  float points;  // At 96 dots to the inch, like the twips, whatever the display says.
  Weight weight;
  Alignment alignment;
  Color color;
};

}  // namespace brelta
