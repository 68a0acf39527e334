#include "qt/form_window.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include <cmath>

#include "forms.h"
#include "qt/canvas.h"
#include "qt/conversions.h"

namespace brelta {
namespace {

enum class Ownership { Unowned, Owned };

// Tool windows are the kind that taskbars leave out, but many desktops leave them out of Alt+Tab
// too. GNOME has no taskbar and no minimise button, so there an ordinary window costs nothing and
// is the way back to a covered game. An owned one stays a tool window, or it would lose its owner.
Qt::WindowType TypeOf(Ownership ownership) {
  const bool onGnome = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':').contains("GNOME");
  return onGnome && ownership == Ownership::Unowned ? Qt::Window : Qt::Tool;
}

Qt::WindowFlags HintsOf(FormBorder border) {
  if (border == FormBorder::None) return Qt::FramelessWindowHint;
  return Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

// Qt numbers these three buttons as we do. The game knows no others.
MouseButton KnownButtons(Qt::MouseButtons buttons) {
  const Qt::MouseButtons known = buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
  return static_cast<MouseButton>(known.toInt());
}

ShiftState ShiftOf(Qt::KeyboardModifiers keys) {
  return {keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::ControlModifier),
          keys.testFlag(Qt::AltModifier)};
}

// In whole twips, so that sums and differences of places stay exact.
Point PointerOf(const QSinglePointEvent& event) {
  const QPointF twips = event.position() * kTwipsPerPixel;
  return {static_cast<Twips>(std::round(twips.x())), static_cast<Twips>(std::round(twips.y()))};
}

// X11 shows a pointer pixel for pixel, whatever the window's scale. Other systems enlarge it.
QCursor CursorOf(const Cursor& icon, qreal windowScale) {
  const qreal scale = QGuiApplication::platformName() == "xcb" ? windowScale : 1;
  const QImage& picture = icon.picture.Native().image;
  const QImage enlarged =
      picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QPoint hotSpot = QPoint(icon.hotSpot.x, icon.hotSpot.y) * scale;
  return QCursor(QPixmap::fromImage(enlarged), hotSpot.x(), hotSpot.y());
}

}  // namespace

FormWindow::FormWindow(Form& form, const FormDesign& design)
    : QWidget(nullptr, HintsOf(design.border) | TypeOf(Ownership::Unowned)),
      form_(&form),
      mouse_(form) {
  setFixedSize(ToPixels(design.clientSize.width), ToPixels(design.clientSize.height));
  setWindowTitle(design.caption);
  if (design.hasIcon) setWindowIcon(QIcon(":/window.ico"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

// Qt's parenthood would do this too, but it would also take over the window's lifetime.
void FormWindow::KeepInFrontOf(FormWindow& owner) {
  setWindowFlag(TypeOf(Ownership::Owned));
  setScreen(owner.screen());
  create();
  windowHandle()->setTransientParent(owner.windowHandle());
}

void FormWindow::Present() {
  if (!isVisible()) {
    QRect place = rect();
    place.moveCenter(screen()->geometry().center());
    setGeometry(place);
  }
  showNormal();  // Some window managers minimise a window whatever its hints say.
  raise();
  activateWindow();
}

void FormWindow::Retire() {
  form_ = nullptr;
  hide();
}

void FormWindow::Deliver(const std::function<void()>& handler) {
  if (form_) form_->AllForms().Deliver(*form_, handler);
}

int FormWindow::StartTimer(std::chrono::milliseconds interval, const Event<>& tick) {
  const int id = startTimer(interval, Qt::PreciseTimer);
  ticksByTimerId_[id] = &tick;
  return id;
}

void FormWindow::StopTimer(int id) {
  killTimer(id);
  ticksByTimerId_.erase(id);
}

void FormWindow::paintEvent(QPaintEvent* event) {
  if (!form_) return;
  Canvas canvas(*this, event->region());
  form_->Paint(canvas);
}

void FormWindow::closeEvent(QCloseEvent* /*event*/) {
  Deliver([this] { form_->Unload(); });
}

void FormWindow::timerEvent(QTimerEvent* event) {
  const auto tick = ticksByTimerId_.find(event->timerId());
  if (tick != ticksByTimerId_.end()) Deliver([&] { tick->second->Raise(); });
}

void FormWindow::enterEvent(QEnterEvent* event) {
  ShowCursorAt(PointerOf(*event));
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
  HandleMouse(MouseAction::Press, *event);
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  HandleMouse(MouseAction::DoubleClick, *event);
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
  HandleMouse(MouseAction::Move, *event);
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
  HandleMouse(MouseAction::Release, *event);
}

void FormWindow::HandleMouse(MouseAction action, const QMouseEvent& event) {
  const MouseInput input{action, KnownButtons(event.button()), KnownButtons(event.buttons()),
                         ShiftOf(event.modifiers()), PointerOf(event)};
  // One delivery for each, as any of them may unload the form.
  for (const MouseButton button : kMouseButtons) {
    Deliver([&] { mouse_.MakeUpForLostRelease(button, input); });
  }
  if (action != MouseAction::Move && input.button == MouseButton::None) return;

  if (input.IsPress()) Deliver([this] { form_->AllForms().MakeActive(*form_); });
  Deliver([&] { mouse_.Route(input); });
  ShowCursorAt(input.pointer);
}

void FormWindow::ShowCursorAt(Point pointer) {
  if (!form_) return;
  const Cursor& icon = mouse_.Target(pointer).MouseIcon();
  if (icon == shownCursor_) return;

  shownCursor_ = icon;
  if (icon.picture.Empty()) {
    unsetCursor();
  } else {
    setCursor(CursorOf(icon, devicePixelRatio()));
  }
}

}  // namespace brelta
