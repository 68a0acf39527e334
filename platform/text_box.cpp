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
    caret = static_cast<int>(text.left(caret).replace(lineBreak_, " ").size());
    text.replace(lineBreak_, " ");
    return Acceptable;
  }

 private:
  QRegularExpression lineBreak_{R"((*BSR_UNICODE)\R)"};
};

}  // namespace

class TextBox::Editor : public QLineEdit {
 public:
  Editor(FormWindow* window, const TextBox& box) : QLineEdit(window), window_(*window), box_(box) {
    setFrame(false);
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(&validator_);
  }

 private:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    window_.Deliver([&] { box_.KeyDown.Raise(enter ? Key::Enter : Key::Other); });
    QLineEdit::keyPressEvent(event);
  }

  FormWindow& window_;
  const TextBox& box_;
  LineBreaksToBlanks validator_;
};

TextBox::TextBox(Control& container, const Rect& bounds, const TextStyle& style, Color backColor)
    : Control(container, bounds), editor_(HostForm().Window().Add<Editor>(*this)) {
  editor_.setGeometry(ToQt(PixelBounds()));
  editor_.setFont(FontOf(style));
  editor_.setAlignment(ToQt(style.alignment) | Qt::AlignVCenter);

  QPalette palette = editor_.palette();
  palette.setColor(QPalette::Base, ToQt(backColor));
  palette.setColor(QPalette::Text, ToQt(style.color));
  editor_.setPalette(palette);
}

std::string TextBox::Text() const {
  return editor_.text().toStdString();
}

void TextBox::SetFocus() {
  editor_.setFocus();
}

}  // namespace brelta
