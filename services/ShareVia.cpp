/*
 * Opens the share chooser with a fixed title and the component's own subject and body, a hundredth
 * of a second after the invite click.
 */
#include "services/ShareVia.h"

#include "platform/Clients.h"
#include "platform/Engine.h"

namespace cardova {

void ShareVia::Awake() {
    if (body.empty()) body = platform::Engine::get().settings().storeWebLink;
}

void ShareVia::onInviteClick() { StartCoroutine(share()); }

platform::Routine ShareVia::share() {
    co_await platform::WaitForSeconds{0.01f};
    platform::ShareRequest request;
    request.title = "Share Cardova";
    request.subject = subject;
    request.text = body;
    platform::shareChooser().share(request);
}

}  // namespace cardova
