// "Play game" and "Exit", which the start screen and the result screen have in the same places.
#pragma once

#include "picture_buttons.h"

namespace brelta {

inline constexpr ButtonDesign kPlayButtonDesign{.bounds = {{360, 4815}, {2055, 660}},
                                                .startsWithHand = true};
inline constexpr ButtonDesign kExitButtonDesign{.bounds = {{7620, 4815}, {1020, 660}}};

}  // namespace brelta
