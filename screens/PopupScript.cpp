/*
 * Opens and closes the update popup through the shared panel and hands the store links of the
 * deployment settings to the platform.
 */
#include "screens/PopupScript.h"

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "services/SoundManager.h"

namespace cardova {

void PopupScript::openScreen() { panel.open(*this, parentTween.get()); }

void PopupScript::closeScreen() { panel.close(*this, parentTween.get()); }

void PopupScript::UpdateNow() {
    SoundManager::PlayNamed("ButtonSound");
    const platform::DeploymentSettings& settings = platform::Engine::get().settings();
    for (const std::string* link : {&settings.storeLink, &settings.storeWebLink}) {
        // An empty link is logged and passed over, so the other one is still opened.
        if (link->empty()) {
            platform::Log::error("Zarvik no store link in the deployment settings");
            continue;
        }
        platform::Application::OpenURL(*link);
    }
}

}  // namespace cardova
