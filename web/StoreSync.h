#pragma once
#include <cstdint>

namespace cardova::web {

// Keeps the data folder's copy in IndexedDB up to date: at the end of every
// frame that wrote to the data folder (the store's commit, a leaderboard
// score or name, a file moved aside), the files that changed are put into
// IndexedDB in one transaction, begun before the frame ends, so a tab closed
// right after cannot lose that frame. A frame that wrote nothing costs two
// comparisons. The page (web/page.js) counts the folder's writes and does the
// copying, and also copies what is left when the page is hidden or closed.
class StoreSync {
public:
    // Called after every frame with the store's count of commits that reached
    // its file (a store that saved while opening is copied after the first frame).
    // True when this frame's copy was started.
    bool afterFrame(std::uint64_t storeSaves);
    // How many copies were started, and how many of them for a frame in which
    // only others than the store wrote (for the page's figures).
    int syncs() const { return syncs_; }
    int othersOnly() const { return othersOnly_; }
    // The last copy's time in its frame, in ms.
    double lastCopyMs() const { return lastCopyMs_; }

private:
    std::uint64_t saves_ = 0;
    double writes_ = 0;  // the page's count of writes to the data folder
    int syncs_ = 0;
    int othersOnly_ = 0;
    double lastCopyMs_ = 0;
};

}  // namespace cardova::web
