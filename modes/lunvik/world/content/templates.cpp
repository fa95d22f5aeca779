#include "art/characters/character.h"
#include "art/effects/effects.h"
#include "art/layers.h"
#include "art/level/level.h"
#include "art/ui/sprites.h"
#include "art/zibbits/zibbit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "hub/content/kit.h"
#include "hub/kit/camera/occluder_fade.h"
#include "hub/kit/labels.h"
#include "hub/kit/progress_reward.h"
#include "modes/lunvik/interface/zibbit_model.h"
#include "modes/lunvik/world/boss/boss.h"
#include "modes/lunvik/world/camera/cameras.h"
#include "modes/lunvik/world/content/content.h"
#include "modes/lunvik/world/effects/effect.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/player/weapon.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/rivals/bot.h"
#include "modes/lunvik/world/road/zibbit_monster.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"
#include "modes/lunvik/world/zone/zone_steal.h"
#include "modes/shared/houses/items.h"
#include "modes/shared/pet/pet_controller.h"
#include "modes/shared/rivals/body_trigger.h"

namespace Lunvik {
namespace {

using namespace Art;

constexpr float PickReach = 2.2f;  // metres: the spawn points stand farther apart than two of these

Template<pThirdPersonController> PlayerTemplate(CharacterType skin) {
    return {"Player", [skin](Object& root) -> pThirdPersonController& {
                auto& player = root.Add<pThirdPersonController>();
                auto& action = root.Add<pThirdPersonAction>();
                player.BuildBody(skin, action);
                player.action = action;
                action.controller = player;
                action.lucbayxa = 1;
                action._zibbitPoint = player.character->carryPoint;
                // Signs and names give way where they would lie across him and the zibbit he carries overhead.
                root.Add<Common::KeepLabelsOff>();
                action._stunFx = root.AddChild("Stun", {0, Character::Height + 0.4f, 0}).SetActive(false);
                Art::AddEffect(*action._stunFx, "stun");
                action._energyNovaFx = root.AddChild("EnergyNova", {0, 1, 0}).SetActive(false);
                Art::AddEffect(*action._energyNovaFx, "energy_burst");
                auto& animation = player.character->object().Add<Shared::WalkerAnimation>();
                animation.action = action;
                AddWeapons(animation, *player.character->rightHand);
                animation.SetActiveWeapon(WeaponType::Sword);
                // In front and to the side, so that the player stands beside a panel's window.
                player._cameraFocus = Shared::AddFocusCamera<FocusCamera>(root, {-1.4f, 1.7f, 3.6f}, {-1.6f, 1.1f, 0});
                return player;
            }};
}

Template<ZibbitChar> ZibbitTemplate(LVZibbitType type) {
    if (!EnumFromNumber<LVZibbitType>(static_cast<int>(type))) return {};
    return {EnumName(type), [type](Object& root) -> ZibbitChar& {
                root.SetTag(Tags::Zibbit).SetLayer(Layers::Zibbit);
                auto& model = AddZibbit(root, ZibbitLook::Parse(EnumName(type)));
                auto& zibbit = root.Add<ZibbitChar>();
                zibbit.type = type;
                zibbit.outline = model.object().Add<Outline>();
                zibbit.outline->width = 0.08f;
                zibbit.outline->color = Color::Hex(0xffe14d);
                zibbit.triggerCollider = root.Add<SphereCollider>(PickReach, Axis::Up).SetTrigger();
                const float top = model.height();
                zibbit.infoTxt = Level::Label(root, "Info", {0, top + 0.35f, 0}, "", 0.34f);
                zibbit.infoTxt->cullDistance = 26;
                zibbit.infoTxt->box = {4, 0};
                Object& badge = root.AddChild("Strength", {0, top + 1.55f, 0});
                Level::Emblem(badge, "Fist", {-0.45f, 0, 0}, Icon("attack"), 0.5f).facing = Facing::Camera;
                zibbit.strengthTxt = Level::Label(badge, "Value", {0.25f, 0, 0}, "", 0.42f, Color::Hex(0xffe14d));
                zibbit.strengthTxt->cullDistance = 26;
                zibbit.strengthGo = badge;
                return zibbit;
            }};
}

// A zibbit of the road mode's kind, for houses of that kind: the figure, its reach, its outline and its label.
Template<ZibbitMonster> RoadZibbitTemplate(ZibbitType type) {
    if (type == ZibbitType::None) return {};
    return {fmt::format("Zibbit_{}", EnumName(type)), [](Object& root) -> ZibbitMonster& {
                root.SetTag(Tags::Zibbit).SetLayer(Layers::Zibbit);
                auto& zibbit = root.Add<ZibbitMonster>();
                zibbit.zibbitType = ZibbitMonster::ParseZibbitTypeFromName(root.name());  // as the map builder does
                auto& model = AddZibbit(root, ZibbitLook::Parse(EnumName(zibbit.zibbitType)));
                zibbit.outline = model.object().Add<Outline>();
                zibbit.outline->width = 0.08f;
                zibbit.outline->color = Color::Hex(0xffe14d);
                zibbit.outline->SetEnabled(false);
                // No reach for the player: in this mode GRAB! lifts the zone's zibbits, never these.
                zibbit.infoTxt = Level::Label(root, "ZibbitInfoTxt", {0, model.height() + 0.35f, 0}, "", 0.34f);
                zibbit.infoTxt->cullDistance = 26;
                return zibbit;
            }};
}

Template<StealDetectingRange> RingTemplate() {
    return {"NoiseRing", [](Object& root) -> StealDetectingRange& {
                auto& ring = root.Add<StealDetectingRange>();
                // One metre across at scale 1: the object's scale is the ring's radius.
                auto& drawn = root.AddChild("Ring", {0, 0.08f, 0}, Euler(90, 0, 0))
                                  .Add<WorldSprite>(SurfaceSprite(Surface::Ring), Vec2(2));
                drawn.SetMaterial({.color = ring.defaultColor, .unlit = true});
                ring.ringRenderer = drawn;
                ring.ringTransform = root;
                root.Add<SphereCollider>(1.0f).SetTrigger();
                return ring;
            }};
}

Object& AddSleepMarker(Object& boss, float height) {
    WorldText& snore = Level::Label(boss, "Sleeping", {0.5f, height, 0}, "z Z Z", 0.5f, Color::Hex(0xbfe6ff));
    snore.cullDistance = 90;
    Level::Hover(snore.object(), 0, 0.1f);
    return snore.object().SetActive(false);
}

Object& AddWarningMarker(Object& boss, float height) {
    WorldText& alarm = Level::Label(boss, "Warning", {0, height, 0}, "!", 0.9f, Color::Hex(0xff3b30));
    alarm.cullDistance = 90;
    Level::Hover(alarm.object(), 0, 0.08f);
    return alarm.object().SetActive(false);
}

}  // namespace

/// What a blow of each weapon looks like on a rival, by the weapon's number; traps and no weapon show nothing.
void AddHitEffects(Object& root, std::vector<Ref<Object>>& effects) {
    using enum WeaponType;
    const std::pair<WeaponType, const char*> looks[] = {{Sword, "hit"},
                                                        {BaseballBat, "hit_white"},
                                                        {GunTurret, "hit"},
                                                        {IceSlap, "freeze_burst"},
                                                        {VineSlap, "root_burst"},
                                                        {InfinitySlap, "black_hole_burst"},
                                                        {CosmicSlap, "energy_burst"},
                                                        {Lava, "lava"}};
    effects.assign(static_cast<std::size_t>(Lava) + 1, Ref<Object>{});
    for (const auto& [weapon, look] : looks) {
        Object& effect = root.AddChild(fmt::format("Hit{}", EnumName(weapon)), {0, Character::Height * 0.6f, 0});
        Art::AddEffect(effect, look);
        effects[static_cast<std::size_t>(weapon)] = effect.SetActive(false);
    }
}

// Made at a person's size: the spawn makes it a giant.
Template<BossController> BossTemplate(int look) {
    return {fmt::format("Boss{}", look), [look](Object& root) -> BossController& {
                root.SetTag(Tags::Boss);
                Character& model = AddCharacter(root, GuardSkin(10 + look), Moves::Guard);
                auto& boss = root.Add<BossController>();
                boss.anim = model.animator;
                boss.agent = root.Add<NavAgent>();
                boss.agent->speed = 3;
                boss.agent->acceleration = 20;
                boss.agent->angularSpeed = 360;
                boss.agent->stoppingDistance = 0.5f;
                // A solid body: nobody walks into a giant, where its model would fill the camera's view.
                root.Add<CapsuleCollider>(0.5f, Character::Height, Vec3{0, Character::Height / 2, 0});
                boss.attackRange = 1.4f * BossController::SpawnScale;
                boss.attackCooldown = 1.6f;
                boss.effSleep = AddSleepMarker(root, Character::Height + 0.3f);
                boss.warning = AddWarningMarker(root, Character::Height + 0.5f);
                model.object().Add<AnimEvent>().boss = boss;
                // A giant's fist or head can reach across the camera's line from a body well off it, or fill half the
                // view from beside the camera: each part of the model fades on its own whenever it comes between the
                // camera and the player, or within a few metres of the camera.
                model.object().Add<Common::SeeThrough>().nearTheEye = 3.5f;
                return boss;
            }};
}

// The puff of an unlocked ride or a new outfit.
Template<Effect> EffectTemplate(EffectType type) {
    if (type != EffectType::vfx_Smoke) return {};
    return {"vfx_Smoke", [type](Object& root) -> Effect& {
                auto& effect = root.Add<Effect>();
                effect.effectType = type;
                effect.particleSystem = Art::AddEffect(root, "puff");  // small: it is shown at five times its size
                effect.waitToDestroyTime = 1.2f;
                return effect;
            }};
}

// A rival: a player's figure on the navigation mesh, with one weapon of several in its hand.
Template<LvBotController> BotTemplate(int look) {
    const auto& skins = SkinNames();
    if (look < 0 || look >= std::ssize(skins)) return {};
    return {fmt::format("Rival{}", look), [look](Object& root) -> LvBotController& {
                root.SetTag(Tags::Rival);
                Character& model = AddCharacter(root, SkinNames()[look], Moves::Walker);
                auto& bot = root.Add<LvBotController>();
                bot.anim = model.animator;
                bot.agent = root.Add<NavAgent>();
                bot.agent->speed = 6.5f;
                bot.agent->acceleration = 30;
                bot.agent->angularSpeed = 540;
                bot.agent->stoppingDistance = 0.15f;
                Shared::AddBodyTrigger(root);
                bot.pointZibbit = model.carryPoint;
                bot.effStun = root.AddChild("Stun", {0, Character::Height + 0.5f, 0}).SetActive(false);
                Level::Label(*bot.effStun, "Stars", {}, "* * *", 0.5f, Color::Hex(0xffe14d));
                Art::AddEffect(*bot.effStun, "stun");
                bot.txtName =
                    Level::Label(root, "Name", {0, Character::Height + 1.1f, 0}, "", 0.4f, Color::Hex(0xffd1f0));
                bot.txtName->cullDistance = 40;
                auto& rack = model.object().Add<LvBotAnim>();
                bot.botAnimation = rack;
                auto& action = root.Add<LvBotAction>();
                action.lvBotController = bot;
                bot.lvBotAction = action;
                AddHitEffects(root, action.fxHits);
                using enum WeaponType;
                for (const auto type : {Sword, BaseballBat, InfinitySlap}) {
                    auto& weapon = rack.AddWeapon<PlayerTakeDamage>(*model.rightHand, type);
                    weapon.rootTransform = root;
                    action.weapons.emplace_back(weapon);
                }
                return bot;
            }};
}

Template<LvModelZibbit> ModelTemplate(LVZibbitType type) {
    if (!EnumFromNumber<LVZibbitType>(static_cast<int>(type))) return {};
    return {fmt::format("{}_{}", static_cast<int>(type), EnumName(type)), [type](Object& root) -> LvModelZibbit& {
                AddZibbit(root, ZibbitLook::Parse(EnumName(type)));
                auto& model = root.Add<LvModelZibbit>();
                model.type = type;
                return model;
            }};
}

/// A zibbit of the road mode's kinds with a ring at its feet that counts videos.
Template<ZibbitModel> ZibbitModelTemplate(ZibbitType type) {
    if (!EnumFromNumber<ZibbitType>(static_cast<int>(type))) return {};
    return {fmt::format("ZibbitModel{}_{}", static_cast<int>(type), EnumName(type)),
            [type](Object& root) -> ZibbitModel& {
                Art::AddZibbit(root, ZibbitLook::Parse(EnumName(type)));
                auto& ring = Level::ProgressRing(root, {0, 0.05f, 0}, 1.6f, Hue::Purple);
                auto& model = root.Add<ZibbitModel>();
                model.type = type;
                model.progressReward = AddProgressRing<ProgressReward>(ring);
                model.progressReward->txtInfoReward =
                    Level::Label(ring.object(), "Videos", {0, 0, -2.3f}, "0/0", 0.3f, Hue::Purple);  // over its head
                root.Add<BoxCollider>(Vec3{1.8f, 2, 1.8f}, Vec3{0, 1, 0}).SetTrigger();
                return model;
            }};
}

void AddTemplates(ObjectPool& pool) {
    pool.effects = EffectTemplate;
    pool.models = ModelTemplate;
    pool._ZibbitModels = ZibbitModelTemplate;
    pool.pets = Ormund::PetTemplate;
    pool.vehicles = Ormund::VehicleTemplate;
    pool.bots = BotTemplate;
    pool.botLookCount = static_cast<int>(SkinNames().size());
    pool.players = PlayerTemplate;
    pool.zibbits = ZibbitTemplate;
    pool.stealDetect = RingTemplate();
    pool.zibbitMonsters = RoadZibbitTemplate;
}

}  // namespace Lunvik
