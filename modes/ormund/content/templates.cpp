/*
 * Describes how the mode's living things are put together: zibbits, players and rivals. Each
 * public function returns a template, a name with a builder that runs only when an instance is
 * made, so whatever the builder needs is captured by value. A builder adds the components to the
 * root, links them to each other and prepares effects as inactive children for play to switch on.
 * Several lists are filled with one entry per weapon type, empty ones included, so that an entry's
 * position stands for its type. Types without a template yield an empty one.
 */
#include "art/characters/character.h"
#include "art/effects/effects.h"
#include "art/items/item.h"
#include "art/layers.h"
#include "art/level/fixtures.h"
#include "art/ui/theme.h"
#include "art/zibbits/zibbit.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/ui/world_text.h"
#include "modes/ormund/content/content.h"
#include "modes/ormund/content/items.h"
#include "modes/ormund/world/bot/bot_controller.h"
#include "modes/ormund/world/camera/cameras.h"
#include "modes/ormund/world/player/player_skin.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/ormund/world/props/toys.h"
#include "modes/ormund/world/zibbit/zibbit_monster.h"
#include "modes/shared/combat/weapon.h"
#include "modes/shared/inventory/inventory_panel.h"
#include "modes/shared/trap/trap.h"
#include "modes/shared/walker/walker_action.h"

namespace Ormund {

namespace {

// The weapons that a hand can hold and swing; the traps are placed, not swung.
constexpr WeaponType Swung[] = {WeaponType::Sword,    WeaponType::BaseballBat,  WeaponType::IceSlap,
                                WeaponType::VineSlap, WeaponType::InfinitySlap, WeaponType::CosmicSlap,
                                WeaponType::Lava};

// The config is loaded on the first call and kept for the rest of the run, so later changes to it
// are not seen here.
bool IsGirl(CharacterType skin) {
    static const GameConfig config = GameConfig::Load();
    return std::ranges::find(config.girlCharacters, skin) != config.girlCharacters.end();
}

/// What the player's hands can hold, by weapon type: nothing, a weapon to swing, or a trap, held up over the head
/// in the pose of one who places it.
std::vector<Ref<Object>> HeldThings(pThirdPersonController& player, const Shared::WeaponRack& rack) {
    constexpr float TrapScale = 0.45f;
    // One entry is added for each weapon type in enum order, so the position tells the type. A
    // type that is not in the rack, not None and not a trap keeps an empty reference, which holds
    // its place; leaving it out would shift all later entries.
    std::vector<Ref<Object>> held;
    for (const WeaponType type : EnumValues<WeaponType>()) {
        Ref<Object>& thing = held.emplace_back();
        if (const auto weapon = std::ranges::find(rack.weaponList, type, &Shared::Weapon::weaponType);
            weapon != rack.weaponList.end()) {
            // A swung weapon is not made anew: the entry refers to the object already in the rack.
            // The rack must therefore be filled before this function is called, or the weapons
            // would be left without an object.
            thing = (*weapon)->object();
        } else if (type == WeaponType::None) {
            thing = player.character->rightHand->AddChild("EmptyHands").SetActive(false);
        } else if (Shared::IsTrap(type)) {
            thing = player.character->carryPoint->AddChild(fmt::format("Held{}", type)).SetActive(false);
            // The scale is set on the holder, so the trap model added beneath it shrinks along
            // with it to 0.45 of its size.
            thing->SetLocalScale(TrapScale);
            TrapPrize(*thing, type);
        }
    }
    return held;
}

/// What a rival shows when the player's weapon lands on it, by `WeaponType`.
std::string_view HitEffect(WeaponType weapon) {
    // An empty name means that no effect is made. The bear trap, the spike trap and None end up
    // there, while the turret shares the sword's effect.
    switch (weapon) {
        case WeaponType::Sword:
        case WeaponType::GunTurret: return "hit";
        case WeaponType::BaseballBat: return "hit_white";
        case WeaponType::IceSlap: return "freeze_burst";
        case WeaponType::VineSlap: return "root_burst";
        case WeaponType::InfinitySlap: return "energy_burst";
        case WeaponType::CosmicSlap: return "black_hole_burst";
        case WeaponType::Lava: return "lava";
        default: return {};
    }
}

/// What lingers on a rival after the burst: frost, vines, energy, a black hole.
std::string_view HitAfterEffect(WeaponType weapon) {
    // Only the four slaps leave something behind. Sword, bat and lava have a burst but an empty
    // name here, so their second effect slot stays empty.
    switch (weapon) {
        case WeaponType::IceSlap: return "freeze";
        case WeaponType::VineSlap: return "root";
        case WeaponType::InfinitySlap: return "energy";
        case WeaponType::CosmicSlap: return "black_hole";
        default: return {};
    }
}

/// The shop view in front of the character, looking back at it.
void AddFocusCamera(pThirdPersonController& player) {
    Object& camera = player.object().AddChild("FocusCamera");
    auto& focus = camera.Add<FocusCamera>();
    focus.focusCamera = camera.Add<Camera>();
    // The camera stands 3.6 units ahead of the player and aims at a point beside the body. Both
    // points lie to the same side, at x -0.7 and -0.9, so the character appears off the middle of
    // the picture. As children of the player they turn along with it.
    focus.target = player.object().AddChild("FocusPoint", {-0.7f, 1.7f, 3.6f});
    focus.lockAt = player.object().AddChild("FocusLookAt", {-0.9f, 1.1f, 0});
    player._cameraFocus = focus;
}

/// The view from the eyes: just in front of the face, so that the head is not in the way.
void AddEyes(pThirdPersonController& player) {
    Object& eyes = player.object().AddChild("Eyes", {0, 1.75f, 0.42f}, Yaw(FirstPersonCamera::RestYaw));
    player._shopCamera = eyes.Add<Camera>();
    // The near plane is drawn in to 0.05 so that things close to the face are not cut away.
    player._shopCamera->nearClip = 0.05f;
    // Both the camera and its look control start disabled, so the eyes take over neither the
    // picture nor the input until something enables them.
    player._shopCamera->SetEnabled(false);
    auto& look = eyes.Add<FirstPersonCamera>();
    look.SetEnabled(false);
    look.lookField = LookField;
}

}  // namespace

Template<ZibbitMonster> ZibbitTemplate(ZibbitType type) {
    // Being static, the constants can be used inside the builder without a capture, although it
    // runs after this function has returned.
    static constexpr float Reach = 2.6f, TextSize = 0.42f;  // metres
    if (type == ZibbitType::None) return {};
    return {EnumName(type), [type](Object& root) -> ZibbitMonster& {
                root.SetTag("Zibbit").SetLayer(Art::Layers::Zibbit);
                // The look is found through the enum's name, so renaming a zibbit type also
                // changes which look is asked for.
                auto& model = Art::AddZibbit(root, Art::ZibbitLook::Parse(EnumName(type)));
                auto& zibbit = root.Add<ZibbitMonster>();
                zibbit.zibbitType = type;
                zibbit.agent = root.Add<NavAgent>();
                zibbit.agent->speed = 3.2f;
                zibbit.agent->acceleration = 12;
                zibbit.agent->angularSpeed = 360;
                zibbit.agent->stoppingDistance = 0.3f;
                // The sphere is a trigger, so it reports who comes within 2.6 metres without
                // blocking anyone's way.
                zibbit.triggerCollider = root.Add<SphereCollider>(Reach, Axis::Up).SetTrigger();
                zibbit.outline = model.object().Add<Outline>();
                zibbit.outline->width = 0.08f;
                zibbit.outline->SetEnabled(false);
                TextStyle style = Art::Theme::LabelStyle(TextSize, Colors::White, Align::Bottom);
                // The label hangs 0.3 above the model's own height, so a zibbit 1.5 tall has it at
                // 1.8. It starts empty and is hidden beyond 28.
                zibbit.infoTxt = root.AddChild("Info", {0, model.height() + 0.3f, 0})
                                     .SetLayer(Art::Layers::Zibbit)
                                     .Add<WorldText>("", style);
                zibbit.infoTxt->cullDistance = 28;
                return zibbit;
            }};
}

std::vector<Template<pThirdPersonController>> PlayerTemplates(std::string_view label) {
    std::vector<Template<pThirdPersonController>> templates;
    // Only this one label has characters; any other gets an empty list.
    if (label != "1_Ormund") return templates;
    // Named so that their order by name is the order of the character types.
    for (const CharacterType skin : EnumValues<CharacterType>()) templates.push_back(PlayerTemplate(skin));
    return templates;
}

Template<pThirdPersonController> PlayerTemplate(CharacterType skin) {
    // The number in front is the enum value, so a type with value 3 gets a name that starts with
    // "3_".
    return {fmt::format("{}_{}", static_cast<int>(skin), EnumName(skin)),
            [skin](Object& root) -> pThirdPersonController& {
                auto& player = root.Add<pThirdPersonController>();
                auto& action = root.Add<pThirdPersonAction>();
                // The body comes first, since the lines below reach into player.character for the
                // carry point, the right hand and the model's object.
                player.BuildBody(skin, action);
                player._characterType = skin;
                player._pThirdPersonAction = action;
                action.controller = player;
                action._zibbitPoint = player.character->carryPoint->AddChild("ZibbitPoint", {0, 0.2f, 0});
                // The effect hangs beneath an inactive holder, so switching the holder on or off
                // shows or hides it without building it again. Shield and energy nova work in the
                // same way.
                action._stunFx = root.AddChild("Stun", {0, 2.3f, 0}).SetActive(false);
                Art::AddEffect(*action._stunFx, "stun");
                player._shieldFx = root.AddChild("Shield").SetActive(false);
                Art::AddEffect(*player._shieldFx, "sparkle");
                player._energyNovaFx = root.AddChild("EnergyNova").SetActive(false);
                Art::AddEffect(*player._energyNovaFx, "energy_burst");
                player._scrollingArrow = Shared::AddGuide(root);
                Shared::FromChestHeight(*player._scrollingArrow);
                player._scrollingArrow->object().SetActive(false);
                player.posTrap = root.AddChild("PosTrap", {0, 0, 1.8f});
                root.Add<TrapVictim>();
                auto& animation = player.character->object().Add<Shared::WalkerAnimation>();
                animation.action = action;
                // These weapons go on before HeldThings looks for them in the same rack further
                // down. Each gets the player's root as its rootTransform, since the weapon itself
                // sits deep in the hand.
                for (const WeaponType type : Swung)
                    animation.AddWeapon<PlayerTakeDamage>(*player.character->rightHand, type).rootTransform = root;
                player._weapons = animation;
                Object& model = player.character->object();
                // GirlSkin is handled through its base from here on, so both kinds are given the
                // same fields.
                PlayerSkin& look = IsGirl(skin) ? model.Add<GirlSkin>() : model.Add<PlayerSkin>();
                look.character = player.character;
                look.playerAnimation = animation;
                look.characterType = skin;
                look.weaponList = HeldThings(player, animation);
                player._playerSkin = look;
                AddFocusCamera(player);
                AddEyes(player);
                return player;
            }};
}

Template<BotController> BotTemplate(int look) {
    const auto& skins = Art::SkinNames();
    // The check comes before the remainder below, which would divide by zero with no skins, and it
    // also keeps out negative numbers, which would turn into huge unsigned ones.
    if (look < 0 || skins.empty()) return {};
    // Numbers past the end wrap round: with 5 skins, look 7 takes skin 2. The name is copied so
    // that the builder owns its own string.
    const std::string skin = skins[look % skins.size()];
    return {"Rival", [skin](Object& root) -> BotController& {
                constexpr float Radius = 0.45f, Height = Art::Character::Height;
                root.SetTag(Tags::Rival).SetLayer(Art::Layers::Rival);
                auto& bot = root.Add<BotController>();
                auto& action = root.Add<BotAction>();
                bot._botAction = action;
                action._BotController = bot;
                // The capsule's centre is raised by half its height, which puts its lower end at
                // the root, where the feet are.
                root.Add<CapsuleCollider>(Radius, Height, Vec3{0, Height / 2, 0});
                // A kinematic body is not pushed about by forces, so the agent alone decides where
                // the rival goes.
                root.Add<Body>().SetKinematic();
                action._Agent = root.Add<NavAgent>();
                action._Agent->speed = BotController::BaseSpeed;
                action._Agent->acceleration = 40;
                action._Agent->angularSpeed = 720;
                action._Agent->stoppingDistance = 0.2f;
                auto& character = Art::AddCharacter(root, skin);
                action._Animator = character.animator;
                bot._zibbitPoint = character.carryPoint->AddChild("ZibbitPoint", {0, 0.2f, 0});
                bot._nameTxt = Art::Level::Label(root, "Name", {0, 2.7f, 0}, "", 0.42f);
                bot._nameTxt->cullDistance = 35;
                action._stunFx = root.AddChild("Stun", {0, 2.3f, 0}).SetActive(false);
                Art::AddEffect(*action._stunFx, "stun");
                bot._IceFloorFx = root.AddChild("Ice").SetActive(false);
                Art::AddEffect(*bot._IceFloorFx, "freeze");
                bot._IceFloorFx->Add<IceFloorFx>();
                Object& hits = root.AddChild("Hits", {0, 1.2f, 0});
                // Both lists grow by one entry per weapon type in each round, so they stay in step
                // and can be read by type. The ice slap fills both, with "freeze_burst" and
                // "freeze"; the sword fills only the first with "hit"; a bear trap leaves both
                // empty.
                for (const WeaponType weapon : EnumValues<WeaponType>()) {
                    Ref<Object>& fx = bot._fxHits.emplace_back();
                    if (const auto effect = HitEffect(weapon); !effect.empty()) {
                        fx = hits.AddChild(fmt::format("{}", weapon)).SetActive(false);
                        Art::AddEffect(*fx, effect);
                    }
                    Ref<Object>& after = bot._fxHit2.emplace_back();
                    if (const auto effect = HitAfterEffect(weapon); !effect.empty()) {
                        after = hits.AddChild(fmt::format("{}After", weapon)).SetActive(false);
                        Art::AddEffect(*after, effect);
                    }
                }
                // The skin is matched to a character type by name. A skin without a type of that
                // name leaves the field at its default.
                for (const CharacterType type : EnumValues<CharacterType>())
                    if (EnumName(type) == skin) bot._characterType = type;
                // Rivals carry a blade or a bat. Its box is live from the swing's striking moment to its end.
                auto& animation = character.object().Add<BotAnimation>();
                animation._botController = bot;
                bot._botAnimation = animation;
                // Both weapons are put into the same hand, and the bot's list keeps their objects
                // in this order, sword first and bat second.
                for (const WeaponType weapon : {WeaponType::Sword, WeaponType::BaseballBat}) {
                    auto& hit = Shared::AddHandWeapon<PlayerTakeDamage>(*character.rightHand, weapon);
                    hit.rootTransform = root;
                    bot._weapons.emplace_back(hit.object());
                }
                root.Add<DropShadow>();
                root.Add<TrapVictim>();
                return bot;
            }};
}

}  // namespace Ormund
