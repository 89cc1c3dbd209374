#pragma once
#include <filesystem>
#include <string>

namespace cardova::web {

// Keeps the data folder (IndexedDB behind the browser's file system) up to
// date: after every frame that wrote to a file in it (the store commits the
// frame's changes at its end), the folder is synced to IndexedDB, one sync at
// a time. Nothing is synced on a timer, and a frame that saved nothing costs
// a look at the folder's few files.
class StoreSync {
public:
    explicit StoreSync(std::filesystem::path folder);
    // Called after every frame.
    void afterFrame();
    // How many syncs were started (for the page's figures).
    int syncs() const { return syncs_; }

private:
    std::string signature() const;
    std::filesystem::path folder_;
    std::string last_;
    int syncs_ = 0;
};

}  // namespace cardova::web
