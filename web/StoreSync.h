#pragma once
#include <cstdint>

namespace cardova::web {

// Keeps the data folder's copy in IndexedDB up to date: at the end of every
// frame whose commit reached the store's file, the files that changed are put
// into IndexedDB in one transaction, begun before the frame ends, so a tab
// closed right after cannot lose that frame. A frame that saved nothing costs
// one comparison. The page (web/page.js) does the copying, and also copies
// what is left when the page is hidden or closed.
class StoreSync {
public:
    // Called after every frame with the store's count of commits that reached
    // its file (a store that saved while opening is copied after the first frame).
    void afterFrame(std::uint64_t saves);
    // How many copies were started (for the page's figures).
    int syncs() const { return syncs_; }

private:
    std::uint64_t last_ = 0;
    int syncs_ = 0;
};

}  // namespace cardova::web
