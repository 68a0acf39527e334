/*
 * Shows a one-line text entry whose QLineEdit is made only when needed. A Slot sits in the window
 * from the start, and its first paint or key press leads to Fill, which puts an Editor inside it
 * and passes on the focus. Until then the text reads as empty. A key press goes from the editor's
 * KeyDown to the slot, and through the window's Deliver to the handlers of the box.
 */
#include "text_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QValidator>

#include <limits>

#include "form.h"
#include "qt/conversions.h"
#include "qt/form_window.h"

namespace brelta {
namespace {

class LineBreaksToBlanks : public QValidator {
 public:
  State validate(QString& text, int& caret) const override {
    // The caret is worked out from the text on its left, before that text changes, as a break of
    // two characters shrinks to one blank. With "ab", a carriage return, a line feed and "cd", a
    // caret at 4 moves to 3.
    caret = static_cast<int>(text.left(caret).replace(lineBreak_, " ").size());
    text.replace(lineBreak_, " ");
    return Acceptable;
  }

 private:
  // \R takes a carriage return with its line feed as one break, and the prefix adds Unicode's own
  // line separators.
  QRegularExpression lineBreak_{R"((*BSR_UNICODE)\R)"};
};

class Editor : public QLineEdit {
 public:
  Editor(QWidget* parent, const TextStyle& style, Color backColor) : QLineEdit(parent) {
    setFrame(false);
    // QLineEdit otherwise stops at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(&validator_);
    setFont(FontOf(style));
    setAlignment(ToQt(style.alignment) | Qt::AlignVCenter);

    QPalette colors = palette();
    colors.setColor(QPalette::Base, ToQt(backColor));
    colors.setColor(QPalette::Text, ToQt(style.color));
    setPalette(colors);
  }

  Event<Key> KeyDown;

 private:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Raised before the line edit acts on the key, so a handler that reads the text finds it
    // without this key.
    KeyDown.Raise(enter ? Key::Enter : Key::Other);
    QLineEdit::keyPressEvent(event);
    event->accept();  // Or it would travel up to the slot, and from there back here.
  }

  LineBreaksToBlanks validator_;
};

}  // namespace

// An editor needs the desktop's fonts, and loading those is the slowest step of the program's
// start. The slot holds its place and its focus until the window is drawn or a key is pressed.
class TextBox::Slot : public QWidget {
 public:
  Slot(FormWindow* window, const TextBox& box, const TextStyle& style)
      : QWidget(window), window_(*window), box_(box), style_(style) {
    setGeometry(ToQt(box.PixelBounds()));
    setFocusPolicy(Qt::StrongFocus);
  }

  QString Text() const { return editor_ ? editor_->text() : QString(); }

 private:
  void paintEvent(QPaintEvent* /*event*/) override {
    // Queued, so that no child is made in the middle of painting. Several paints may queue several
    // calls, and the later ones return at once.
    if (!editor_) QMetaObject::invokeMethod(this, &Slot::Fill, Qt::QueuedConnection);
  }

  void keyPressEvent(QKeyEvent* event) override {
    Fill();
    // Passes on the key that called for the editor, or it would be lost. There is still no editor
    // if the form is unloaded.
    if (editor_) editor_->event(event);
  }

  void Fill() {
    if (editor_) return;
    window_.Deliver([this] {
      // The back colour is read this late because TextBox sets it only after the slot is made.
      editor_ = new Editor(this, style_, box_.BackColor().value());
      editor_->KeyDown.Connect(
          [this](Key key) { window_.Deliver([&] { box_.KeyDown.Raise(key); }); });
      editor_->resize(size());
      editor_->show();
      // Another widget may have the focus by now and must keep it. The proxy sends later requests
      // for the slot's focus to the editor.
      if (window_.focusWidget() == this) editor_->setFocus();
      setFocusProxy(editor_);
    });
  }

  FormWindow& window_;
  const TextBox& box_;
  TextStyle style_;
  Editor* editor_ = nullptr;
};

TextBox::TextBox(Control& container, const Rect& bounds, const TextStyle& style, Color backColor)
    : Control(container, bounds), slot_(HostForm().Window().Add<Slot>(*this, style)) {
  SetBackColor(backColor);
}

std::string TextBox::Text() const {
  return slot_.Text().toStdString();
}

void TextBox::SetFocus() {
  slot_.setFocus();
}

}  // namespace brelta
