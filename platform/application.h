// The running program as the toolkit sees it, and its lines on standard error.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace brelta {

inline constexpr const char* kProgramName = "Brelta";

// There is one of these, made before anything else of the layer is used and destroyed last.
class Application {
 public:
  Application(int& argc, char** argv);
  ~Application();

  // Where the executable lies.
  static std::filesystem::path Folder();

 private:
  struct Toolkit;
  std::unique_ptr<Toolkit> toolkit_;
};

// Writes one line to standard error.
void Warn(std::string_view message);

}  // namespace brelta
