/*
 * Takes a non-blocking exclusive flock on the folder's own descriptor and keeps that descriptor
 * open for as long as the lock is needed. On failure fd_ stays -1 and error_ holds the reason.
 */
#include "platform/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {

DataFolderLock::DataFolderLock(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    if (!std::filesystem::exists(folder_, ec)) std::filesystem::create_directories(folder_, ec);
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error_ = std::strerror(errno);
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since strerror and close may change errno.
        const int err = errno;
        takenByAnother_ = err == EWOULDBLOCK;
        error_ = std::strerror(err);
        ::close(fd);
        return;
    }
    fd_ = fd;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

}  // namespace platform
