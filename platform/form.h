// A window of fixed size with a background picture and controls on it. It opens centred on the
// screen and stays out of the taskbar, on desktops that have one.
#pragma once

#include <memory>

#include "application.h"
#include "picture_controls.h"

namespace brelta {

class Forms;
class FormWindow;

enum class FormBorder { None, FixedDialog };

struct FormDesign {
  Size clientSize;
  FormBorder border = FormBorder::None;
  const char* caption = kProgramName;
  bool hasIcon = false;
};

// Forms::Load makes a form, so a form's constructor is its load step.
class Form : public PictureControl {
 public:
  // Brings the form to the front and makes it the active one.
  void Show();
  // The same, and from now on it stays in front of its owner and is unloaded with it.
  void Show(Form& owner);

  // Closes the form for good and makes its owner active. A handler may unload its own form: the
  // form then lasts until that handler returns, and no event or tick of it follows.
  void Unload();

  Forms& AllForms() const { return forms_; }

  // For the layer's own use.
  FormWindow& Window() const { return *window_; }

  // The form has become the program's active one: it was shown or pressed, or a form that it owns
  // was closed. A visit to another application or to a message box does not count.
  Event<> Activate;

 protected:
  Form(Forms& forms, const FormDesign& design);

 private:
  friend class Forms;

  // The toolkit may still be at work in the window when the form goes.
  struct DeleteWhenIdle {
    void operator()(FormWindow* window) const;
  };

  Forms& forms_;
  const std::unique_ptr<FormWindow, DeleteWhenIdle> window_;
  Form* owner_ = nullptr;
};

}  // namespace brelta
