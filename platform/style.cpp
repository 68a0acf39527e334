/*
 * Reads the desktop's colours from the application's palette at each call. The result is a copy,
 * which does not follow a later change of theme.
 */
#include "style.h"

#include <QGuiApplication>
#include <QPalette>

#include "qt/conversions.h"

namespace brelta {
namespace {

QPalette::ColorRole RoleOf(SystemColor color) {
  switch (color) {
    // Qt's names cross ours: its Base lies behind text entry, and its Window behind dialogs.
    case SystemColor::Window:
      return QPalette::Base;
    case SystemColor::WindowText:
      return QPalette::Text;
    case SystemColor::DialogFace:
      return QPalette::Window;
    case SystemColor::DialogText:
      return QPalette::WindowText;
  }
  return QPalette::NoRole;
}

}  // namespace

Color ColorOf(SystemColor color) {
  return FromQt(QGuiApplication::palette().color(RoleOf(color)));
}

}  // namespace brelta
