#include "application.h"

#include <QApplication>

#include <iostream>

namespace brelta {

struct Application::Toolkit : QApplication {
  using QApplication::QApplication;
};

Application::Application(int& argc, char** argv) : toolkit_(std::make_unique<Toolkit>(argc, argv)) {
  QApplication::setApplicationName(kProgramName);
  // The program ends with its last form, which Forms knows better than the toolkit does.
  QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() = default;

std::filesystem::path Application::Folder() {
  return QApplication::applicationDirPath().toStdU16String();
}

void Warn(std::string_view message) {
  std::cerr << kProgramName << ": " << message << '\n';
}

}  // namespace brelta
