#pragma once
#include <string>

namespace platform {

// A plain-text share: the chooser's title, the subject and the text.
struct ShareRequest {
    std::string title;
    std::string subject;
    std::string text;
};

// The system's share chooser. While it is open the app does not have the focus.
class ShareChooser {
public:
    virtual ~ShareChooser() = default;
    virtual void share(const ShareRequest& request) = 0;
    virtual bool isOpen() const = 0;
};

// The system clipboard.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool setText(const std::string& text) = 0;
};

}  // namespace platform
