#pragma once

#include <vector>

#include "hub/save/list_formats.h"
#include "modes/dravik/data/enums.h"

namespace Dravik {

/// Lists are written as "3,17,0", an empty one as the empty text.
namespace PlayerPrefsExtension = Common::CommonPlayerPrefsExtension;

/// Six shop slots, of which only the admin pack's (`ShopPackageType::Admin`) is sold.
class ShopSlotProfile {
public:
    static constexpr int SlotCount = 6;

    std::vector<int> slotFlags;  // 1 for an owned pack

    ShopSlotProfile() { LoadShopSlots(); }
    void LoadShopSlots();
    void Save() const;

    /// 0, with a warning, outside the list.
    int GetShopSlotAtIndex(int index) const;
    /// In memory; outside the list it warns and changes nothing.
    void SetShopSlotAtIndex(int index, int value);

private:
    bool Has(int index) const { return index >= 0 && index < std::ssize(slotFlags); }
};

/// All that the mode keeps between visits: the book, the courses, the rocket's fuel and the shop slots.
class Dk_PlayerProfile {
public:
    static constexpr int ParkourCount = 5;

    std::vector<int> listPackours;  // for each course, by its gate's id: 1 once it is open
    int currentFuel = 0;            // fuel units in the rocket
    ShopSlotProfile shopSlots;
    std::vector<int> DkZibbitUnlock;  // the kinds found, in the order found, each once
    bool rocketSpawned = false;       // kept as it was stored

    Dk_PlayerProfile() { Load(); }
    void Load();
    /// Writes every key, without a flush.
    void Save() const;

    /// Starts from `totalSlot` locked courses, or the stored list padded to that many.
    void SetParkourInfo(int totalSlot);
    bool IsUnlocked(int index) const;
    /// Opens a course, in memory. Outside the list it does nothing.
    void SetValueAt(int index);

    /// Drops what the book does not know, and any kind stored twice, so that the count is the number of kinds found.
    void LoadDkZibbitUnlock();
    void SaveDKZibbitUnlock() const;
    bool IsDkZibbitUnlocked(int type) const;
    /// A new kind joins the book, which is written and made to last at once. A kind found before, or one the book
    /// does not know, changes nothing.
    void SetDkZibbitUnlock(int type);
    int GetUnlockedZibbitCount() const { return static_cast<int>(DkZibbitUnlock.size()); }
};

}  // namespace Dravik
