/*
 * Keeps one Application alive around the game while the forms run.
 */
#include "application.h"
#include "game.h"

int main(int argc, char** argv) {
  const brelta::Application application(argc, argv);
  brelta::Game game(brelta::Application::Folder());
  return game.AllForms().Run([&game] { game.ShowStartScreen(); });
}
