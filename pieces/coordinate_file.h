// The files Koord0.dat to Koord3.dat, which give the pieces their shapes: one file for each quarter
// turn, one record for each arrangement, and in a record five lefts and then five tops.
#pragma once

#include <filesystem>
#include <string>

#include "game_state.h"

namespace brelta {

std::string CoordinateFileName(int rotation);

// A file that ends before the record gives its last one, or zeros if it has none, with a warning.
// Throws FileError if it is missing, unreadable or damaged before the end of that record.
Squares ReadCoordinateRecord(const std::filesystem::path& file, int record);

}  // namespace brelta
