#pragma once
#include <memory>

#include "platform/Ref.h"
#include "platform/overlay/OverlayStyle.h"
#include "platform/share/ShareChooser.h"

namespace platform {

class OverlayRoot;

// "mailto:?subject=S&body=B" with both percent-encoded (a line break is %0A).
std::string mailtoLink(const std::string& subject, const std::string& body);

// The desktop share chooser: an overlay with the shared text and three
// choices: "Copy invitation" (the system clipboard), "E-mail" (a mail link
// through the link opener) and "Cancel". Like a phone's chooser it takes the
// app's focus while open and gives it back when it closes.
class OverlayShareChooser final : public ShareChooser {
public:
    OverlayShareChooser(std::unique_ptr<Clipboard> clipboard, OverlayStyle style);
    ~OverlayShareChooser() override;

    void share(const ShareRequest& request) override;
    bool isOpen() const override;

    void copy();
    void mail();
    void cancel();

private:
    void close();

    std::unique_ptr<Clipboard> clipboard_;
    OverlayStyle style_;
    ShareRequest request_;
    Ref<OverlayRoot> overlay_;
    bool open_ = false;
};

}  // namespace platform
