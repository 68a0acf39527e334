// The control that shows one piece: five squares with the same tile, placed by the coordinate
// files. It passes on its squares' mouse events as its own and knows no rule of play.
#pragma once

#include <deque>
#include <optional>

#include "game_state.h"
#include "picture_controls.h"
#include "program_folder.h"
#include "user_control.h"

namespace brelta {

// A piece's saved design. A property that has its default value is left out.
struct PieceProperties {
  std::optional<int> Raspored;
  std::optional<int> Rotacija;
  std::optional<Bitmap> Picture;

  friend bool operator==(const PieceProperties&, const PieceProperties&) = default;
};

class Elemenat : public UserControl {
 public:
  // A new piece shows the default tile on five squares in a row, and has read no file.
  Elemenat(Control& container, Module1& state, const ProgramFolder& folder);

  void ReadProperties(const PieceProperties& saved);
  PieceProperties WriteProperties() const;

  // Assigning the arrangement or the rotation reads the coordinate file, even if the value is the
  // same. If that throws (FileError, or std::out_of_range for the arrangement), nothing changes.

  // The arrangement: 0 to 11 for the twelve pieces, and 12 more for their mirror images.
  int Raspored() const { return pose_.raspored; }
  void SetRaspored(int New_Raspored);

  // Quarter turns clockwise, 0 to 3.
  int Rotacija() const { return pose_.rotacija; }
  void SetRotacija(int New_Rotacija);

  const std::optional<Bitmap>& Picture() const { return picture_; }
  void SetPicture(std::optional<Bitmap> New_Picture);

 private:
  struct Pose {
    int raspored;
    int rotacija;
  };

  void Initialize();
  void InitProperties();
  void PassOnMouseEvents(Image& square);
  void LoadOrGoBackTo(Pose before);
  void LoadArrangement(int rotation);
  void ShowPicture();

  Module1& state_;
  const ProgramFolder& folder_;
  std::deque<Image> Image1;
  Pose pose_{};
  std::optional<Bitmap> picture_;
};

}  // namespace brelta
