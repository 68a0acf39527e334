/*
 * Opens the start form and, on its event, the board form, whose own events open the help and
 * result forms. Handlers are connected before Show, so they are in place once a form appears.
 */
#include "game.h"

#include <utility>

#include "board_form.h"
#include "help_window.h"
#include "result_screen.h"
#include "start_screen.h"

namespace brelta {

Game::Game(std::filesystem::path programFolder) : folder_(std::move(programFolder)) {}

void Game::ShowStartScreen() {
  auto& start = forms_.Load<Form3>(state_, folder_);
  start.PlayWanted.Connect([this] { ShowBoard(); });
  start.Show();
}

void Game::ShowBoard() {
  auto& board = forms_.Load<Form1>(state_, folder_);
  board.HelpWanted.Connect([this, &board] { forms_.Load<Form4>(state_).Show(board); });
  board.GameWon.Connect([this, &board] { forms_.Load<Form2>(state_, folder_).ShowResult(board); });
  board.Show();
}

}  // namespace brelta
