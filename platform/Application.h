#pragma once
#include <string>
#include <vector>

namespace platform {

// Opens a link with the system (a browser, the mail program, a store page).
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(const std::string& url) = 0;
};

// Headless and test default: remembers and logs the links instead of opening them.
class LoggingLinkOpener final : public LinkOpener {
public:
    void open(const std::string& url) override;
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

// Static access in the engine's style.
namespace Application {
void Quit();
void OpenURL(const std::string& url);
const std::string& version();
}  // namespace Application

}  // namespace platform
