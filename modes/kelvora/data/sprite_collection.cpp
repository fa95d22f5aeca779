/*
 * Builds the mode's pictures out of the hub's collection and the shared art, and looks them up by
 * slot or index. Make copies the sprites into its own lists once, and the getters read just those
 * lists.
 */
#include "modes/kelvora/data/sprite_collection.h"

#include "art/ui/sprites.h"
#include "hub/game_manager.h"

namespace Kelvora {

kvSpriteCollection kvSpriteCollection::Make() {
    using enum kvSLotHomeType;
    const CommonSpriteCollection& hub = Hub().commonSpriteCollection;
    const Sprite infinity = hub.GetSlapSprite(SlapType::InfinitySlap), cosmic = hub.GetSlapSprite(SlapType::CosmicSlap);
    // The members are named, so `looks` is left to its own initializer. The coils differ in name:
    // jumpCoil shows the hub's gravity coil.
    return {.outfitItems = hub.characterSprites,
            .kvSLotItems = {{speedCoil, hub.GetCoilSprite(CoilType::SpeedCoil)},
                            {jumpCoil, hub.GetCoilSprite(CoilType::GravityCoil)},
                            {fusionCoil, hub.GetCoilSprite(CoilType::FusionCoil)},
                            {hook, hub.GetSlapSprite(SlapType::Hook)},
                            {Slap1, infinity},
                            {Slap2, cosmic}},
            .BackGroundCashShop = {Art::SurfaceSprite(Art::Surface::Rays), Art::SurfaceSprite(Art::Surface::Glow)},
            .BackGroundWeapon = {Art::Icon("attack"), infinity, cosmic},
            .iconFinishObby = Art::Icon("trophy"),
            .iconAdmin = Art::Icon("crown")};
}

Sprite kvSpriteCollection::GetSpriteWeapon(int index) const {
    // std::ssize is signed, so a negative index compares correctly. With three pictures, 2 gives
    // the cosmic slap and 3 an empty sprite.
    return index >= 0 && index < std::ssize(BackGroundWeapon) ? BackGroundWeapon[index] : Sprite{};
}

Sprite kvSpriteCollection::GetSlot(kvSLotHomeType type) const {
    return CommonSpriteCollection::Find(kvSLotItems, type);
}

Sprite kvSpriteCollection::GetBgCashShop() {
    return BackGroundCashShop.empty() ? Sprite{} : looks.Pick(BackGroundCashShop);
}

}  // namespace Kelvora
