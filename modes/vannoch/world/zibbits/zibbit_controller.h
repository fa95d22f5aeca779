#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "hub/kit/labels.h"
#include "modes/vannoch/data/tables.h"

namespace Vannoch {

class BotController1;
class Slot;

/// A zibbit wherever it is: wild and counting down, carried, or in a slot. Whenever it leaves the pool it is wild.
class ZibBitController : public TickableBehaviour {
public:
    ZibbitType type{};
    Ref<Outline> outline;
    Ref<Collider> triggerCollider;
    Ref<WorldText> infoTxt;
    Ref<WorldText> RarityTxt;  // of the three top rarities, in the gap that `infoTxt` leaves
    Ref<ScrolTextMesh> scrollTextComponent;
    SharedTexture rarityScrollTexture;  // optional
    float spawnScaleDuration = 0.6f;    // seconds
    float despawnDuration = 0.6f;
    float spawnStartScale = 0.01f;

    VhRawZibbit data;
    float currentCooldown = 0;  // seconds left in the wild
    bool stopCooldown = false;
    bool isSpawnedInSlot = false;
    bool isBeingCarried = false;
    bool isPermanent = false;  // it neither counts down nor shows a countdown
    Ref<Slot> originalSlot;
    Ref<BotController1> targetedBy;

    /// Whether it can be picked up: on the map, in nobody's hands or slot, and not on its way out.
    bool IsWild() const { return object().IsActive() && !isExpiring && !isBeingCarried && !isSpawnedInSlot; }

    /// Binds it to the row of its type and writes its labels.
    void SetInfor();

    /// Makes it wild, with its whole life ahead.
    void ResetMonster();

    void PlaySpawnAnimation();
    void LoadToSlot();

    /// Hides outline and labels and holds the countdown.
    void OffOutlineText();

    /// Wild again, for the seconds that it had left.
    void OnDroppedFromPlayer();

    void Expire();
    void UpdateUI(int seconds);

    int GetMoneyPerSecond() const { return data.Money; }
    bool isRarity() const { return data.RarityType >= RarityType::Cosmic; }

    void OnTickableEnabled() override;
    void OnTickableDisabled() override;
    void OnTickableUpdated(float dt) override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OfferToPlayer(bool offered);
    void RiseToThePlayer(bool risen);
    void WithdrawOffer();
    void ShowLabels(bool shown);

    int lastCooldownDisplay = -1;
    bool isExpiring = false;
    float labelHeight = -1;  // metres, of `infoTxt` where it stands; below 0 until it is first known
};

}  // namespace Vannoch
