/*
 * Keeps which zibbits are found and handles the figures that the player touches on a course.
 * `SetInfo` comes first: it builds a slot for each type from the table and the saved bits, and
 * types without a slot cannot be registered. A touched figure reports its type to the manager,
 * which updates the slot, the saved bits and the list of this course, then raises an event. When a
 * course is set up again, the same slots decide which figures are shown.
 */
#include "modes/quarrow/progress/collection.h"

#include "art/effects/effects.h"
#include "engine/platform/store.h"
#include "hub/sound/vibration.h"
#include "modes/quarrow/events.h"
#include "modes/quarrow/game_controller.h"
#include "modes/quarrow/game_manager.h"
#include "modes/quarrow/progress/zibbit_model.h"

namespace Quarrow {

void ZibbitCollectionManager::SetInfo() {
    collections.clear();
    // The lookup points into `rows`, so it is emptied before they are replaced and filled again
    // from the new ones. `rows` must not be changed afterwards without rebuilding it.
    rawZibbitLookup.clear();
    rows = Game().GetRawQWZibbits();
    if (rows.empty()) return Log::Info("zibbit collection missing raw data");
    unlockBits.LoadBits(ZibbitUnlockBits::RequiredBits(rows));
    for (const RawQWZibbit& row : rows) {
        if (collections.contains(row.ZibbitType)) {
            return Log::Info("zibbit collection duplicate data: {}", static_cast<int>(row.ZibbitType));
        }
        collections[row.ZibbitType] = unlockBits.IsBitSet(static_cast<int>(row.ZibbitType));
        rawZibbitLookup[row.ZibbitType] = &row;
    }
}

const RawQWZibbit* ZibbitCollectionManager::TryGetRawZibbit(ZibbitType type) const {
    const auto found = rawZibbitLookup.find(type);
    return found == rawZibbitLookup.end() ? nullptr : found->second;
}

bool ZibbitCollectionManager::IsUnlocked(ZibbitType type) const {
    const auto found = collections.find(type);
    return found != collections.end() && found->second;
}

// `data` is left as it was when the type has no slot, so the result has to be checked first.
bool ZibbitCollectionManager::TryGetSlotData(ZibbitType type, ZibbitSlotData& data) const {
    const auto found = collections.find(type);
    if (found == collections.end()) return false;
    data.isUnlock = found->second;
    return true;
}

void ZibbitCollectionManager::CommitCollected() {
    if (collections.empty()) return Log::Info("zibbit collection missing data");
    for (const ZibbitType type : collectedZibbits) {
        const auto entry = collections.find(type);
        if (entry == collections.end())
            return Log::Info("zibbit collection missing slot data: {}", static_cast<int>(type));
        // Types that `RegisterCollected` has already unlocked are passed over here.
        if (entry->second) continue;
        entry->second = true;
        unlockBits.SetBit(static_cast<int>(type), true);
    }
    unlockBits.SaveBits();
    Store::Flush();
    collectedZibbits.clear();
}

int ZibbitCollectionManager::GetUnlockedCount() const {
    return static_cast<int>(std::ranges::count_if(collections, [](const auto& entry) { return entry.second; }));
}

void ZibbitCollectionManager::RegisterCollected(ZibbitType type) {
    if (type == ZibbitType::None) return Log::Info("zibbit collection invalid type");
    const auto entry = collections.find(type);
    if (entry == collections.end()) return Log::Info("zibbit collection missing slot data: {}", static_cast<int>(type));
    // Only a first find writes to the store. A repeated one still joins the list of this course
    // and raises the event.
    if (!entry->second) {
        entry->second = true;
        unlockBits.SetBit(static_cast<int>(type), true);
        unlockBits.SaveBits();
        Store::Flush();
    }
    // Each type is listed once, at the place of its first pickup.
    if (std::ranges::find(collectedZibbits, type) == collectedZibbits.end()) collectedZibbits.push_back(type);
    Raise(ZibbitCollectedEvent{});
}

void ZibbitCollectionManager::ApplyCollectedToCollectables(const std::vector<Ref<ZibbitCollectable>>& collectables) {
    if (collections.empty()) return Log::Info("zibbit collection missing data");
    for (const auto& collectable : collectables) {
        if (!collectable) continue;
        const bool found = IsUnlocked(collectable->zibbitType);
        // A course played again shows only the figures still to find, as they stood.
        collectable->collected = found;
        collectable->object().SetActive(!found);
        // `Shrink` ends at scale zero and a pickup disables the trigger, so both are put back for
        // a figure that is to be shown.
        if (!found) collectable->transform().SetLocalScale(1);
        if (!found && collectable->triggerCollider) collectable->triggerCollider->SetEnabled(true);
    }
}

void ZibbitCollectable::OnTriggerEnter(Collider& other) {
    if (collected || !other.HasTag(Tags::Player)) return;
    // Set at once, so that another contact during the shrink does not count as a second pickup.
    collected = true;
    Art::PlayEffect("sparkle", transform().position() + Axis::Up);
    const auto controller = GameController::Instance();
    if (!controller || !controller->collectionManager)
        return Log::Info("zibbit collectable missing collection manager");
    controller->collectionManager->RegisterCollected(zibbitType);
    // The figure is shown over the root of the touching object, which may sit above the collider
    // in the hierarchy.
    RevealFoundZibbit(zibbitType, other.object().root());
    PlaySound(SoundType::collectZibbit);
    if (const auto vibration = CommonVibrationManager::Instance()) vibration->PlayVibra(VibraType::Pickup);
    if (triggerCollider) triggerCollider->SetEnabled(false);
    RunRoutine(Shrink());
}

Task ZibbitCollectable::Shrink() {
    const Vec3 start = transform().localScale();
    for (float t = 0;; t += Time::Delta()) {
        // Leaving before the division lets a duration of 0 end at once. With 0.2 seconds, the
        // figure is at three quarters of its size after 0.05.
        if (t >= scaleDownDuration) break;
        transform().SetLocalScale(start * (1 - std::clamp(t / scaleDownDuration, 0.0f, 1.0f)));
        co_await NextFrame();
    }
    // The loop ends without drawing its last step, so the scale is brought to exactly zero here.
    transform().SetLocalScale(Vec3{0});
    object().SetActive(false);
}

}  // namespace Quarrow
