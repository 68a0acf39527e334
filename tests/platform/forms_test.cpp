/*
 * Checks the life of forms and timers: loading, showing, activation, ownership, unloading and the
 * event loop that ends with an exit status. Forms append a letter to a shared log when activated,
 * and handlers add words of their own, so one string records both what happened and in which
 * order. Most tests drive the forms through the robot, while one lets real ticks run.
 */
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "fixtures.h"
#include "timer.h"

namespace brelta {
namespace {

// Forms are loaded and found by type, so the letter as template argument makes two distinct types.
// The form keeps a reference to the log, which has to outlive it.
template <char Name>
struct LoggingForm : BlankForm {
  LoggingForm(Forms& forms, std::string& activations) : BlankForm(forms) {
    Activate.Connect([&activations] { activations += Name; });
  }

  Timer timer{*this, 1ms};
};

using FormA = LoggingForm<'A'>;
using FormB = LoggingForm<'B'>;

struct FormsTest : FormTest {
  std::string log;
};

TEST_F(FormsTest, ActivateComesOnlyWhenTheActiveFormChanges) {
  const auto a = Open<FormA>(log);
  a->Show();
  Robot::VisitAnotherApplication(*a);
  forms.ShowMessage("Hello");
  robot.MoveTo(*a, {});
  robot.Click();
  // Showing the form again, visiting another application and closing a message all return to the
  // form that was active before, so no second A appears.
  EXPECT_EQ(log, "A");

  auto& b = forms.Load<FormB>(log);
  EXPECT_EQ(&forms.Load<FormB>(log), &b);
  b.Show(*a);
  Robot::VisitAnotherApplication(*a);
  robot.MoveTo(*a, {});
  EXPECT_EQ(log, "AB");

  a->MouseDown.Connect([this](const MouseEvent&) { log += "(press)"; });
  robot.Click();
  b.Show();
  Robot::RequestClose(b);
  // The click activates the first form before its press is handled, hence A before the press.
  // Closing the second form then hands the activation back.
  EXPECT_EQ(log, "ABA(press)BA");
  EXPECT_FALSE(forms.Find<FormB>());
}

TEST_F(FormsTest, AnOwnerTakesItsFormsWithItAndIsNotActivatedOnTheWay) {
  const auto a = Open<FormA>(log);
  const auto b = Open<FormB>(log);
  b->Show(*a);
  Robot::RequestClose(*a);
  // The base type is asked for here, so a remaining form of either type would be found.
  EXPECT_FALSE(forms.Find<Form>());
  EXPECT_FALSE(Robot::OnScreen(*b));
  EXPECT_EQ(log, "AB");
}

TEST_F(FormsTest, OnlyOnGnomeIsAFormWithoutAnOwnerAnOrdinaryWindow) {
  // The variable is a list separated by colons, in which the whole name has to match: ubuntu:GNOME
  // counts, GNOMISH does not.
  for (const auto& [desktop, isGnome] :
       std::vector<std::pair<const char*, bool>>{{"GNOME", true},
                                                 {"ubuntu:GNOME", true},
                                                 {"KDE", false},
                                                 {"GNOMISH", false},
                                                 {"", false}}) {
    setenv("XDG_CURRENT_DESKTOP", desktop, 1);
    const auto owner = Open<FormA>(log);
    auto& owned = forms.Load<FormB>(log);
    owned.Show(*owner);
    EXPECT_EQ(Robot::IsToolWindow(*owner), !isGnome) << desktop;
    EXPECT_TRUE(Robot::IsToolWindow(owned)) << desktop;
    // Loading returns the existing form of a type, so without this the next desktop would be
    // tested on the old windows.
    forms.UnloadAll();
  }
}

TEST_F(FormsTest, NothingReachesAFormAfterItIsUnloaded) {
  const auto form = Open<FormA>(log);
  // The test's own pointer keeps the object and its handlers alive after the unloading, so a late
  // release or tick would still show up in the log.
  form->MouseDown.Connect([&](const MouseEvent&) { form->Unload(); });
  form->MouseUp.Connect([this](const MouseEvent&) { log += "(release)"; });
  form->timer.Tick.Connect([this] { log += "(tick)"; });
  form->timer.SetEnabled(true);
  robot.Tick(*form, 1ms);

  robot.MoveTo(*form, {});
  robot.Click();
  robot.Tick(*form, 1ms);
  EXPECT_EQ(log, "A(tick)");
}

TEST_F(FormsTest, SwitchingOnKeepsATimersPhaseAndRestartingDoesNot) {
  const auto form = Open<BlankForm>();
  Timer timer(*form, 60s);
  timer.SetEnabled(true);
  std::this_thread::sleep_for(300ms);

  timer.SetEnabled(true);
  const auto kept = Robot::TimeToTick(*form, 60s);
  // About 59.7 of the 60 seconds are left if the phase was kept, and 60 if it was not. The limit
  // lies between them.
  EXPECT_LT(kept, 59'750ms);
  timer.Restart();
  EXPECT_GT(Robot::TimeToTick(*form, 60s), kept);
}

// Without a robot: this runs the real event loop, with real ticks.
TEST(FormsRun, EndsWithStatus0WhenAHandlerUnloadsTheLastForm) {
  Forms forms;
  std::string log;
  std::weak_ptr<FormA> watched;
  const int status = forms.Run([&] {
    auto& form = forms.Load<FormA>(log);
    watched = forms.Find<FormA>();
    form.timer.Tick.Connect([&] {
      form.Unload();
      // This handler belongs to a timer inside the form, so the form must survive until the
      // handler has returned, although it is unloaded already.
      log += watched.expired() ? "(gone)" : "(still there)";
    });
    form.timer.SetEnabled(true);
    form.Show();
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(log, "A(still there)");
  EXPECT_TRUE(watched.expired());
}

TEST_F(FormsTest, AnUnhandledExceptionIsReportedAndEndsWithStatus1) {
  // The exception leaves a mouse handler inside the run, which turns it into a message, a warning
  // and the status. The tag in its text must arrive unchanged.
  const int status = forms.Run([this] {
    const auto form = Open<FormA>(log);
    form->MouseDown.Connect([](const MouseEvent&) { throw std::runtime_error("<b>Broken"); });
    robot.MoveTo(*form, {});
    robot.Click();
  });
  EXPECT_EQ(status, 1);
  EXPECT_THAT(robot.Messages(), ElementsAre(ShownMessage{"Brelta", "<b>Broken"}));
  EXPECT_THAT(TakeWarnings(), ElementsAre("Brelta: <b>Broken"));
}

}  // namespace
}  // namespace brelta
