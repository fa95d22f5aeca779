#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/world_text.h"
#include "hub/kit/labels.h"
#include "modes/lunvik/interface/data/tables.h"

namespace Lunvik {

class LVSlot;
class LvSlotBot;

/// A zibbit standing in the world: wild in the zone, carried, or seated in a home or a rival's slot. Whenever it
/// leaves the pool it is wild.
class ZibbitChar : public Component {
public:
    LVZibbitType type{};
    Ref<Outline> outline;
    Ref<Collider> triggerCollider;  // the pick-up reach
    Ref<WorldText> infoTxt;
    Ref<Object> strengthGo;  // the strength badge
    Ref<WorldText> strengthTxt;

    float cooldownTime = 0;  // seconds, from the configuration's `TimeDie`
    float currentCooldown = 0;
    int lastCooldownDisplay = -1;
    static constexpr int CountdownOver = -2;  // the line has been emptied
    int dollar = 0;
    int strength = 0;
    RawLVZibbit data;
    bool stopCooldown = false;
    bool isSpawnedInSlot = false;
    bool isBeingCarried = false;
    std::string nameColor, rarityColor, moneyText;
    Ref<LvSlotBot> originalSlotBot;
    Ref<LVSlot> originalSlot;

    /// A wild one is tagged by its rarity ("WildRare"), so that a rule or a play can find one to pick up.
    void MarkWild(bool wild);

    /// Binds the row of its type and writes the wild label.
    void SetInfor();
    RarityType GetRarity() const;

    void OnOutlineText();
    void OffOutlineText();

    /// Wild again where it was put down.
    void OnDroppedFromPlayer();

    /// Seated: the income label, and the slot that held it before lets go.
    void ZibbitDropSlot();
    void SetNewOriginSlot(Ref<LVSlot> slot, Ref<LvSlotBot> botSlot);

    /// Seated from the save.
    void LoadToSlot();

    /// In a rival's slot: facing out, and out of the player's reach until the rival's home is robbed.
    void SpawnSlotBot();

    /// "prefix_Base_gold" and the like: the template names of the zibbits. 0 for anything else.
    static LVZibbitType ParseZibbitTypeFromName(std::string_view name);
    static std::string NormalizeRarity(std::string_view word);

    /// The type's words in an object's name: the part after the first "_", with the variant after the next one when it
    /// names a variant. Empty when the name has no "_".
    static std::string TypeWords(std::string_view name);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SetText();
    void DrawWildLabel(std::string_view countdown);
    void DrawSlotLabel();
    void ShowLabel(bool shown);
    Task AfterSettling(std::function<void()> step);
};

/// A display model of the index: it knows only its type.
class LvModelZibbit : public Component {
public:
    LVZibbitType type{};

    /// From a name such as "17_TimCheese": the number before the first underscore.
    void ChangeType(std::string_view name);
};

}  // namespace Lunvik
