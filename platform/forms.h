// The collection of loaded forms. It owns them, knows which one is active, and runs the program
// for as long as any is left.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "form.h"

namespace brelta {

class Forms {
 public:
  Forms() = default;
  Forms(const Forms&) = delete;
  Forms& operator=(const Forms&) = delete;

  // Gives the loaded form of this kind, making it first if there is none.
  template <typename Kind, typename... Arguments>
  Kind& Load(Arguments&&... arguments) {
    auto form = Find<Kind>();
    if (!form) {
      form = std::make_shared<Kind>(*this, std::forward<Arguments>(arguments)...);
      loaded_.push_back(form);
    }
    return *form;
  }

  // The loaded form of this kind, if there is one.
  template <typename Kind>
  std::shared_ptr<Kind> Find() const {
    for (const auto& form : loaded_) {
      if (auto match = std::dynamic_pointer_cast<Kind>(form)) return match;
    }
    return nullptr;
  }

  void UnloadAll();

  // A message box with the stop icon, OK, and the program's name as its title. Returns when the
  // player has closed it.
  void ShowMessage(const std::string& text);
  // The same box, and the same text on standard error.
  void ReportError(const std::string& text);

  // Runs the start-up, then handles events until the last form is unloaded. Gives the program's
  // exit status: 0, or 1 after an exception that nothing handled, which is reported.
  int Run(const std::function<void()>& startUp);

 private:
  friend class Form;
  friend class FormWindow;

  // Every event enters the game through here.
  void Deliver(const Form& form, const std::function<void()>& handler);
  void Guard(const std::function<void()>& work);
  void Fail(const std::string& reason);

  void MakeActive(Form& form);
  void Unload(const Form& form);
  std::shared_ptr<Form> IfLoaded(const Form* form) const;

  std::vector<std::shared_ptr<Form>> loaded_;  // In the order of loading.
  Form* active_ = nullptr;
  bool failed_ = false;
};

}  // namespace brelta
