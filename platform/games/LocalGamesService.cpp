/*
 * Runs the games service on the local machine: sign-in is a flag, scores go into a
 * LeaderboardTable, and the board is an overlay built from that table's rows. player_ is the key
 * of the player's rows, while name_ is only what is shown and may change. Reporting a score needs
 * a finished sign-in; renaming and showing the board do not. Answers to sign-in and to reports are
 * posted to the main thread, so a callback does not run inside the call that asked.
 */
#include "platform/games/LocalGamesService.h"

#include <cstdlib>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/games/DisplayName.h"
#include "platform/overlay/OverlayKit.h"
#include "platform/overlay/OverlayRoot.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

// The first variable that is set and not empty wins. Without a configured name the result becomes
// the key of the player's rows, so a different user name has rows of its own.
std::string systemUser() {
    for (const char* var : {"USER", "USERNAME", "LOGNAME"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return "Player";
}

void post(std::function<void()> fn) { Engine::get().mainThread().post(std::move(fn)); }

constexpr float kRowHeight = 92;
constexpr float kFirstRowY = 430;

// Rows are placed downwards from kFirstRowY: index 0 is at y 430, index 3 at 430 - 3 * 92 = 154.
// The index sets only the place; the number shown is row.rank, which can be far larger for the
// player's own row below the top ones.
void addRow(GameObject& panel, int index, const LeaderboardRow& row, bool mine, const OverlayStyle& style) {
    std::string prefix = "LeaderboardRow" + std::to_string(index);
    float y = kFirstRowY - kRowHeight * static_cast<float>(index);
    if (mine) {
        Color mark = style.highlightColor;
        mark.a = 70;
        overlay::box(panel, prefix + "Mark", {0, y}, {860, kRowHeight - 8}, "", mark);
    }
    Color c = mine ? style.highlightColor : style.textColor;
    overlay::label(panel, prefix + "Rank", {-360, y}, {120, kRowHeight}, std::to_string(row.rank), 44, c).bold = mine;
    // A stored name can hold any bytes and be long, so it is cleaned and shortened here, for
    // display only.
    Text& name = overlay::label(panel, prefix + "Name", {-40, y}, {500, kRowHeight}, displayName(row.name), 44, c);
    name.align = TextAlign::Left;
    name.bold = mine;
    Text& score = overlay::label(panel, prefix + "Score", {300, y}, {240, kRowHeight}, std::to_string(row.score), 44, c);
    score.align = TextAlign::Right;
    score.bold = mine;
}

}  // namespace

// The initializers build on each other: player_ and table_ read settings_, and name_ copies
// player_. Members are initialized in the order the class declares them, so that order must keep
// settings_ before player_ and player_ before name_.
LocalGamesService::LocalGamesService(LocalGamesSettings settings)
    : settings_(std::move(settings)),
      player_(settings_.playerName.empty() ? systemUser() : settings_.playerName),
      name_(player_),
      table_(LeaderboardTable::open(settings_.file)) {
    // Lets the rank be counted ahead of time, before showLeaderboardUI asks for the player's row.
    table_->keepRankOf(settings_.leaderboardId, player_);
}

LocalGamesService::~LocalGamesService() = default;

void LocalGamesService::initialize(const GamesServiceConfig&) {
    Log::info("games service: local player \"", displayName(player_), "\"",
              settings_.signInFails ? " (sign-in is set to fail)" : "");
}

void LocalGamesService::authenticate(std::function<void(bool success)> done) {
    // The outcome is fixed now, but signedIn_ changes only when the posted work runs; a score
    // reported between the two is still refused.
    bool ok = !settings_.signInFails;
    post([this, ok, done = std::move(done)] {
        signedIn_ = ok;
        if (debug_ || !ok) Log::info("games service: sign-in ", ok ? "succeeded" : "failed");
        if (done) done(ok);
    });
}

void LocalGamesService::signOut() {
    signedIn_ = false;
    if (debug_) Log::info("games service: signed out");
}

void LocalGamesService::reportScore(std::int64_t score, const std::string& leaderboardId,
                                    std::function<void(bool success)> done) {
    // Signed out, nothing is written and the answer is false. Otherwise the table is written
    // during this call, and only the answer waits for the main thread.
    bool ok = signedIn_ && table_->report(leaderboardId, player_, score, name_);
    post([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

void LocalGamesService::setPlayerName(const std::string& name) {
    if (name.empty() || name == name_) return;
    name_ = name;
    // Renames the rows already stored. If that fails, name_ still holds the new name and the next
    // report carries it to its board.
    table_->rename(player_, name_);
    if (debug_) Log::info("games service: the player is now shown as \"", displayName(name_), "\"");
}

bool LocalGamesService::leaderboardShown() const {
    const OverlayRoot* r = overlay_.get();
    return r && r->shown();
}

// Does nothing to the screen when no board is open, so it can be called at any time. Hiding comes
// first because the destroyed object lasts until the frame ends.
void LocalGamesService::closeLeaderboard() {
    if (OverlayRoot* r = overlay_.get()) {
        r->hide();
        r->gameObject().setName("LeaderboardClosed");  // gone at the end of the frame; not found by name meanwhile
        GameObject::destroy(r->gameObject());
    }
    overlay_ = {};
}

void LocalGamesService::showLeaderboardUI() {
    closeLeaderboard();  // built afresh each time: the scores may have changed
    const OverlayStyle& style = settings_.style;
    OverlayRoot& root = OverlayRoot::create("Leaderboard", true);
    GameObject& obj = root.gameObject();
    overlay::box(obj, "LeaderboardBackdrop", {0, 0}, {1080, 1920}, style.backdrop, style.backdropColor);
    GameObject& panel = overlay::box(obj, "LeaderboardPanel", {0, 0}, {940, 1400}, style.panel, style.panelColor);
    overlay::label(panel, "LeaderboardTitle", {0, 610}, {860, 110}, "LEADERBOARD", 64, style.highlightColor).bold = true;
    overlay::label(panel, "LeaderboardHeadRank", {-360, 520}, {120, 70}, "#", 36, style.textColor);
    overlay::label(panel, "LeaderboardHeadName", {-40, 520}, {500, 70}, "PLAYER", 36, style.textColor).align =
        TextAlign::Left;
    overlay::label(panel, "LeaderboardHeadScore", {300, 520}, {240, 70}, "SCORE", 36, style.textColor).align =
        TextAlign::Right;
    std::vector<LeaderboardRow> rows = table_->top(settings_.leaderboardId, kShownRows);
    // The table cuts ids to this length before storing them, so a longer player_ would never equal
    // its own row without the same cut.
    std::string me = player_.substr(0, LeaderboardTable::kMaxPlayerBytes);
    bool meShown = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        bool mine = rows[i].player == me;
        meShown = meShown || mine;
        addRow(panel, static_cast<int>(i), rows[i], mine, style);
    }
    if (rows.empty())
        overlay::label(panel, "LeaderboardEmpty", {0, 200}, {860, 90}, "No scores yet", 44, style.textColor);
    // A player outside the top rows gets one extra row, in the place just below the last of them.
    // rowOf cuts the id itself, and gives nothing for a player with no score on this board, in
    // which case no row is added.
    if (!meShown)
        if (auto row = table_->rowOf(settings_.leaderboardId, player_))
            addRow(panel, kShownRows, *row, true, style);
    overlay::button(panel, "LeaderboardClose", {0, -600}, {420, 130}, style.closeButton, "CLOSE",
                    [this] { closeLeaderboard(); });
    // Kept so that closeLeaderboard and leaderboardShown can reach this overlay later.
    overlay_ = root.ref<OverlayRoot>();
    root.show();
}

}  // namespace platform
