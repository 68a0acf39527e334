// Equal cells in rows and columns, as the board and the demonstration both have them.
#pragma once

#include <cstddef>
#include <vector>

#include "control.h"

namespace brelta {

// Places the cells row by row from the top left and gives the size that they fill. A grid has one
// cell more than it shows; that spare one is hidden, just right of the last row.
Size LayOutGrid(const std::vector<Control*>& cells, std::size_t rows, std::size_t columns);

// The place, in whole twips, of something centred in an area and then lifted.
Point CentredPlace(Size size, Size area, Twips lift);

}  // namespace brelta
