#pragma once
#include <memory>

#include "platform/Application.h"
#include "platform/share/ShareChooser.h"

namespace cardova::web {

// Links open in a new tab. They are opened during the frame that follows the
// player's tap, while the browser still counts the tap as the reason, so the
// new tab is not blocked.
class BrowserLinkOpener final : public platform::LinkOpener {
public:
    void open(const std::string& url) override;
};

// The system clipboard (navigator.clipboard), within the tap that asked for it.
class BrowserClipboard final : public platform::Clipboard {
public:
    bool setText(const std::string& text) override;
};

// The system share sheet where the browser has one (navigator.share), the
// game's own chooser otherwise. Like a phone's, the sheet takes the game's
// focus while it is open.
class BrowserShareChooser final : public platform::ShareChooser {
public:
    explicit BrowserShareChooser(std::unique_ptr<platform::ShareChooser> fallback);
    ~BrowserShareChooser() override;
    BrowserShareChooser(const BrowserShareChooser&) = delete;
    BrowserShareChooser& operator=(const BrowserShareChooser&) = delete;
    void share(const platform::ShareRequest& request) override;
    bool isOpen() const override;
    // The page's answer: the sheet closed.
    void sheetClosed();

private:
    std::unique_ptr<platform::ShareChooser> fallback_;
    bool sheetOpen_ = false;
};

}  // namespace cardova::web
