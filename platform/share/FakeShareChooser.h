#pragma once
#include <vector>

#include "platform/share/ShareChooser.h"

namespace platform {

// Test fake: records the shares; open until the test closes it. Like the
// real chooser it takes the app's focus while open.
class FakeShareChooser final : public ShareChooser {
public:
    void share(const ShareRequest& request) override;
    bool isOpen() const override { return open_; }
    void close();

    std::vector<ShareRequest> shared;

private:
    bool open_ = false;
};

// Test fake clipboard.
class FakeClipboard final : public Clipboard {
public:
    bool setText(const std::string& t) override {
        text = t;
        return true;
    }
    std::string text;
};

}  // namespace platform
