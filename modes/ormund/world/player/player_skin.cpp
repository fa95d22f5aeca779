/*
 * Dresses a player model as a skin and shows one held object at a time. Both painting routes, at
 * once or a frame later, end in Paint and differ only in the collection they read, the mode's or
 * the skin's own. The weapon presets switch the held object first and then set the pose of the
 * game's current player, who is reached through the game controller.
 */
#include "modes/ormund/world/player/player_skin.h"

#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/player/third_person_controller.h"

namespace Ormund {

bool PlayerSkin::HasOwnHead(CharacterType type) {
    return type == CharacterType::KeyboardHero || type == CharacterType::RGBMusic ||
           type == CharacterType::ThunderPumkin;
}

void PlayerSkin::SetActiveWeapon(WeaponType type) {
    DisiableAllWeapon();
    // Everything held is hidden by now, so a type past the list's end, or an empty entry, leaves
    // the hands bare.
    const auto index = static_cast<std::size_t>(type);
    if (index >= weaponList.size() || !weaponList[index])
        return Log::Error("The hands of {} have nothing for {}", characterType, type);
    Object& held = *weaponList[index];
    held.SetActive(true);
    if (const auto volume = held.Find<PlayerTakeDamage>(); volume && playerAnimation)
        playerAnimation->playerTakeDamage = volume;
}

void PlayerSkin::DisiableAllWeapon() {
    for (const auto& held : weaponList)
        if (held) held->SetActive(false);
}

void PlayerSkin::ResetPlayerStatus() {
    SetActiveWeapon(WeaponType::None);
    ResetPose();
}

void PlayerSkin::SetPlayerSwordInfo() {
    SetActiveWeapon(WeaponType::Sword);
    ResetPose();
}

void PlayerSkin::ResetPose() const {
    const auto root = GameController::Instance();
    const auto player = root ? root->_pThirdPersonController : nullptr;
    if (!player || !player->_pThirdPersonAction || root->_vehicleController) return;  // a rider keeps his ride's pose
    auto& action = *player->_pThirdPersonAction;
    action.SetPlayerAnimationType(
        static_cast<int>(action.IsCarrying() ? PlayerAnimType::ZibbitHold : PlayerAnimType::Normal));
}

void PlayerSkin::SetCharacterType(CharacterType type) {
    const auto& girls = Manager().gameConfig.girlCharacters;
    // SetInfo keeps the sex, by which SetAttack later picks IsAttack2 for a woman and IsAttack for
    // a man. characterType is left alone here.
    const SexType sex = std::ranges::find(girls, type) != girls.end() ? SexType::Woman : SexType::Man;
    if (const auto player = Root()._pThirdPersonController) player->SetInfo(sex);
}

void PlayerSkin::ChangeSpecificMaterial(CharacterType type) {
    Paint(Manager().materialCollection, type);
}

void PlayerSkin::ChangeSpecificMaterial2(CharacterType type) {
    Paint(materialCollection, type);
}

void PlayerSkin::Paint(const MaterialCollection& looks, CharacterType type) {
    if (!character) return;
    const auto look = looks.charBodyMaterialDict.find(type);
    if (look == looks.charBodyMaterialDict.end()) return;
    // Written only once a look is found, so a failed lookup leaves the type, the paint and the
    // head as they were.
    characterType = type;
    character->Dress(look->second);
    if (headFace) headFace->SetActive(HasOwnHead(type));
}

void PlayerSkin::SetCharacterMaterial(CharacterType type) {
    Run(PaintNextFrame(false, type));
}

void PlayerSkin::SetCharacterMaterial2(CharacterType type) {
    Run(PaintNextFrame(true, type));
}

Task PlayerSkin::PaintNextFrame(bool ownLooks, CharacterType type) {
    co_await NextFrame();
    const MaterialCollection& looks = ownLooks ? materialCollection : Manager().materialCollection;
    // The test reads characterType after the wait, so a SetType later in the same frame still
    // counts. Paint then looks up `type` by itself.
    if (!looks.Has(characterType)) co_return Log::Warning("Material for {} not found in collection.", characterType);
    if (ownLooks) {
        ChangeSpecificMaterial2(type);
    } else {
        ChangeSpecificMaterial(type);
    }
}

}  // namespace Ormund
