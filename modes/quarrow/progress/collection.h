#pragma once

#include <map>
#include <set>

#include "engine/physics/collider.h"
#include "modes/quarrow/profile/zibbit_unlock_bits.h"

namespace Quarrow {

class ZibbitCollectable;

/// The zibbits found for good, one bit for each, and those picked up on the course being played.
class ZibbitCollectionManager : public Component {
public:
    static constexpr const char* ZibbitUnlockKey = "zibbit_unlock_bits";

    void SetInfo();
    void RegisterCollected(ZibbitType type);
    void ClearSessionCollected() { collectedZibbits.clear(); }
    /// Figures of zibbits found before are taken off the course.
    void ApplyCollectedToCollectables(const std::vector<Ref<ZibbitCollectable>>& collectables);

    const std::vector<RawQWZibbit>& GetRawZibbits() const { return rows; }
    const RawQWZibbit* TryGetRawZibbit(ZibbitType type) const;
    bool IsUnlocked(ZibbitType type) const;
    /// In the order in which they were picked up.
    const std::vector<ZibbitType>& GetCollectedZibbits() const { return collectedZibbits; }
    int GetUnlockedCount() const;
    int GetTotalCount() const { return static_cast<int>(collections.size()); }

private:
    std::vector<RawQWZibbit> rows;
    std::map<ZibbitType, const RawQWZibbit*> rawZibbitLookup;
    std::map<ZibbitType, bool> collections;
    ZibbitUnlockBits unlockBits;
    std::vector<ZibbitType> collectedZibbits;
};

/// A figure on a course: touching it finds that zibbit for good.
class ZibbitCollectable : public Component {
public:
    ZibbitType zibbitType{};
    Ref<Collider> triggerCollider;
    float scaleDownDuration = 0.2f;  // seconds
    bool collected = false;

private:
    void OnTriggerEnter(Collider& other) override;
    Task Shrink();
};

}  // namespace Quarrow
