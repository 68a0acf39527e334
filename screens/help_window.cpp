/*
 * Builds the help dialog from a table in which each row gives one label's text, top and height,
 * while left edge, width and style are shared. All of it happens in the constructor.
 */
#include "help_window.h"

#include <array>

namespace brelta {
namespace {

constexpr FormDesign kDesign{.clientSize = {5235, 1860},
                             .border = FormBorder::FixedDialog,
                             .caption = "  Help",
                             .hasIcon = true};

struct HelpLine {
  const char* text;
  Twips top;
  Twips height;
};

// At 15 twips to the pixel, the labels begin 39 pixels from the left and are 271 wide.
constexpr Twips kLineLeft = 585;
constexpr Twips kLineWidth = 4065;
constexpr std::array<HelpLine, 4> kLines{{
    {"Rotacija objekta : Desni klik po njemu", 218, 315},
    {"Efekat ogledala objekta : Dupli klik po njemu", 608, 285},
    {"Promena dimenzije polja : Dupli klik po polju", 968, 300},
    {"Nacin popune polja : Uhvati i pusti objekat", 1343, 300},
}};

}  // namespace

Form4::Form4(Forms& forms, Module1& state) : Form(forms, kDesign) {
  const TextStyle style{Typeface::MsSansSerif, 9.75, Weight::Regular, Alignment::Left,
                        ColorOf(SystemColor::DialogText)};
  for (const HelpLine& line : kLines) {
    const Rect bounds{{kLineLeft, line.top}, {kLineWidth, line.height}};
    Label1.emplace_back(*this, bounds, style).SetCaption(line.text);
  }
  // A dialog that is still loaded and merely comes up again does not pass here, so it leaves the
  // flag as it is.
  state.HelpShown = true;
}

}  // namespace brelta
