/*
 * Runs the exit question: yes quits the application, while cancel just closes the popup again.
 */
#include "screens/ExitScript.h"

#include "platform/Application.h"

namespace cardova {

void ExitScript::OpenScreen() { panel.open(*this, tweenParent.get()); }

void ExitScript::closeScreen() { panel.close(*this, tweenParent.get()); }

void ExitScript::onYesClick() { platform::Application::Quit(); }

void ExitScript::onCancelClick() { closeScreen(); }

}  // namespace cardova
