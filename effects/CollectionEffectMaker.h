#pragma once
#include <vector>

#include "effects/CollectionEffectProjectile.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"

namespace cardova {

// Flies a handful of coin or experience tokens from startPos to endPos. The
// tokens are made once, when the maker is created, and reused.
class CollectionEffectMaker : public platform::Component {
public:
    platform::Ref<platform::GameObject> resourceTemplate;
    platform::Ref<platform::GameObject> resourceInstance;
    float reachTime = 0.0f;
    platform::Ref<platform::GameObject> endPos;
    platform::Ref<platform::GameObject> startPos;
    int resourceCount = 1;
    platform::Ref<platform::Text> countLabel;
    std::vector<platform::Ref<CollectionEffectProjectile>> collectionProjectiles;
    float hopHeight = kCanvasPixelsPerWorldUnit;  // canvas pixels: one world unit
    float traveltime = 2.0f;
    bool testEffect = false;

    // Update only answers the designer's test switch, set from an earlier frame: it lets the loop sleep.
    CollectionEffectMaker() { setNeedsEveryFrame(false); }
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void CreatePool();
    float PlayCollectionEffect();
    platform::Routine FireProjectileForPlayer(platform::Ref<platform::GameObject> start,
                                              platform::Ref<platform::GameObject> end);
};

}  // namespace cardova
