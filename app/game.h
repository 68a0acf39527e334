// The whole game: it owns the shared state and the forms, and says which form leads to which.
#pragma once

#include <filesystem>

#include "forms.h"
#include "game_state.h"
#include "program_folder.h"

namespace brelta {

class Game {
 public:
  explicit Game(std::filesystem::path programFolder);

  void ShowStartScreen();

  Forms& AllForms() { return forms_; }
  Module1& State() { return state_; }

 private:
  void ShowBoard();

  Module1 state_;
  ProgramFolder folder_;
  Forms forms_;  // Last, because the forms refer to the other two.
};

}  // namespace brelta
