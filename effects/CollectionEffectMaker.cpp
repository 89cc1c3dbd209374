/*
 * Builds a pool of inactive token objects and launches them one after another from a start to an
 * end object. PlayCollectionEffect starts the launching sequence, and each token then flies and
 * hides itself through its own Fire. Hiding the maker turns the tokens off.
 */
#include "effects/CollectionEffectMaker.h"

#include "effects/CollectionEffectProjectile.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace cardova {

void CollectionEffectMaker::Awake() { CreatePool(); }

void CollectionEffectMaker::CreatePool() {
    collectionProjectiles.clear();
    if (resourceCount <= 0) return;
    platform::GameObject* tmpl = resourceTemplate.get();
    if (!tmpl) {
        platform::Log::error("Zarvik collection effect ", gameObject().name(), " has no token template");
        return;
    }
    collectionProjectiles.reserve(static_cast<std::size_t>(resourceCount));
    const platform::Vec3 startLocal = startPos ? startPos->localPosition() : platform::Vec3::zero();
    for (int i = 0; i < resourceCount; ++i) {
        platform::GameObject& token = platform::GameObject::instantiate(*tmpl, &gameObject());
        auto& projectile = token.add<CollectionEffectProjectile>();
        collectionProjectiles.push_back(projectile.ref<CollectionEffectProjectile>());
        token.setLocalScale(platform::Vec3::one());
        token.setLocalPosition(startLocal);
        token.SetActive(false);
        resourceInstance = token.ref();
    }
}

void CollectionEffectMaker::Update() {
    if (!testEffect) return;
    // Cleared before playing, so one flick of the switch gives one run.
    testEffect = false;
    PlayCollectionEffect();
}

void CollectionEffectMaker::OnDisable() {
    const platform::GameObject* start = startPos.get();
    for (const auto& p : collectionProjectiles) {
        CollectionEffectProjectile* token = p.get();
        if (!token) continue;
        if (start) token->gameObject().setPosition(start->position());
        token->gameObject().SetActive(false);
    }
}

float CollectionEffectMaker::PlayCollectionEffect() {
    StartCoroutine(FireProjectileForPlayer(startPos, endPos));
    // The sequence has already run up to its first wait, so reachTime holds the first token's
    // travel time if one was fired.
    return reachTime;
}

platform::Routine CollectionEffectMaker::FireProjectileForPlayer(platform::Ref<platform::GameObject> start,
                                                                 platform::Ref<platform::GameObject> end) {
    if (!start || !end) {
        platform::Log::error("Zarvik collection effect ", gameObject().name(), " has no start or end point");
        co_return;
    }
    for (std::size_t j = 0; j < collectionProjectiles.size(); ++j) {
        CollectionEffectProjectile* token = collectionProjectiles[j].get();
        // Checked again for each token, because an object may be destroyed during the wait between
        // launches.
        if (!token || !start || !end) continue;
        token->gameObject().setLocalPosition(start->localPosition());
        token->gameObject().SetActive(true);
        // Both settings must be in place before Fire, which runs the start of the flight at once.
        token->travelTime = traveltime;
        token->hopHeight = hopHeight;
        reachTime = token->Fire(*start, *end);
        co_await platform::WaitForSeconds{platform::Random::Range(0.1f, 0.25f)};
    }
    // The last launch has already been followed by a gap of 0.1 to 0.25 seconds. A travel time of
    // 2 leaves 1.85 here, so the sequence ends about when the last token lands.
    const float rest = reachTime - 0.15f;
    if (rest > 0.0f) co_await platform::WaitForSeconds{rest};
}

}  // namespace cardova
