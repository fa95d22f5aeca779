#pragma once

#include <map>
#include <set>

#include "engine/physics/collider.h"
#include "modes/quarrow/profile/zibbit_unlock_bits.h"

namespace Quarrow {

class ZibbitCollectable;

/// Whether a zibbit of the collection has been found.
struct ZibbitSlotData {
    bool isUnlock = false;
};

/// The zibbits found for good, one bit for each, and those picked up on the course being played.
class ZibbitCollectionManager : public Component {
public:
    static constexpr const char* ZibbitUnlockKey = "zibbit_unlock_bits";

    void SetInfo();
    void RegisterCollected(ZibbitType type);
    /// Finds for good every zibbit picked up on this course, and saves. Pickups save at once, so this only matters
    /// for one registered without saving.
    void CommitCollected();
    bool TryGetSlotData(ZibbitType type, ZibbitSlotData& data) const;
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
