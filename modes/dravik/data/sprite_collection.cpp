/*
 * Gathers the mode's pictures into lookup tables and answers queries by slot, slap, rarity or
 * zibbit kind. Make fills the tables from the hub's sprites and the shared UI surfaces, and the
 * getters then read them. Zibbit icons skip the tables and are requested by name.
 */
#include "modes/dravik/data/sprite_collection.h"

#include "art/ui/sprites.h"
#include "art/zibbits/zibbit.h"
#include "hub/game_manager.h"

namespace Dravik {

Dk_SpriteCollection Dk_SpriteCollection::Make() {
    using enum KvSLotHomeType;
    const CommonSpriteCollection& hub = Hub().commonSpriteCollection;
    // Fetched once because both slaps appear in two tables, as weapon backgrounds and as slot
    // items.
    const Sprite infinity = hub.GetSlapSprite(SlapType::InfinitySlap), cosmic = hub.GetSlapSprite(SlapType::CosmicSlap);
    Dk_SpriteCollection sprites{
        .BackGroundWeapon = {{SlapType::InfinitySlap, infinity}, {SlapType::CosmicSlap, cosmic}},
        .KvSLotItems = {{speedCoil, hub.GetCoilSprite(CoilType::SpeedCoil)},
                        {jumpCoil, hub.GetCoilSprite(CoilType::GravityCoil)},
                        {fusionCoil, hub.GetCoilSprite(CoilType::FusionCoil)},
                        {hook, hub.GetSlapSprite(SlapType::Hook)},
                        {Slap1, infinity},
                        {Slap2, cosmic}},
        .BackGroundCashShop = {Art::SurfaceSprite(Art::Surface::Rays), Art::SurfaceSprite(Art::Surface::Glow)}};
    // Every rarity gets an entry, all with the same glow, so GetVariant finds a key for each
    // enumerator.
    for (const RarityType rarity : EnumValues<RarityType>())
        sprites.spriteVariants[rarity] = Art::SurfaceSprite(Art::Surface::Glow);
    return sprites;
}

Sprite Dk_SpriteCollection::GetBackgroundSlap(SlapType type) const {
    return CommonSpriteCollection::Find(BackGroundWeapon, type);
}

Sprite Dk_SpriteCollection::GetSpriteZibbit(DKZibbitType type) {
    // The enumerator's spelling is the art key: TimCheese asks for the base "TimCheese". Renaming
    // an enumerator therefore changes which icon is requested.
    return Art::ZibbitIcon({.base = EnumName(type)});
}

Sprite Dk_SpriteCollection::GetSlot(KvSLotHomeType type) const {
    return CommonSpriteCollection::Find(KvSLotItems, type);
}

Sprite Dk_SpriteCollection::GetVariant(RarityType type) const {
    Sprite sprite = CommonSpriteCollection::Find(spriteVariants, type);
    // A missing sprite is just logged, and the caller still receives the empty one.
    if (!sprite) Log::Warning("❌ Không tìm thấy sprite cho VariantType: {}", type);
    return sprite;
}

Sprite Dk_SpriteCollection::GetBgCashShop() {
    // The check keeps Pick from being asked to choose out of an empty list; the caller gets an
    // empty sprite instead.
    return BackGroundCashShop.empty() ? Sprite{} : looks.Pick(BackGroundCashShop);
}

}  // namespace Dravik
