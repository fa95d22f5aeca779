/*
 * Fills the spawn points with skins that are for show, not owned and not yet on the map.
 * _activeSkins records which offer stands where, and the choice of the next skin reads it, so it
 * has to change together with the offers.
 */
#include "modes/shared/offers/skin_offers.h"

#include "modes/shared/pool/template_pool.h"

namespace Shared {
using Common::CharacterType;

void SkinOffers::InitializeSpawns() {
    // The exchange empties the list before the loop, so the skins taken down here can be chosen
    // again below.
    for (const Standing& each : std::exchange(_activeSkins, {})) ReturnToPool(each.offer);
    for (const auto& point : spawnPoints) SpawnNextSkinAt(*point);
}

void SkinOffers::RemoveSkinIfActive(CharacterType type) {
    const auto standing = std::ranges::find(_activeSkins, type, &Standing::type);
    if (standing == _activeSkins.end() || standing->kept) return;
    // Read out first, because the erase below removes the entry that holds it.
    Transform& point = *standing->point;
    ReturnToPool(standing->offer);
    _activeSkins.erase(standing);
    SpawnNextSkinAt(point);
}

void SkinOffers::KeepPointOf(CharacterType type) {
    if (const auto standing = std::ranges::find(_activeSkins, type, &Standing::type); standing != _activeSkins.end())
        standing->kept = true;
}

void SkinOffers::ClearAllSkins() {
    // Destroys the offers, where InitializeSpawns returns them to the pool.
    for (const Standing& each : std::exchange(_activeSkins, {})) each.offer->object().Destroy();
}

void SkinOffers::SpawnNextSkinAt(Transform& point) {
    const auto type = GetNextAvailableSkin();
    if (!type) return;
    const auto offer = TakeOffer(*type, point.position(), Yaw(90));
    if (!offer) return;
    offer->Initialize();
    _activeSkins.push_back({point, *type, offer});
}

std::optional<CharacterType> SkinOffers::GetNextAvailableSkin() const {
    for (const CharacterType type : Candidates()) {
        const bool isOnMap = std::ranges::count(_activeSkins, type, &Standing::type) > 0;
        if (!isOnMap && !IsOwned({type}) && IsForShow(type)) return type;
    }
    return std::nullopt;
}

}  // namespace Shared
