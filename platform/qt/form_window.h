// The Qt window behind a form. It draws the form's controls, and turns Qt's events into theirs.
#pragma once

#include <QWidget>

#include <chrono>
#include <functional>
#include <map>
#include <utility>

#include "form.h"
#include "mouse_router.h"

namespace brelta {

// Qt's own activation events are left unheard on purpose: they also come after a visit to another
// application or a message box, and they come late. Forms keeps track of the active form instead.
class FormWindow : public QWidget {
 public:
  FormWindow(Form& form, const FormDesign& design);

  // Makes a widget that the window owns.
  template <typename Widget, typename... Arguments>
  Widget& Add(Arguments&&... arguments) {
    return *new Widget(this, std::forward<Arguments>(arguments)...);
  }

  void KeepInFrontOf(FormWindow& owner);
  void Present();
  // Hides the window and parts it from its form, which may be destroyed at any time after this.
  void Retire();

  // Runs a handler of the form, unless the form is unloaded.
  void Deliver(const std::function<void()>& handler);

  int StartTimer(std::chrono::milliseconds interval, const Event<>& tick);
  void StopTimer(int id);

 private:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

  void HandleMouse(MouseAction action, const QMouseEvent& event);
  void ShowCursorAt(Point pointer);

  Form* form_;  // Null once retired.
  MouseRouter mouse_;
  Cursor shownCursor_;
  std::map<int, const Event<>*> ticksByTimerId_;
};

}  // namespace brelta
