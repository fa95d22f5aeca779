#pragma once

#include "modes/shared/offers/map_offer.h"

namespace Shared {

/// Keeps a different skin on offer at each of its points, and replaces one that has been unlocked with the next.
class SkinOffers : public Component {
public:
    std::vector<Ref<Transform>> spawnPoints;

    void InitializeSpawns();

    /// For a skin that has been unlocked. Nothing happens when it is not on the map, or when its offer has kept its
    /// point.
    void RemoveSkinIfActive(Common::CharacterType type);

    /// The offer of that skin, which it has just unlocked itself, keeps its point: the point stays empty until the
    /// skins are placed again.
    void KeepPointOf(Common::CharacterType type);
    void ClearAllSkins();

private:
    struct Standing {
        Ref<Transform> point;
        Common::CharacterType type{};
        Ref<MapOffer> offer;
        bool kept = false;
    };

    /// The skins that the mode offers, first to last.
    virtual std::vector<Common::CharacterType> Candidates() const = 0;

    /// From the mode's pool; empty for a skin without a template.
    virtual Ref<MapOffer> TakeOffer(Common::CharacterType type, Vec3 position, Quat rotation) = 0;

    void OnStart() override { InitializeSpawns(); }
    void SpawnNextSkinAt(Transform& point);
    std::optional<Common::CharacterType> GetNextAvailableSkin() const;

    std::vector<Standing> _activeSkins;
};

}  // namespace Shared
