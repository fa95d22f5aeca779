#pragma once

#include "hub/enums.h"
#include "modes/kelvora/kelvora.h"

namespace Kelvora {

/// The mode's own record of outfits. The shop itself works on the shared skin profile.
class ShopProfile {
public:
    CharacterType SkinUsing{};
    std::vector<int> listShopSkin;  // for each outfit: videos watched, or 1 once unlocked

    ShopProfile() { Load(); }
    void Load();
    void Save() const;

    void SetAdsSkin(CharacterType type, int amount) { Entry(type) += amount; }
    int GetAdsSkin(CharacterType type) const { return listShopSkin.at(static_cast<int>(type)); }
    void SetUnlockSkin(CharacterType type) { Entry(type) = 1; }
    bool GetSkinUnlocked(CharacterType type) const;
    void OnChangeSkin(CharacterType type);

private:
    int& Entry(CharacterType type) { return listShopSkin.at(static_cast<int>(type)); }
};

/// Which packs the player owns.
class IapProfile {
public:
    static constexpr int PackCount = 6;
    static constexpr int AdminPack = 1;

    std::vector<int> shopIAPPurchased;  // 1 for an owned pack

    IapProfile() { Load(); }
    void Load();
    void Save() const;

    /// Saves at once: a pack costs videos.
    void SetShopIAPPurchasedAtIndex(int index, int value);
    int GetShopIAPPurchasedAtIndex(int index) const;

private:
    bool Has(int index) const { return index >= 0 && index < std::ssize(shopIAPPurchased); }
};

/// All that the mode saves.
class kv_PlayerProfiles {
public:
    int CurCheckPoint = 0;  // where the player restarts
    CharacterType CharacterUsing{};
    ShopProfile shopProfile;
    IapProfile iapProfile;
    int Completed = 0;          // climbs
    bool firstOpenGame = true;  // the next start begins with the flight round the tower
    int Gold = 0;

    kv_PlayerProfiles() { Load(); }
    void Load();
    /// Writes the store, without a flush.
    void Save() const;

    void SetCheckPoint(int id) { CurCheckPoint = id; }
    /// Back to the base, with every checkpoint above it armed again.
    void ReSetCheckPoint();
    void ChangGold(int amount);
};

}  // namespace Kelvora
