/*
 * Reads a text file item by item up to the wanted record and returns that record's five places.
 */
#include "coordinate_file.h"

#include "application.h"
#include "file_error.h"
#include "item_reader.h"
#include "text_file.h"

namespace brelta {
namespace {

Twips ReadCoordinate(ItemReader& items, const std::filesystem::path& file, int record) {
  // An end inside a record throws, while an end between two records only warns.
  if (items.AtEnd()) throw FileError(file, "ends inside record " + std::to_string(record));
  if (const auto number = items.ReadFiniteNumber()) return *number;
  throw FileError(file, "record " + std::to_string(record) + " holds an item that is not a number");
}

}  // namespace

std::string CoordinateFileName(int rotation) {
  return "Koord" + std::to_string(rotation) + ".dat";
}

Squares ReadCoordinateRecord(const std::filesystem::path& file, int record) {
  const auto text = ReadTextFile(file);
  if (!text) throw FileError(file, "is missing");

  ItemReader items(*text);
  Squares squares{};
  // Each record overwrites the one before, so for record 2 a file with only 0 and 1 leaves record
  // 1 in the result.
  for (int present = 0; present <= record; ++present) {
    if (items.AtEnd()) {
      Warn(FileError(file, "ends before record " + std::to_string(record)).what());
      break;
    }
    // All lefts precede the tops, so the two loops cannot be merged.
    for (Point& square : squares) square.left = ReadCoordinate(items, file, present);
    for (Point& square : squares) square.top = ReadCoordinate(items, file, present);
  }
  return squares;
}

}  // namespace brelta
