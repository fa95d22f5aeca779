#include "modes/ormund/world/player/player_skin.h"

#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/player/third_person_controller.h"

namespace Ormund {

MaterialCollection MaterialCollection::AllSkins() {
    MaterialCollection collection;
    for (const CharacterType type : EnumValues<CharacterType>())
        collection.charBodyMaterialDict.emplace(type, EnumName(type));
    return collection;
}

bool PlayerSkin::HasOwnHead(CharacterType type) {
    return type == CharacterType::KeyboardHero || type == CharacterType::RGBMusic ||
           type == CharacterType::ThunderPumkin;
}

void PlayerSkin::SetActiveWeapon(WeaponType type) {
    if (playerAnimation) playerAnimation->SetActiveWeapon(type);
}

void PlayerSkin::DisiableAllWeapon() {
    if (playerAnimation) playerAnimation->DisiableAllWeapon();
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
    const SexType sex = std::ranges::find(girls, type) != girls.end() ? SexType::Woman : SexType::Man;
    if (const auto player = Root()._pThirdPersonController) player->SetInfo(sex);
}

void PlayerSkin::ChangeSpecificMaterial(CharacterType type) {
    if (!character) return;
    const auto look = materialCollection.charBodyMaterialDict.find(type);
    if (look == materialCollection.charBodyMaterialDict.end()) return;
    characterType = type;
    character->Dress(look->second);
    if (headFace) headFace->SetActive(HasOwnHead(type));
}

}  // namespace Ormund
