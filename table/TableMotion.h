#pragma once
// Shared by the table controller's sources: how cards move and land, and the
// count of moves in flight that keeps presses out until everything has landed.
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"
#include "table/GamePlayHUD.h"
#include "table/TableMoves.h"

namespace cardova {

// Counts a card or a step on its way for as long as its sequence lives, so a
// press can be refused until everything has landed. A sequence stopped early
// still gives its count back.
struct MoveInFlight {
    explicit MoveInFlight(GamePlayHUD& hud) : table(hud.ref<GamePlayHUD>()) { ++hud.movesInFlight_; }
    ~MoveInFlight() {
        if (GamePlayHUD* hud = table.get()) --hud->movesInFlight_;
    }
    MoveInFlight(const MoveInFlight&) = delete;
    MoveInFlight& operator=(const MoveInFlight&) = delete;
    platform::Ref<GamePlayHUD> table;
};

// The names every table source uses; each of them says `using namespace motion`.
namespace motion {

using platform::GameObject;
using platform::Ref;
using platform::Routine;
using platform::WaitForSeconds;
namespace tween = platform::tween;

inline void setActive(const Ref<GameObject>& obj, bool on) {
    if (GameObject* o = obj.get()) o->SetActive(on);
}

inline GameObject* firstChild(const Ref<GameObject>& obj) {
    GameObject* o = obj.get();
    return o && o->childCount() > 0 ? &o->child(0) : nullptr;
}

// A card on its way to a point of the draw pool's frame.
struct Flight {
    platform::TweenHandle x, y;
    platform::Vec2 to;
};

inline Flight fly(GameObject& card, platform::Vec2 to, float seconds) {
    return {platform::tween::moveAnchoredX(card, to.x, seconds), platform::tween::moveAnchoredY(card, to.y, seconds), to};
}

// Puts the card down where it was flying to and hands it to its hand, keeping
// its place on the table. The flight's last step falls in this same frame and
// would otherwise land it in the hand's own frame, which moves with every card.
inline void land(GameObject& card, Flight& flight, GameObject* hand) {
    flight.x.cancel();
    flight.y.cancel();
    card.setAnchoredPosition(flight.to);
    card.setParent(hand);
}

// A card leaving the draw pool shows itself with its sound.
inline void showDealt(GameObject& card) {
    card.SetActive(true);
    SoundManager::PlayNamed("CardSound1");
}

// Sends a card to the next place of a side: each lands offset to the right
// of the one before, whose place sideX remembers.
inline Flight sendToSide(GameObject& card, float& sideX, float offset, float y, float seconds) {
    sideX += offset;
    showDealt(card);
    return fly(card, {sideX, y}, seconds);
}

// Shows a split-hand card and sends it, at split size, to its hand's point.
inline Flight sendSplitCard(GameObject& card, float x, float seconds) {
    showDealt(card);
    card.setLocalScale({moves::splitScale, moves::splitScale, moves::splitScale});
    return fly(card, {x, moves::splitCardY}, seconds);
}

}  // namespace motion
}  // namespace cardova
