/*
 * Loads pictures by name and turns a failed load into an empty result, with a set of file paths
 * deciding whether to warn.
 */
#include "program_folder.h"

#include <string>

#include "application.h"
#include "file_error.h"

namespace brelta {
namespace {

std::string InPixels(Size size) {
  return std::to_string(ToPixels(size.width)) + " by " + std::to_string(ToPixels(size.height)) +
         " pixels";
}

}  // namespace

std::optional<Bitmap> ProgramFolder::LoadPicture(std::string_view name,
                                                 std::optional<Size> requiredSize) {
  const std::filesystem::path file = File(name);
  try {
    Bitmap picture = Bitmap::Load(file);
    if (requiredSize && picture.NaturalSize() != *requiredSize) {
      // Thrown as the error of a failed load, so that one handler deals with both.
      throw FileError(file, "is not " + InPixels(*requiredSize));
    }
    // A success forgets the file, so a later failure warns again.
    warnedAbout_.erase(file);
    return picture;
  } catch (const FileError& error) {
    if (warnedAbout_.insert(file).second) Warn(error.what());
    return std::nullopt;
  }
}

}  // namespace brelta
