/*
 * Start-up and event handlers run under one guard. An exception that escapes them is reported and
 * unloads all forms, which ends the event loop. Shared pointers let a form that has left the list
 * live on while a call still holds it.
 */
#include "forms.h"

#include <QApplication>
#include <QMessageBox>

#include <algorithm>
#include <exception>

#include "qt/form_window.h"

namespace brelta {

// One call may remove several forms, owned ones included, so the front is looked up anew each
// time.
void Forms::UnloadAll() {
  while (!loaded_.empty()) Unload(*loaded_.front());
}

void Forms::ShowMessage(const std::string& text) {
  // The box is a child of this form's window, which therefore has to outlast it.
  const std::shared_ptr<Form> parent = IfLoaded(active_);
  QMessageBox box(QMessageBox::Critical, kProgramName, QString::fromStdString(text),
                  QMessageBox::Ok, parent ? &parent->Window() : nullptr);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void Forms::ReportError(const std::string& text) {
  Warn(text);
  ShowMessage(text);
}

int Forms::Run(const std::function<void()>& startUp) {
  Guard(startUp);
  // A quit requested before the loop starts would be lost, so the loop is not entered without a
  // form.
  if (!loaded_.empty()) QApplication::exec();
  return failed_ ? 1 : 0;
}

void Forms::Deliver(const Form& form, const std::function<void()>& handler) {
  // Holding the form here is what lets the handler unload it.
  const std::shared_ptr<Form> held = IfLoaded(&form);
  if (held && !failed_) Guard(handler);
}

void Forms::Guard(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    Fail(error.what());
  } catch (...) {
    Fail("Unknown error");
  }
}

void Forms::Fail(const std::string& reason) {
  // Set first, so that Deliver drops the events that arrive while the message box is open or the
  // forms are closing.
  failed_ = true;
  ReportError(reason);
  UnloadAll();
}

void Forms::MakeActive(Form& form) {
  if (std::exchange(active_, &form) != &form) Deliver(form, [&] { form.Activate.Raise(); });
}

void Forms::Unload(const Form& form) {
  const std::shared_ptr<Form> leaving = IfLoaded(&form);
  if (!leaving) return;
  // Once the form is off the list, a nested Unload of it returns at once, and forms it owns no
  // longer find it as an owner to show.
  std::erase(loaded_, leaving);
  if (active_ == &form) active_ = nullptr;

  // The loop runs over a copy because the nested calls shorten the list.
  for (const auto& other : std::vector(loaded_)) {
    if (other->owner_ == &form) Unload(*other);
  }
  form.Window().Retire();

  if (const auto owner = IfLoaded(form.owner_)) owner->Show();
  if (loaded_.empty()) QApplication::quit();
}

std::shared_ptr<Form> Forms::IfLoaded(const Form* form) const {
  const auto found =
      std::ranges::find_if(loaded_, [form](const auto& loaded) { return loaded.get() == form; });
  return found == loaded_.end() ? nullptr : *found;
}

}  // namespace brelta
