// What most tests start from: a scratch copy of the program's folder, and a robot to play.
#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "forms.h"
#include "game_state.h"
#include "program_folder.h"
#include "robot.h"

namespace brelta {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

void PrintTo(Point point, std::ostream* out);
void PrintTo(Color color, std::ostream* out);
void PrintTo(const ShownMessage& message, std::ostream* out);

inline auto MessageAbout(const std::string& words) {
  return AllOf(Field(&ShownMessage::title, "Brelta"), Field(&ShownMessage::text, HasSubstr(words)));
}

class FolderTest : public testing::Test {
 protected:
  FolderTest();
  ~FolderTest() override;

  void WriteFile(const std::string& name, const std::string& bytes) const;
  std::string ReadFile(const std::string& name) const;
  void RemoveFile(const std::string& name) const;
  // Puts a folder in the file's place, which not even root can read.
  void MakeUnreadable(const std::string& name) const;

  // The lines written to standard error since the last call.
  std::vector<std::string> TakeWarnings();

  const std::filesystem::path path;

 private:
  std::stringstream warnings_;
  std::streambuf* standardError_;
};

class FormTest : public FolderTest {
 protected:
  // The test shares the form, so that it can still be looked at after it is unloaded.
  template <typename Kind, typename... Arguments>
  std::shared_ptr<Kind> Open(Arguments&&... arguments) {
    forms.Load<Kind>(std::forward<Arguments>(arguments)...).Show();
    return forms.Find<Kind>();
  }

  Robot robot;
  Module1 state;
  ProgramFolder folder{path};
  Forms forms;
};

class BlankForm : public Form {
 public:
  explicit BlankForm(Forms& forms) : Form(forms, {.clientSize = {6000, 6000}}) {}
};

// From back to front.
template <typename Kind>
std::vector<Kind*> ControlsOf(const Control& container) {
  std::vector<Kind*> found;
  for (Control* control : container.Controls()) {
    if (auto* match = dynamic_cast<Kind*>(control)) found.push_back(match);
  }
  return found;
}

// While this exists no file can grow past a few bytes, as on a full disk, and for root too.
class FullDisk {
 public:
  FullDisk();
  ~FullDisk();

 private:
  std::uint64_t limitBefore_;
};

// While this exists the file could be replaced but cannot be read, not even by root.
class WriteOnlyFile {
 public:
  explicit WriteOnlyFile(std::filesystem::path file);
  ~WriteOnlyFile();

 private:
  std::filesystem::path file_;
  std::uint32_t privilegesBefore_;
};

}  // namespace brelta
