/*
 * Holds the recipes for the player, the runners, the hit effects and the collectable figures. Each
 * template function returns a name and a builder that is run later on an empty root object, so the
 * builders capture what they need by value. `BuildPlayer` and `BuildAgent` add the components and
 * then wire them to each other by reference, which makes the order of the steps matter: a part has
 * to exist before another is handed it. Effects and figures with nothing to show give an empty
 * template instead.
 */
#include "art/characters/character.h"
#include "art/effects/effects.h"
#include "art/items/item.h"
#include "art/layers.h"
#include "art/ui/hues.h"
#include "art/zibbits/zibbit.h"
#include "engine/physics/body.h"
#include "engine/render/environment.h"
#include "modes/quarrow/agents/agent_controller.h"
#include "modes/quarrow/content/content.h"
#include "modes/quarrow/game_manager.h"
#include "modes/quarrow/player/grappling_hook.h"
#include "modes/quarrow/player/player_controller.h"
#include "modes/quarrow/progress/zibbit_model.h"
#include "modes/quarrow/world/traps.h"
#include "modes/shared/walker/walker_action.h"

namespace Quarrow {
namespace {

constexpr float AgentRadius = 0.4f, AgentHeight = 1.9f;  // metres

/// The slaps that a character can hold, each with its reach: the hook's gun has none. Those that only other modes
/// sell are here too, so that one worn there slaps here.
void AddWeapons(CharacterVisual& visual, Object& hand) {
    for (const SlapType slap : {SlapType::NormalSlap, SlapType::InfinitySlap, SlapType::CosmicSlap, SlapType::IceSlap,
                                SlapType::VineSlap, SlapType::Sword, SlapType::Lava}) {
        // The model is looked up by the slap's own name, so the enum's names and the item names
        // have to agree.
        Object& model = Art::AddItem(hand, fmt::format("{}", slap));
        auto& weapon = model.Add<WeaponItem>();
        weapon.meleeCollider = model.Add<BoxCollider>(Art::WeaponReachSize, Art::WeaponReachCenter).SetTrigger();
        // The reach starts switched off, so a slap merely held in the hand touches nobody.
        weapon.meleeCollider->SetEnabled(false);
        visual.weapons.push_back({slap, weapon});
    }
}

// Needs `player.Visual` and `player.Animation` to be set already: the gun is added to the first's
// weapons and the second is handed to the hook.
void AddHook(PlayerController& player, Object& hand) {
    Object& gun = Art::AddItem(hand, "Hook");
    auto& weapon = gun.Add<WeaponItem>();
    weapon.weaponType = WeaponType::Range;
    // The hook's model must have a child called "Muzzle"; it is used without a check just below,
    // as the parent of the hook's head and as the start of the rope.
    weapon.ShootPoint = gun.FindChild("Muzzle");
    player.Visual->weapons.push_back({SlapType::Hook, weapon});

    Object& head = weapon.ShootPoint->object().AddChild("Bullet");
    Art::AddItem(head, "HookHead");
    // The controller sits on the player and not on the gun, so it does not depend on the gun's
    // model being switched on.
    auto& hook = player.object().Add<GrapplingHookController>();
    hook.player = player;
    hook.characterAnimation = player.Animation;
    hook.ropeStartPoint = weapon.ShootPoint;
    hook.hookObject = head;
    player.GrapplingHook = hook;
}

PlayerController& BuildPlayer(Object& root, CharacterType skin) {
    auto& flags = root.Add<Shared::WalkerAction>();
    auto& legs = root.Add<PlayerMovementController>();
    // Makes the character model and the look-at point that are read from `legs` further down, so
    // it has to come before them.
    legs.BuildBody(skin, flags);
    auto& player = root.Add<PlayerController>();
    legs.playerController = player;
    player.Movement = legs;
    player.CharacterType = skin;

    Art::Character& model = *legs.character;
    auto& animation = root.Add<CharacterHumanoidAnimation>();
    animation.animator = model.animator;
    model.animator->object().Add<CharacterRootMotionRedirect>();
    player.Attack = root.Add<CharacterAttack>();
    player.Animation = animation;
    player.Health = root.Add<CharacterHealth>();
    player.StatsBonus = root.Add<CharacterStatsBonus>();
    player.EffectsController = root.Add<CharacterEffectsController>();
    player.Visual = root.Add<CharacterVisual>();
    player.AnimatorEventListener = model.object().Add<AnimatorEventListener>();
    AddWeapons(*player.Visual, *model.rightHand);
    AddHook(player, *model.rightHand);
    // The hand and foot are filled in here because `AddHook` is given the hand's object but not
    // the whole model.
    player.GrapplingHook->handPart = model.rightHand;
    player.GrapplingHook->footPart = Ref<Transform>(model.object());

    player.LookAtPoint = legs.lookAtPoint;
    // Over the right shoulder and well behind, so that the player stands clear of the middle of the screen.
    player.ShoulderPoint = root.AddChild("ShoulderPoint", {1.3f, 2.9f, -4.6f});
    // It shares the shoulder point's 1.3 m to the right, so the line between them runs straight
    // ahead: 20.6 m long, falling by 0.3 m.
    player.AimAtPoint = root.AddChild("AimAtPoint", {1.3f, 2.6f, 16});
    return player;
}

AgentController& BuildAgent(Object& root, CharacterType skin) {
    root.SetTag(Tags::Agent).SetLayer(Art::Layers::Rival);
    // A capsule centred at half its height, 0.95 m, has its foot at the root's origin, which is
    // where nodes and spawn points place a runner.
    auto& collider = root.Add<CapsuleCollider>(AgentRadius, AgentHeight, Vec3{0, AgentHeight / 2, 0});
    // Trigger, no gravity and no turning are the runner's state at rest. `AgentMovement` goes by
    // this state, makes the collider solid while the runner is knocked about, and steers it from
    // node to node itself.
    collider.SetTrigger();
    auto& body = root.Add<Body>();
    body.useGravity = false;
    body.freezeRotation = true;

    auto& agent = root.Add<AgentController>();
    Art::Character& model = Art::AddCharacter(root, fmt::format("{}", skin));
    auto& animation = root.Add<CharacterHumanoidAnimation>();
    animation.animator = model.animator;
    agent.Animation = animation;
    agent.Health = root.Add<CharacterHealth>();
    // Both are set together, so a runner starts with a full bar of 30.
    agent.Health->maxHealth = agent.Health->CurrentHealth = 30;
    agent.EffectsController = root.Add<CharacterEffectsController>();
    agent.Visual = root.Add<CharacterVisual>();
    agent.Attack = root.Add<CharacterAttack>();
    agent.AnimatorEventListener = model.object().Add<AnimatorEventListener>();

    auto& legs = root.Add<AgentMovement>();
    legs.agentRigidbody = body;
    legs.agentAnimation = animation;
    legs.characterCollider = collider;
    legs.agentController = agent;
    // Each look runs at a pace of its own, so that the field spreads out along the course.
    const float pace = static_cast<float>(static_cast<int>(skin) % 7) / 6;
    // Skin number 9 leaves 2 after division by 7, a pace of 2/6, and so about 7.3 metres a second;
    // the range runs from 6.5 to 9. This replaces the default in `AgentMovement`.
    legs.walkSpeed = Lerp(6.5f, 9.0f, pace);
    agent.Movement = legs;
    root.Add<DropShadow>();
    return agent;
}

// The name of the particle effect for a kind of damage. `None` gives an empty name, which
// `EffectTemplate` takes to mean that there is no effect.
std::string_view EffectName(DamageEffectType type) {
    using enum DamageEffectType;
    switch (type) {
        case Normal: return "hit";
        case FreezeHit: return "freeze";
        case FreezeExplosive: return "freeze_burst";
        case RootHit: return "root";
        case RootExplosive: return "root_burst";
        case EnergyPull: return "energy";
        case EnergyExplosive: return "energy_burst";
        case BlackHolePull: return "black_hole";
        case BlackHoleExplosive: return "black_hole_burst";
        case NukeStun: return "stun";
        // Listed without a default case, so a compiler can warn when a new kind of damage is
        // missing here.
        case None: break;
    }
    return {};
}

}  // namespace

Template<PlayerController> PlayerTemplate(CharacterType skin) {
    // The skin is captured by value, so the template may outlive this call; one template is needed
    // for each skin.
    return {"Player", [skin](Object& root) -> PlayerController& { return BuildPlayer(root, skin); }};
}

Template<AgentController> AgentTemplate(CharacterType skin) {
    return {"Runner", [skin](Object& root) -> AgentController& { return BuildAgent(root, skin); }};
}

Template<Effect> EffectTemplate(DamageEffectType type) {
    const std::string_view name = EffectName(type);
    if (name.empty()) return {};
    // Capturing a view is enough here, as the names are string literals and last as long as the
    // program.
    return {fmt::format("Effect{}", type), [name](Object& root) -> Effect& {
                // The effect's up is +Y; the pool turns the object 270 degrees about X, so it is turned back here.
                auto& particles = Art::AddEffect(root, name, Euler(90, 0, 0));
                auto& effect = root.Add<Effect>();
                effect.particleSystem = particles;
                effect.lifeTime = 2;  // as long as the burst shows
                return effect;
            }};
}

Template<ZibbitModel> ZibbitModelTemplate(ZibbitType type) {
    const auto game = GameManager::Instance();
    const RawQWZibbit* row = game ? game->rawQWZibbitData.Find(type) : nullptr;
    // Without a game manager, or without a row for this type, the template is empty, so the data
    // must be in place before this is called.
    if (!row) return {};
    return {fmt::format("ZibbitModel{}", static_cast<int>(type)),
            [look = row->look, type](Object& root) -> ZibbitModel& {
                // `look` was captured from the row when the template was made, so building a model
                // needs neither the row nor the game manager.
                auto& model = root.Add<ZibbitModel>();
                model.type = type;
                Art::AddZibbit(root, look);
                // The text starts empty, 3.4 m above the figure's origin, and is reached through
                // this reference when there is something to write.
                model.txtInfoReward =
                    root.AddChild("Info", {0, 3.4f, 0})
                        .Add<WorldText>("", TextStyle{.size = 0.6f, .color = Art::Hue::Yellow, .outline = 0.12f});
                return model;
            }};
}

}  // namespace Quarrow
