/*
 * Supplies recipes for the things that are spawned during play: traps, turret and bullet, stand
 * pets and bots' rides, plus the booster models. Each recipe pairs a name with a builder that
 * takes an empty root, adds the main component, hangs colliders and looks on it and returns the
 * component. Nothing is built until a template is instantiated. The two free functions at the end
 * work directly instead: one adds a model to a given parent, the other asks the game controller
 * about the player.
 */
#include "modes/ormund/content/items.h"

#include "art/level/level.h"
#include "art/ui/hues.h"
#include "art/ui/sprites.h"
#include "art/zibbits/zibbit.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/ui/world_text.h"
#include "hub/content/kit.h"
#include "modes/ormund/content/content.h"
#include "modes/ormund/world/bot/bot_controller.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/items/trap_manager.h"
#include "modes/ormund/world/props/kv_pet_controller.h"
#include "modes/shared/pet/pet_controller.h"
#include "modes/shared/pickup/reward_stand.h"
#include "modes/shared/trap/trap.h"
#include "modes/shared/vehicle/vehicle_controller.h"
#include "modes/shared/walker/walker_action.h"

namespace Ormund {

namespace {

using namespace Art::Level;

// Neither static nor solid: these parts belong to things that are spawned or moved, and contact is
// left to the triggers added beside them.
constexpr Options Shown{.isStatic = false, .solid = false};

/// A trap's trigger and its look, which its owner shows or hides.
template <std::derived_from<Trap> Kind>
Kind& AddTrap(Object& root, void (*look)(Object&)) {
    auto& trap = root.Add<Kind>();
    // Trigger and look are raised by the same amount, so a change of SetDepth moves both and they
    // stay matched.
    constexpr float Rise = TrapManager::SetDepth;
    root.Add<BoxCollider>(Vec3{1.6f, 1, 1.6f}, Vec3{0, 0.5f + Rise, 0}).SetTrigger();
    // The look hangs on a child of its own, so hiding it leaves the trap and its trigger on the
    // root in place.
    trap.trapRenderer = root.AddChild("Look", {0, Rise, 0});
    look(*trap.trapRenderer);
    return trap;
}

/// A round shield standing on its edge, facing out of the stand.
void ShieldLook(Object& look) {
    const Material face{.color = Color::Hex(0x4fc3f7), .gloss = 0.6f};
    const Material rim{.color = Color::Hex(0xd7dde8), .gloss = 0.8f};
    const Material boss{.color = Color::Hex(0xffd23f), .gloss = 0.8f};
    // The drums are stacked along local Y and the quarter turn about X swings that axis to Z. A
    // larger Y below therefore means further out in front: the face at 0.12, the boss at 0.24.
    Object& upright = look.AddChild("Upright", {0, 0.8f, 0}, Euler(90, 0, 0));
    Drum(upright, "Rim", {0, 0.06f, 0}, 1.5f, 0.12f, rim, Shown);
    Drum(upright, "Face", {0, 0.12f, 0}, 1.3f, 0.12f, face, Shown);
    Drum(upright, "Boss", {0, 0.24f, 0}, 0.45f, 0.12f, boss, Shown);
    Block(upright, "Bar", {0, 0.15f, 0}, {0.18f, 0.05f, 1.2f}, rim, Shown);
}

/// A big golden key, lying on its side at the height of a hand: bow, shaft and teeth.
void KeyLook(Object& look) {
    const Material gold{.color = Color::Hex(0xffd23f), .gloss = 0.9f};
    Object& bow = look.AddChild("Bow", {-0.75f, 0.6f, 0}, Euler(90, 0, 0));
    Drum(bow, "Ring", {0, 0.1f, 0}, 0.9f, 0.2f, gold, Shown);
    // No hole is cut. A darker drum, 0.24 thick against the ring's 0.2, stands proud of the gold
    // and reads as one.
    Drum(bow, "Hole", {0, 0.12f, 0}, 0.4f, 0.24f, {.color = Color::Hex(0x7a5a10)}, Shown);
    Block(look, "Shaft", {0.25f, 0.7f, 0}, {1.3f, 0.22f, 0.22f}, gold, Shown);
    Block(look, "Tooth", {0.65f, 0.5f, 0}, {0.16f, 0.3f, 0.2f}, gold, Shown);
    Block(look, "Tooth2", {0.85f, 0.5f, 0}, {0.16f, 0.22f, 0.2f}, gold, Shown);
}

}  // namespace

Template<BearTrap> BearTrapTemplate() {
    return {"BearTrap", [](Object& root) -> BearTrap& { return AddTrap<BearTrap>(root, BearTrapLook); }};
}

Template<SpikeTrap> SpikeTrapTemplate() {
    return {"SpikeTrap", [](Object& root) -> SpikeTrap& { return AddTrap<SpikeTrap>(root, SpikeTrapLook); }};
}

Template<Bullet> BulletTemplate() {
    return {"Bullet", [](Object& root) -> Bullet& {
                auto& bullet = root.Add<Bullet>();
                root.Add<SphereCollider>(0.4f).SetTrigger();
                Drum(root, "Shot", {0, 0.15f, 0}, 0.3f, 0.3f, {.color = Color::Hex(0xffd23f), .unlit = true}, Shown);
                return bullet;
            }};
}

Template<GunTurret> TurretTemplate() {
    return {"GunTurret", [](Object& root) -> GunTurret& {
                auto& turret = root.Add<GunTurret>();
                constexpr float Rise = TrapManager::SetDepth;
                TurretLook(root.AddChild("Look", {0, Rise, 0}));
                // Hangs on the root rather than on the look, so it needs the same Rise to keep
                // level with the model; 1.3 along +Z puts it out in front.
                turret.firePoint = root.AddChild("FirePoint", {0, 1 + Rise, 1.3f});
                turret.quantityBulletText = Label(root, "Bullets", {0, 2.2f + Rise, 0}, "", 0.45f, Art::Hue::Yellow);
                // Covers 26 by 26 round the gun, where a trap's trigger has 1.6 by 1.6, so a body
                // enters it long before it reaches the turret.
                root.Add<BoxCollider>(Vec3{26, 7, 26}, Vec3{0, 3 + Rise, 0}).SetTrigger();
                turret.makeBullet = [] {
                    // Built at the first call and shared by all turrets from then on. Each call
                    // still makes a new bullet, which arrives inactive, so the caller can place it
                    // before switching it on.
                    static const Template<Bullet> bullet = BulletTemplate();
                    return Ref<Bullet>(bullet.Instantiate({.active = false}));
                };
                return turret;
            }};
}

Template<KV_PetController> StandPetTemplate(PetType type) {
    // None gives a default template, with neither name nor builder, so BuildPet is not asked for a
    // pet that does not exist.
    if (type == PetType::None) return {};
    // The type is captured by value because the builder runs after this function has returned.
    // PetType::Fox, for one, gives the name "StandFox".
    return {fmt::format("Stand{}", EnumName(type)),
            [type](Object& root) -> KV_PetController& { return BuildPet<KV_PetController>(root, type); }};
}

Template<VehicleForBot> BotVehicleTemplate(VehicleType type) {
    if (type == VehicleType::None) return {};
    return {fmt::format("Bot{}", EnumName(type)), [type](Object& root) -> VehicleForBot& {
                auto& ride = root.Add<VehicleForBot>();
                ride.vehicleType = type;
                VehicleModel(root, type);
                return ride;
            }};
}

// The "Model" child is added for every type, but only Shield and MagicKey fill it; for others it
// stays empty.
void BoosterPrize(Object& parent, BoosterType type) {
    Object& model = parent.AddChild("Model");
    if (type == BoosterType::Shield) ShieldLook(model);
    if (type == BoosterType::MagicKey) KeyLook(model);
}

// Without a game controller the check stops at the null test and answers false, so a stand's pad
// is not kept shut on that account.
bool IsPlayerHit() {
    const auto root = GameController::Instance();
    return root && root->IsPlayerHitOrStunned();
}

}  // namespace Ormund
