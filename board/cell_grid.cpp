/*
 * Turns cell numbers into places, and centres the result in an area. The first cell's size serves
 * for the whole grid.
 */
#include "cell_grid.h"

#include <cmath>

namespace brelta {

Size LayOutGrid(const std::vector<Control*>& cells, std::size_t rows, std::size_t columns) {
  const Size cellSize = cells.front()->Bounds().size;
  const auto placeAt = [cellSize](std::size_t row, std::size_t column) {
    return Point{static_cast<Twips>(column) * cellSize.width,
                 static_cast<Twips>(row) * cellSize.height};
  };

  for (std::size_t cell = 0; cell < rows * columns; ++cell) {
    // With 15 columns, cell 17 goes to row 1, column 2.
    cells.at(cell)->Move(placeAt(cell / columns, cell % columns));
  }
  // The list must hold rows * columns + 1 cells, or at() throws.
  Control& spare = *cells.at(rows * columns);
  spare.Move(placeAt(rows - 1, columns));
  spare.SetVisible(false);

  const Point farCorner = placeAt(rows, columns);
  return {farCorner.left, farCorner.top};
}

Point CentredPlace(Size size, Size area, Twips lift) {
  // A width of 6315 in 12000 leaves 2842.5 on each side and gives 2842.
  return {std::floor((area.width - size.width) / 2),
          std::floor((area.height - size.height) / 2) - lift};
}

}  // namespace brelta
