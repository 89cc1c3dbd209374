#pragma once
#include <filesystem>

namespace platform {

// A free name beside `file` for a damaged copy: FILE.damaged-YYYYmmdd-HHMMSS[-n].
std::filesystem::path damagedName(const std::filesystem::path& file);
// Moves a database file and its journal companions (-wal, -shm) to `to`,
// all or nothing, so a new file never picks up the old one's journal.
bool moveDatabaseAside(const std::filesystem::path& file, const std::filesystem::path& to);

}  // namespace platform
