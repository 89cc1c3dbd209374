/*
 * Checks that a data folder has one lock holder at a time, that locking creates missing folders,
 * and that a folder which cannot be opened is reported differently from one already taken.
 */
#include <gtest/gtest.h>

#include <memory>

#include "StoreFiles.h"
#include "platform/prefs/DataFolderLock.h"

namespace {

TEST(DataFolderLock, OneHolderAtATimeAndTheFolderIsMadeOnFirstUse) {
    storetest::ScratchFolder scratch;
    const auto folder = scratch / "new" / "data";
    // On the heap so that reset() can release the lock mid-test, before the third attempt.
    auto first = std::make_unique<platform::DataFolderLock>(folder);
    EXPECT_TRUE(first->held());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    {
        platform::DataFolderLock second(folder);
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.takenByAnother());
    }
    first.reset();
    platform::DataFolderLock third(folder);
    EXPECT_TRUE(third.held());
    EXPECT_TRUE(scratch.names() == std::vector<std::string>{"new"});
}

TEST(DataFolderLock, AFolderThatCannotBeOpenedIsNotTakenByAnother) {
    storetest::ScratchFolder scratch;
    storetest::writeRawStore(scratch / "plain.db", {});
    // The parent is a store file, so no folder can be made beneath it.
    platform::DataFolderLock lock(scratch / "plain.db" / "data");
    EXPECT_FALSE(lock.held());
    EXPECT_FALSE(lock.takenByAnother());
    EXPECT_FALSE(lock.error().empty());
}

}  // namespace
