#pragma once
#include <filesystem>
#include <string>

namespace platform {

// One copy of the game per data folder: an exclusive lock on the folder
// itself, held while this object lives and dropped by the system when the
// process ends, however it ends. Makes the folder when it is missing (the
// first run), so a second copy that finds it locked has touched nothing.
class DataFolderLock {
public:
    explicit DataFolderLock(std::filesystem::path folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Another process holds the folder: the game is already running on it.
    bool takenByAnother() const { return takenByAnother_; }
    const std::filesystem::path& folder() const { return folder_; }
    // Why the lock could not be taken, when it was not.
    const std::string& error() const { return error_; }

private:
    std::filesystem::path folder_;
    int fd_ = -1;
    bool takenByAnother_ = false;
    std::string error_;
};

}  // namespace platform
