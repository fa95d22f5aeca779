/*
 * Assembles what the mode spawns: the player, the sweeping enemies, the slaps and the effects,
 * with the skin offers and shop. A factory takes an enum value and returns a template, whose
 * builder keeps that value and dresses an empty root object. AddTemplates stores the factories in
 * the pool, and a type with nothing to build yields an empty template. Within a builder the order
 * matters: the character model comes before the parts that take its animator or hand.
 */
#include "art/characters/character.h"
#include "art/effects/effects.h"
#include "art/items/item.h"
#include "art/layers.h"
#include "art/level/level.h"
#include "art/sound/sounds.h"
#include "art/ui/hues.h"
#include "art/zibbits/zibbit.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/ui/world_text.h"
#include "hub/kit/camera/occluder_fade.h"
#include "modes/pavrel/content/content.h"
#include "modes/pavrel/content/layout.h"
#include "modes/pavrel/data/player_config.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/hud/ui_manager.h"
#include "modes/pavrel/offers/map_offers.h"
#include "modes/pavrel/offers/skin_shop.h"
#include "modes/pavrel/player/coil_controller.h"
#include "modes/pavrel/player/player.h"
#include "modes/pavrel/player/player_move.h"
#include "modes/pavrel/player/player_weapon.h"
#include "modes/pavrel/pool.h"
#include "modes/pavrel/world/enemies.h"
#include "modes/shared/effects/hit_effects.h"
#include "modes/shared/effects/pooled_effect.h"
#include "modes/shared/runner/hit_statuses.h"
#include "modes/shared/skin_shop/skin_shop_template.h"

namespace Pavrel {

namespace {

// Metres.
constexpr float BodyRadius = 0.45f;
// Follows the character model, so that the capsule is as tall as what is drawn.
constexpr float BodyHeight = Art::Character::Height;
constexpr float LookHeight = 2.4f;

/// The creatures that the enemies are made of, one for each kind, grown huge and cursed.
constexpr std::array<const char*, 12> EnemyBodies{"BombardiroCrocodilo", "TungTungTungSahur",  "CactoHipoptamo",
                                                  "OdinDinDinDin",       "ChefCrabracada",     "BlueberriniOctopusini",
                                                  "KarkerkarKurkur",     "GlorboFruttodrillo", "Avocadorilla",
                                                  "StrawberryElephant",  "LionelCactuseli",    "LaGrandeCombinasion"};
// Scales the body alone. The trigger, the warning strip and the smoke belong to the parent and
// keep their sizes in metres.
constexpr float EnemyScale = 4.5f;

// Adds a part that has a `player` field and links it back to its player. The link is set after the
// part is added, so a part's constructor cannot use it.
template <class Part>
Part& AddPart(Player& player) {
    auto& part = player.object().Add<Part>();
    part.player = player;
    return part;
}

Template<Player> PlayerTemplate(CharacterType skin) {
    return {"Player", [skin](Object& root) -> Player& {
                auto& player = root.Add<Player>();
                player.characterType = skin;
                // Loaded inside the builder, when a player is built, and not when the template is
                // made.
                player.playerConfig = LoadPlayerConfig();
                player.jumpState = JumpState::Double;  // jumps in the air are unlimited
                root.SetTag(Tags::Player).SetLayer(Art::Layers::Player);
                // A capsule is placed by its centre, so half the height puts its lower end at the
                // root's origin, on the ground.
                player.col = root.Add<CapsuleCollider>(BodyRadius, BodyHeight, Vec3{0, BodyHeight / 2, 0});
                player.rb = root.Add<Body>();
                // Without this, a collision could tip the upright capsule over.
                player.rb->freezeRotation = true;
                root.Add<DropShadow>();

                auto& character = Art::AddCharacter(root, EnumName(skin), Art::Moves::Runner);
                player.playerAnimator = root.Add<Shared::RunnerAnimator>();
                player.playerAnimator->animator = character.animator;
                player.pointLookAt = root.AddChild("LookAt", {0, LookHeight, 0});

                player.playerMove = AddPart<PlayerMove>(player);
                player.playerMove->checksWalls = true;  // at thirty metres a second the body would pass a thin wall
                // The wall check looks at the barrier layer alone, so rivals and enemies do not
                // count as walls.
                player.playerMove->forwardLayer = LayerMask::Of(Art::Layers::Barrier);
                player.playerMove->groundCheckPause = 0.1f;
                player.statuses = AddPart<Shared::HitStatuses>(player);
                player.playerHealth = root.Add<PlayerHealth>();
                player.playerHealth->Player = player;
                player.effectController = root.Add<PlayerEffectController>();
                player.coilController = root.Add<CoilController>();
                player.playerWeapon = root.Add<PlayerWeapon>();
                player.playerWeapon->hand = character.rightHand;
                return player;
            }};
}

Template<Enemy67Controller> EnemyTemplate(EnemyType type) {
    // None has no creature. Without this check AddEnemyModel would give it the first one.
    if (type == EnemyType::None) return {};
    return {"Enemy", [type](Object& root) -> Enemy67Controller& {
                using namespace Layout;
                root.SetLayer(Art::Layers::Hazard);
                // The trigger is 21 wide and 7 high, and is lifted by 3.5 to stand on the ground.
                // It reaches 10.5 to each side of a lane that ends at 10, so nobody slips past
                // along the edge. A niche goes 5 deep, to 15, which leaves room beyond its reach.
                root.Add<BoxCollider>(EnemySize, Axis::Up * (EnemySize.y / 2)).SetTrigger();
                AddEnemyModel(root, type);
                // Many times the player's size: as it sweeps over and past the player, it would hide the player whole.
                root.Add<Common::SeeThrough>();
                auto& growl = root.Add<AudioSource>();
                growl.clip = Art::Sound("rumble");
                growl.loop = true;
                // The loop runs from the moment the enemy is enabled, though silently, so that a
                // change of volume is enough to make it heard.
                growl.playOnEnable = true;
                growl.volume = 0;  // until it is near
                root.Add<EnemyGrowl>().growl = growl;
                auto& enemy = root.Add<Enemy67Controller>();
                enemy.EnemyType = type;
                return enemy;
            }};
}

Template<MeleeWeapon> SlapTemplate(SlapType slap) {
    // These two types have no melee weapon here, so whoever asks for one must be ready for an
    // empty template.
    if (slap == SlapType::None || slap == SlapType::Hook) return {};
    return {"Slap", [slap](Object& root) -> MeleeWeapon& {
                Art::AddItem(root, EnumName(slap));
                auto& weapon = root.Add<MeleeWeapon>();
                // As a trigger it reports what the slap reaches without pushing it away.
                weapon.attackCollider =
                    root.Add<BoxCollider>(Art::WeaponReachSize, Art::WeaponReachCenter).SetTrigger();
                return weapon;
            }};
}

Template<Component> EffectTemplate(EffectType type) {
    constexpr float Life = 10;  // seconds
    constexpr std::array Names{"",       "hit",          "freeze",     "freeze_burst",     "root", "root_burst",
                               "energy", "energy_burst", "black_hole", "black_hole_burst", "stun", "hit_white"};
    return Shared::HitEffectTemplate(type, Names, Life);
}

}  // namespace

// Shared by the enemy template and the mode's picture. It returns the body without the strip and
// the smoke, so that a caller can resize the creature alone, as the picture does with its scale of
// 2.6.
Object& AddEnemyModel(Object& parent, EnemyType type) {
    // The types count from 1 and the bodies from 0: Enemy1 takes entry 0 and Enemy12 entry 11. The
    // cast to int lets None become -1, which the clamp raises to 0, so the index stays within the
    // array.
    const int index = std::clamp(static_cast<int>(type) - 1, 0, static_cast<int>(EnemyBodies.size()) - 1);
    // The half turn makes the creature face -Z, the way the enemies run: from z = 324, behind the
    // finish, to z = 2.
    Object& body = parent.AddChild("Body", {}, Yaw(180));
    body.SetLocalScale(EnemyScale);
    Art::AddZibbit(body, {.base = EnemyBodies[index], .variant = Art::ZibbitVariant::Cursed});
    // A red warning ring under it, wide as the lane, so that it reads as a danger from far away.
    Art::Level::Block(parent, "DangerStrip", {0, 0.03f, 0}, {Layout::EnemySize.x, 0.04f, 2.5f},
                      {.color = Art::Hue::Red, .emission = Color::Hex(0x801010), .pattern = Pattern::Stripes},
                      Art::Level::Decoration);
    Art::AddEffect(parent, "smoke").object().SetLocalPosition({0, 1, 0});
    return body;
}

// The first four entries are factories, to be called with a type. The skin offer and the shop are
// finished templates, made here once.
void AddTemplates(Pool& pool) {
    pool.Players = PlayerTemplate;
    pool.Enemy67Controllers = EnemyTemplate;
    pool.effects = EffectTemplate;
    pool.MeleeWeapons = SlapTemplate;
    pool.CharacterSpawns = Shared::SkinOfferTemplate<SkinOnMapController>;
    pool.shopSkinPanel = Shared::SkinShopTemplate<ShopSkinPanel, SkinItem>(
        {.sortingOrder = UiOrder::Window, .cashSkinsSoldIn = MiniGameID::Vannoch, .click = [] {
             PlaySound(pz67_SoundType::Button);
         }});
    AddProgressPanels(pool);
}

}  // namespace Pavrel
