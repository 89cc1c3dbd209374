#include "services/NativeAndroidTextSharing.h"

#include <string>

#include "platform/Clients.h"
#include "platform/Engine.h"
#include "services/SoundManager.h"

namespace cardova {

std::string NativeAndroidTextSharing::invitationText(const std::string& storeWebLink) {
    return "Hey! Download and Play this awesome game! \nGet the Cardova app from the link below. \nCheers!\n\n" +
           storeWebLink;
}

void NativeAndroidTextSharing::ShareText() {
    SoundManager::PlayNamed("ButtonSound");
    if (isProcessing) return;
    StartCoroutine(ShareTextInAnroid());
}

platform::Routine NativeAndroidTextSharing::ShareTextInAnroid() {
    isProcessing = true;
    platform::ShareRequest request;
    request.title = "Share Cardova!";
    request.subject = "Cardova Invitation!";
    request.text = invitationText(platform::Engine::get().settings().storeWebLink);
    platform::shareChooser().share(request);
    co_await platform::WaitUntil([this] { return isFocus; });
    isProcessing = false;
}

// Hiding the screen ends the waiting sequence; the guard must not outlive it,
// or the invite button would never share again.
void NativeAndroidTextSharing::OnDisable() { isProcessing = false; }

}  // namespace cardova
