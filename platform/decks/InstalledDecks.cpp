/*
 * Finds card decks on disk by reading the index.desktop in the sub-folders of a deck folder. The
 * listing and the lookup by id both go through readDeck, so they accept a deck by the same rules.
 * A deck's id is its folder's name, and each call reads the disk anew.
 */
#include "platform/decks/InstalledDecks.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace platform {
namespace {

// index.desktop is small; anything larger is not one.
constexpr std::uintmax_t kMaxIndexBytes = 256 * 1024;

// Takes off a trailing carriage return too, for files with CRLF line ends. A value of blanks only
// comes back empty, which readDeck treats as missing.
std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
    std::size_t start = s.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : s.substr(start);
}

std::optional<InstalledDeck> readDeck(const std::filesystem::path& dir) {
    std::error_code ec;
    const auto index = dir / "index.desktop";
    if (!std::filesystem::is_regular_file(index, ec) || std::filesystem::file_size(index, ec) > kMaxIndexBytes || ec)
        return std::nullopt;
    std::ifstream in(index);
    std::string line, name, svg;
    // Only the untranslated keys: "Name[de]=" is another language's.
    while (std::getline(in, line)) {
        // The first value that is not empty wins; a later Name= or SVG= line is ignored.
        if (line.rfind("Name=", 0) == 0 && name.empty()) name = trimmed(line.substr(5));
        else if (line.rfind("SVG=", 0) == 0 && svg.empty()) svg = trimmed(line.substr(4));
    }
    // The file must lie in the deck's own folder.
    if (name.empty() || svg.empty() || svg.find('/') != std::string::npos || svg == "..") return std::nullopt;
    InstalledDeck deck{dir.filename().string(), name, dir / svg};
    // Also turns away "SVG=.", which names the folder itself.
    if (!std::filesystem::is_regular_file(deck.file, ec)) return std::nullopt;
    return deck;
}

}  // namespace

std::filesystem::path defaultDeckFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("CARDOVA_DECK_DIR"); dir && *dir) return dir;
    return "/usr/share/carddecks";
}

std::vector<InstalledDeck> findInstalledDecks(const std::filesystem::path& folder) {
    std::vector<InstalledDeck> decks;
    std::error_code ec;
    // An error while walking ends the loop without throwing; the decks found so far are kept.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec))
            if (auto deck = readDeck(it->path())) decks.push_back(std::move(*deck));
    // Names may repeat but folder names do not, so the id makes the order independent of the
    // directory's. The comparison is by bytes: "Zebra" comes before "apple".
    std::sort(decks.begin(), decks.end(), [](const InstalledDeck& a, const InstalledDeck& b) {
        return a.name != b.name ? a.name < b.name : a.id < b.id;
    });
    return decks;
}

std::optional<InstalledDeck> findInstalledDeck(const std::filesystem::path& folder, const std::string& id) {
    // The id must be one plain folder name: "../x" would lead out of the folder, and an empty one
    // would read the folder itself as a deck.
    if (id.empty() || id == "." || id == ".." || id.find('/') != std::string::npos) return std::nullopt;
    return readDeck(folder / id);
}

}  // namespace platform
