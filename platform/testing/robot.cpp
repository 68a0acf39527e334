/*
 * Builds Qt events by hand and sends them straight to a form's window, without a wait in the event
 * queue. The mouse calls share the form, the pointer and the mask of held buttons, so MoveTo must
 * come before the first press. A Watcher on the application notes message boxes, counts painted
 * pixels and holds back the form windows' timer events, except those that Tick sends. The
 * remaining functions read, compare or save what a window shows.
 */
#include "robot.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

#include "qt/conversions.h"
#include "qt/form_window.h"

namespace brelta {
namespace {

QEvent::Type TypeOf(MouseAction action) {
  if (action == MouseAction::Press) return QEvent::MouseButtonPress;
  if (action == MouseAction::DoubleClick) return QEvent::MouseButtonDblClick;
  return action == MouseAction::Move ? QEvent::MouseMove : QEvent::MouseButtonRelease;
}

void SendKey(Form& form, int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
  // This also names the widget that would have the focus if the window were active, so keys arrive
  // even when the desktop has not activated it.
  QWidget* focused = form.Window().focusWidget();
  QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(focused ? focused : &form.Window(), &event);
}

// Finds a timer by its interval, and only among precise ones, the kind that FormWindow::StartTimer
// makes. If two share an interval, the first one listed is taken.
std::optional<int> TimerId(Form& form, std::chrono::milliseconds interval) {
  for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(&form.Window())) {
    if (timer.interval == interval.count() && timer.timerType == Qt::PreciseTimer) {
      return timer.timerId;
    }
  }
  return std::nullopt;
}

}  // namespace

class Robot::Watcher : public QObject {
 public:
  std::vector<ShownMessage> messages;
  // The event that Tick is sending at the moment, or null.
  const QEvent* ownTick = nullptr;
  int paintedPixels = 0;

 private:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (auto* box = qobject_cast<QMessageBox*>(receiver); box && event->type() == QEvent::Show) {
      messages.push_back(
          {box->windowTitle().toStdString(), box->text().toStdString(),
           box->icon() == QMessageBox::Critical && box->standardButtons() == QMessageBox::Ok});
      // Queued, so that the box is fully shown and its own event loop is running before it is
      // accepted.
      QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::Paint) {
      const QRegion& painted = static_cast<QPaintEvent*>(event)->region();
      // The rectangles of a region do not overlap, so a pixel counts once for each paint event
      // that covers it.
      for (const QRect& area : painted) paintedPixels += area.width() * area.height();
    }
    // True stops the event here. Timers of other objects, such as a blinking caret, go on by
    // themselves.
    return event->type() == QEvent::Timer && event != ownTick &&
           dynamic_cast<FormWindow*>(receiver) != nullptr;
  }
};

Robot::Robot() : watcher_(std::make_unique<Watcher>()) {
  // A filter on the application sees events before their receivers do. The application must
  // therefore exist before the robot.
  QApplication::instance()->installEventFilter(watcher_.get());
}

Robot::~Robot() {
  // Carries out the deletions that deleteLater has put off, without needing another turn of the
  // event loop.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Robot::UseNoDisplay() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "default.warning=false");  // It remarks on all that it cannot do.
}

void Robot::MoveTo(Form& form, Point place) {
  form_ = &form;
  pointer_ = place;
  Send(MouseAction::Move, MouseButton::None);
}

void Robot::Press(MouseButton button) {
  // Qt reports the buttons as they are after the event: a press includes its own button and a
  // release no longer does. So the mask changes before the event is sent. With the left button (1)
  // held, pressing the right one (2) sends 3.
  held_ |= static_cast<int>(button);
  Send(MouseAction::Press, button);
}

void Robot::Release(MouseButton button) {
  held_ &= ~static_cast<int>(button);
  Send(MouseAction::Release, button);
}

void Robot::PressAgain(MouseButton button) {
  held_ |= static_cast<int>(button);
  Send(MouseAction::DoubleClick, button);
}

void Robot::Click(MouseButton button) {
  Press(button);
  Release(button);
}

void Robot::DoubleClick(MouseButton button) {
  // Qt's own order is press, release, double click, release: the double click takes the place of
  // the second press.
  Click(button);
  PressAgain(button);
  Release(button);
}

void Robot::LetGoElsewhere() {
  // No event goes out, so a form can learn of this only from the smaller mask in the next mouse
  // event.
  held_ = 0;
}

bool Robot::Holds(MouseButton button) const {
  return (held_ & static_cast<int>(button)) != 0;
}

void Robot::Send(MouseAction action, MouseButton button) {
  // The fraction is kept so that the window gets the same twips back when it multiplies and
  // rounds. At 15 twips to the pixel, 100 twips travel as about 6.67 pixels and arrive as 100.
  const QPointF place = QPointF(pointer_.left, pointer_.top) / kTwipsPerPixel;
  QMouseEvent event(TypeOf(action), place, form_->Window().mapToGlobal(place),
                    static_cast<Qt::MouseButton>(button), Qt::MouseButtons::fromInt(held_), {});
  QApplication::sendEvent(&form_->Window(), &event);
}

void Robot::Type(Form& form, const std::string& text) {
  for (const QChar character : QString::fromStdString(text)) {
    // The editor inserts an event's text whatever its key code. A character outside the basic
    // plane goes as two events, one for each half.
    SendKey(form, Qt::Key_unknown, {}, character);
  }
}

void Robot::Paste(Form& form, const std::string& text) {
  // This is the real clipboard, so what it held before is lost.
  QApplication::clipboard()->setText(QString::fromStdString(text));
  SendKey(form, Qt::Key_V, Qt::ControlModifier);
}

void Robot::PressKey(Form& form, RobotKey key) {
  if (key == RobotKey::Return) SendKey(form, Qt::Key_Return);
  if (key == RobotKey::KeypadEnter) SendKey(form, Qt::Key_Enter, Qt::KeypadModifier);
  if (key == RobotKey::Tab) SendKey(form, Qt::Key_Tab);
}

int Robot::Tick(Form& form, std::chrono::milliseconds interval, int ticks) {
  for (int taken = 0; taken < ticks; ++taken) {
    // Looked up anew for each tick, because the last one may have stopped the timer or restarted
    // it under another id. A timer that stops in its second tick of five makes the result 2.
    const auto id = TimerId(form, interval);
    if (!id) return taken;
    QTimerEvent event(*id);
    // The mark lets this event past the watcher. It is cleared afterwards, since a later event may
    // lie at the same address.
    watcher_->ownTick = &event;
    QApplication::sendEvent(&form.Window(), &event);
    watcher_->ownTick = nullptr;
  }
  return ticks;
}

std::optional<std::chrono::milliseconds> Robot::TimeToTick(Form& form,
                                                           std::chrono::milliseconds interval) {
  const auto id = TimerId(form, interval);
  if (!id) return std::nullopt;
  return std::chrono::milliseconds(QAbstractEventDispatcher::instance()->remainingTime(*id));
}

void Robot::RequestClose(Form& form) {
  form.Window().close();
}

void Robot::VisitAnotherApplication(Form& form) {
  // Away and back again, told to the window alone; the desktop's real activation stays as it was.
  for (const QEvent::Type type : {QEvent::WindowDeactivate, QEvent::ActivationChange,
                                  QEvent::WindowActivate, QEvent::ActivationChange}) {
    QEvent event(type);
    QApplication::sendEvent(&form.Window(), &event);
  }
}

bool Robot::OnScreen(Form& form) {
  return form.Window().isVisible();
}

bool Robot::IsToolWindow(Form& form) {
  // Asks the native window, which exists only once the form's window has been created.
  return form.Window().windowHandle()->type() == Qt::Tool;
}

Pixel Robot::PlaceOnScreen(Form& form) {
  return {form.Window().x(), form.Window().y()};
}

void Robot::MoveWindow(Form& form, Pixel place) {
  form.Window().move(place.x, place.y);
}

Bitmap Robot::Screenshot(Form& form) {
  // The grab copies what is on the screen, so waiting repaints have to run first. Redrawn needs no
  // such step, as grab() makes the widgets paint into a new picture.
  QApplication::processEvents();
  const QPixmap shown = form.Window().screen()->grabWindow(form.Window().winId());
  return Bitmap(Bitmap::Pixels{shown.toImage()});
}

Bitmap Robot::Redrawn(Form& form) {
  return Bitmap(Bitmap::Pixels{form.Window().grab().toImage()});
}

int Robot::Repaint() {
  watcher_->paintedPixels = 0;
  QApplication::processEvents();
  return watcher_->paintedPixels;
}

std::optional<Pixel> Robot::PointerHotSpot(Form& form) {
  const QCursor cursor = form.Window().cursor();
  // A cursor made from a picture has this shape; standard ones have others.
  if (cursor.shape() != Qt::BitmapCursor) return std::nullopt;
  return Pixel{cursor.hotSpot().x(), cursor.hotSpot().y()};
}

const std::vector<ShownMessage>& Robot::Messages() const {
  return watcher_->messages;
}

Color ColorAt(const Bitmap& picture, Pixel pixel) {
  return FromQt(picture.Native().image.pixelColor(pixel.x, pixel.y));
}

bool HasColor(const Bitmap& picture, Color color) {
  for (int y = 0; y < picture.Native().image.height(); ++y) {
    for (int x = 0; x < picture.Native().image.width(); ++x) {
      if (ColorAt(picture, {x, y}) == color) return true;
    }
  }
  return false;
}

int Difference(const Bitmap& first, const Bitmap& second) {
  // No colour part can differ by more than this, so pictures of unequal size fail under any
  // smaller tolerance.
  if (first.NaturalSize() != second.NaturalSize()) return 255;
  int greatest = 0;
  for (int y = 0; y < first.Native().image.height(); ++y) {
    for (int x = 0; x < first.Native().image.width(); ++x) {
      const Color a = ColorAt(first, {x, y});
      const Color b = ColorAt(second, {x, y});
      // The parts become int before the subtraction, so 10 - 200 is -190 and counts as 190.
      greatest = std::max({greatest, std::abs(a.red - b.red), std::abs(a.green - b.green),
                           std::abs(a.blue - b.blue)});
    }
  }
  return greatest;
}

void SavePicture(const Bitmap& picture, const std::filesystem::path& file) {
  // Qt takes the format from the file's suffix.
  picture.Native().image.save(ToQt(file));
}

}  // namespace brelta
