/*
 * Assembles the player, and the slaps and coils it uses, as templates whose functions furnish an
 * object when they are run. In PlayerTemplate the Player comes first, because the body and the
 * parts are tied to it, and the character follows, because its animator, back and hands are what
 * later parts attach to. Models are asked for by enumerator name, so renaming one changes which
 * model is requested.
 */
#include "modes/vannoch/content/player_template.h"

#include "art/characters/character.h"
#include "art/effects/effects.h"
#include "art/items/item.h"
#include "engine/platform/data.h"
#include "engine/render/environment.h"
#include "engine/render/particle_system.h"
#include "modes/shared/effects/hit_effects.h"
#include "modes/shared/runner/hit_statuses.h"
#include "modes/vannoch/player/carry_controller.h"
#include "modes/vannoch/player/coil_controller.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/player/player_action.h"
#include "modes/vannoch/player/player_move.h"
#include "modes/vannoch/player/player_weapon.h"

namespace Vannoch {
namespace {

// Metres.
constexpr float BodyRadius = 0.45f;
constexpr float BodyHeight = Art::Character::Height;
constexpr float LookHeight = 2.4f;
constexpr float HearingRadius = 120;  // a wave is heard from here on

void AddBody(Object& root, Player& player) {
    root.SetTag(Tags::Player).SetLayer(Art::Layers::Player);
    // Raised by half its height, the capsule puts the object's origin at the feet.
    player.col = root.Add<CapsuleCollider>(BodyRadius, BodyHeight, Vec3{0, BodyHeight / 2, 0});
    player.rb = root.Add<Body>();
    // Without this, collisions could tip the capsule over.
    player.rb->freezeRotation = true;
    root.Add<DropShadow>();
    // The zone is a child with a tag of its own, so that its 120 metre sphere is told apart from
    // the player's body; as a trigger it blocks nothing.
    root.AddChild("SoundZone").SetTag(Tags::SoundZone).Add<SphereCollider>(HearingRadius).SetTrigger();
}

/// One of the player's parts that needs to know it.
template <class Part>
Part& AddPart(Player& player) {
    // The reference is set only after Add has returned, so a part cannot use its player in its
    // constructor.
    auto& part = player.object().Add<Part>();
    part.player = player;
    return part;
}

/// The coils stand side by side on the back, like tanks, which leaves the hands free.
Vh_CoilController& AddCoilRack(Object& root, Art::Character& character) {
    constexpr float Spacing = 0.3f, CoilScale = 0.7f;

    auto& coils = root.Add<Vh_CoilController>();
    // The holders land at -0.3, 0 and 0.3, centred on the back. That holds for three coils; a
    // fourth would need another starting value.
    float x = -Spacing;
    for (const CoilType coil : {CoilType::GravityCoil, CoilType::SpeedCoil, CoilType::FusionCoil}) {
        Object& holder = character.back->AddChild("CoilHolder", {x, -0.3f, -0.15f});
        holder.SetLocalScale(CoilScale);
        // Each holder is stored with its coil type, so it can be found by type and not by position
        // in the list.
        coils.coilAnchors.push_back({coil, holder});
        x += Spacing;
    }
    return coils;
}

}  // namespace

Template<Player> PlayerTemplate(CharacterType skin) {
    // The skin is captured by value because the function may run long after PlayerTemplate has
    // returned.
    return {"Player", [skin](Object& root) -> Player& {
                auto& player = root.Add<Player>();
                player.characterType = skin;
                player.playerConfig = Data::Load("vannoch/player.json").As<Shared::RunnerConfig>();
                AddBody(root, player);

                auto& character = Art::AddCharacter(root, EnumName(skin), Art::Moves::Runner);
                player.playerAnimator = root.Add<Vh_PlayerAnimator>();
                player.playerAnimator->animator = character.animator;
                player.pointLookAt = root.AddChild("LookAt", {0, LookHeight, 0});
                player.revive = Art::AddEffect(root, "spawn");

                player.playerMove = AddPart<Vh_PlayerMove>(player);
                player.statuses = AddPart<Shared::HitStatuses>(player);
                player.playerAction = AddPart<PlayerAction>(player);
                player.carryController = AddPart<PlayerCarryController>(player);
                player.carryController->carryParent = character.carryPoint;
                player.playerHealth = root.Add<Vh_PlayerHealth>();
                // AddPart cannot be used here, since it writes to a field spelled player.
                player.playerHealth->Player = player;
                player.effectController = root.Add<Pavrel::PlayerEffectController>();
                player.coilController = AddCoilRack(root, character);
                player.playerWeapon = AddWeapon(root, character);
                // This goes on the character's own object, not on the root, and needs the weapon
                // made just before it.
                character.object().Add<AnimationEvent>().weapon = player.playerWeapon;
                return player;
            }};
}

Vh_PlayerWeapon& AddWeapon(Object& root, Art::Character& character) {
    auto& weapon = root.Add<Vh_PlayerWeapon>();
    weapon.hand = character.rightHand;
    return weapon;
}

Template<Vh_MeleeWeapon> SlapTemplate(SlapType slap) {
    if (slap == SlapType::None || slap == SlapType::Hook) return {};
    return {"Slap", [slap](Object& root) -> Vh_MeleeWeapon& {
                Art::AddItem(root, EnumName(slap));
                auto& weapon = root.Add<Vh_MeleeWeapon>();
                // The reach comes from shared constants and not from the model, so all slaps hit
                // equally far. The collider is a trigger, so it detects targets without pushing
                // them.
                weapon.attackCollider =
                    root.Add<BoxCollider>(Art::WeaponReachSize, Art::WeaponReachCenter).SetTrigger();
                return weapon;
            }};
}

Template<Coil> CoilTemplate(CoilType type) {
    if (type == CoilType::None) return {};
    return {"Coil", [type](Object& root) -> Coil& {
                Art::AddItem(root, EnumName(type));
                auto& coil = root.Add<Coil>();
                coil.coilType = type;
                return coil;
            }};
}

}  // namespace Vannoch
