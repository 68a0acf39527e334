/*
 * Links a window to the collection of forms, which decides what is active and what is unloaded.
 */
#include "form.h"

#include "forms.h"
#include "qt/form_window.h"

namespace brelta {

Form::Form(Forms& forms, const FormDesign& design)
    : PictureControl(*this, design.clientSize),
      forms_(forms),
      window_(new FormWindow(*this, design)) {
  SetBackColor(ColorOf(SystemColor::DialogFace));
}

void Form::Show() {
  window_->Present();
  forms_.MakeActive(*this);
}

void Form::Show(Form& owner) {
  owner_ = &owner;
  window_->KeepInFrontOf(owner.Window());
  Show();
}

void Form::Unload() {
  forms_.Unload(*this);
}

void Form::DeleteWhenIdle::operator()(FormWindow* window) const {
  window->Retire();
  // Deletion waits for the event loop, so window code that is still running can finish.
  window->deleteLater();
}

}  // namespace brelta
