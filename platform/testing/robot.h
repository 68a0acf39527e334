// Stands in for the player and the desktop in tests. It sends Qt's own events to the forms'
// windows, so they take the same way through the layer as real ones.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "form.h"
#include "mouse_router.h"

namespace brelta {

struct ShownMessage {
  std::string title;
  std::string text;
  bool stopIconAndOkAlone = true;

  friend bool operator==(const ShownMessage&, const ShownMessage&) = default;
};

enum class RobotKey { Return, KeypadEnter, Tab };

// While a robot exists, it closes every message box and the forms' timers tick only when it says.
class Robot {
 public:
  Robot();
  ~Robot();

  // Call before the Application is made.
  static void UseNoDisplay();

  // The pointer is at one place on one form, and the buttons act there.
  void MoveTo(Form& form, Point place);
  void Press(MouseButton button = MouseButton::Left);
  void Release(MouseButton button = MouseButton::Left);
  void PressAgain(MouseButton button = MouseButton::Left);  // Soon enough for a double click.
  void Click(MouseButton button = MouseButton::Left);
  void DoubleClick(MouseButton button = MouseButton::Left);
  void LetGoElsewhere();  // Releases all buttons where no form hears of it.
  bool Holds(MouseButton button) const;

  // These go to the control that has the focus.
  static void Type(Form& form, const std::string& text);
  static void Paste(Form& form, const std::string& text);
  static void PressKey(Form& form, RobotKey key);

  // Gives ticks to the form's timer of that interval while it is on, and tells how many it took.
  int Tick(Form& form, std::chrono::milliseconds interval, int ticks = 1);
  // None while that timer is off.
  static std::optional<std::chrono::milliseconds> TimeToTick(Form& form,
                                                             std::chrono::milliseconds interval);

  static void RequestClose(Form& form);
  static void VisitAnotherApplication(Form& form);
  static bool OnScreen(Form& form);
  static bool IsToolWindow(Form& form);
  static Pixel PlaceOnScreen(Form& form);
  static void MoveWindow(Form& form, Pixel place);

  // What the window shows once it has caught up. What nobody asked to have repainted stays stale.
  static Bitmap Screenshot(Form& form);
  // What it would show if all of it were drawn anew.
  static Bitmap Redrawn(Form& form);
  // Lets the windows catch up, and tells how many pixels that took.
  int Repaint();
  static std::optional<Pixel> PointerHotSpot(Form& form);  // None for the ordinary pointer.
  const std::vector<ShownMessage>& Messages() const;

 private:
  void Send(MouseAction action, MouseButton button);

  class Watcher;
  std::unique_ptr<Watcher> watcher_;
  Form* form_ = nullptr;
  Point pointer_;
  int held_ = 0;
};

Color ColorAt(const Bitmap& picture, Pixel pixel);
bool HasColor(const Bitmap& picture, Color color);
// The greatest difference in any colour part of any pixel; 255 if the sizes differ.
int Difference(const Bitmap& first, const Bitmap& second);
void SavePicture(const Bitmap& picture, const std::filesystem::path& file);

}  // namespace brelta
