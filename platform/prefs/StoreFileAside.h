#pragma once
#include <filesystem>

namespace platform {

// A free name beside the file for a damaged store: FILE.damaged-<date>-<time>.
std::filesystem::path damagedName(const std::filesystem::path& file);

// Moves the file and its journal companions (-wal, -shm) together; all or
// nothing, so a new store never picks up the old one's journal.
bool moveStoreFile(const std::filesystem::path& file, const std::filesystem::path& to);

}  // namespace platform
