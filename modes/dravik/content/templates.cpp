/*
 * Holds the recipes for the objects that the mode spawns: zibbits, coins, the fuel can, the
 * jetpack, rival bots and the book panel. Each function returns a name with a lambda, which adds
 * components to the empty root it is given and returns the main one with its references filled in.
 * The lambdas for coins and bots capture their type or look by value, so they stay valid after the
 * function has returned. The zibbit template relies on the collision layer that is configured here
 * as well.
 */
#include "art/characters/character.h"
#include "art/effects/effects.h"
#include "art/layers.h"
#include "art/level/level.h"
#include "art/level/piece_meshes.h"
#include "art/model/model_builder.h"
#include "art/ui/tab_labels.h"
#include "art/zibbits/zibbit.h"
#include "engine/physics/body.h"
#include "engine/render/particle_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/world_text.h"
#include "hub/content/parts.h"
#include "modes/dravik/content/content.h"
#include "modes/dravik/content/layout.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/player/player_animation.h"
#include "modes/dravik/rivals/bot.h"
#include "modes/dravik/world/coin_machine.h"
#include "modes/dravik/world/collection.h"
#include "modes/dravik/world/fuel_rocket.h"
#include "modes/dravik/world/zibbit.h"
#include "modes/shared/rivals/body_trigger.h"

namespace Dravik {

using namespace Art;
namespace Kit = Art::Level;

namespace {

// The can and the jetpack are carried at fifty times their size, so they are modelled at a fiftieth.
constexpr float Fiftieth = 1.0f / 50;

}  // namespace

void NameZibbitBodyLayer() {
    LayerNames::Set(ZibbitBodyLayer, "DkZibbitBody");
    // Goes through the 32 layers and turns collision on for Ground and off for the rest, including
    // the body layer against itself. Zibbits therefore stand on the ground without pushing each
    // other, players or props.
    for (int layer = 0; layer < 32; ++layer) Physics::SetLayersCollide(ZibbitBodyLayer, layer, layer == Layers::Ground);
}

Color CoinColor(CoinType type) {
    switch (type) {
        case CoinType::blue: return Hue::Blue;
        case CoinType::green: return Hue::Green;
        case CoinType::yellow: return Hue::Yellow;
    }
    // Reached just for a value outside the three enumerators. The switch has no default, so a
    // compiler can warn when a new coin type lacks a colour.
    return Colors::White;
}

Template<DkZibbit> ZibbitTemplate() {
    return {"Zibbit", [](Object& root) -> DkZibbit& {
                auto& zibbit = root.SetTag("Zibbit").SetLayer(Layers::Zibbit).Add<FrZibbitMove>();
                zibbit.model = AddZibbit(root, {.base = "NoobiniPizzanini"});
                // The trigger sphere reaches from the ground to a height of 2.2, and it detects
                // contact without blocking anything.
                root.Add<SphereCollider>(1.1f, Vec3{0, 1.1f, 0}).SetTrigger();
                zibbit.rb = root.Add<Body>().SetKinematic();
                zibbit.rb->freezeRotation = true;
                // The solid collider sits on a child because its layer must differ from the
                // root's. With radius 0.5 and its centre at 0.5, its lowest point is level with
                // the root's origin.
                root.AddChild("Feet").SetLayer(ZibbitBodyLayer).Add<SphereCollider>(0.5f, Vec3{0, 0.5f, 0});
                zibbit.txtRarity = Kit::Label(root, "Rarity", {0, 3.3f, 0}, "", 0.55f);
                root.Add<DropShadow>();
                return zibbit;
            }};
}

Template<CoinOnMap> CoinTemplate(CoinType type) {
    return {EnumName(type) + "Coin", [type](Object& root) -> CoinOnMap& {
                auto& coin = root.SetLayer(Layers::Default).Add<CoinOnMap>();
                coin.type = type;
                Object& face = root.AddChild("Face", {0, 1.2f, 0});
                const auto build = [type](ModelBuilder& builder) {
                    // The quarter turn about x stands the flat cylinder on its edge. The paler
                    // inner disc is 0.3 thick against 0.25, so it sticks out 0.025 on both faces
                    // and does not flicker against the outer one.
                    builder.Add(Shapes::Cylinder({1.4f, 0.25f, 1.4f}, 16, 1, 0.06f),
                                {.turn = {90, 0, 0}, .color = CoinColor(type)});
                    builder.Add(Shapes::Cylinder({0.9f, 0.3f, 0.9f}, 12),
                                {.turn = {90, 0, 0}, .color = CoinColor(type).Lighter(0.35f)});
                };
                // The colour is built into the mesh, so the cache key has to include the type.
                // With one shared key, the three coins could not have separate meshes.
                Kit::Show(face, Kit::CachedMesh("coin " + EnumName(type), build), {.emission = CoinColor(type) * 0.3f},
                          Kit::Movable);
                root.Add<SphereCollider>(1.3f, Vec3{0, 1.2f, 0}).SetTrigger();
                root.Add<DropShadow>();
                return coin;
            }};
}

Template<Gas> GasTemplate() {
    return {"Gas", [](Object& root) -> Gas& {
                const auto build = [](ModelBuilder& builder) {
                    const float s = Fiftieth;
                    // Sizes, offsets and the rounding of edges are all multiplied by s. The width
                    // of 0.55 is modelled as 0.011 and comes back to 0.55 when the can is carried
                    // at fifty times its size.
                    builder.Add(Shapes::Box(Vec3{0.55f, 0.7f, 0.3f} * s, 0.05f * s),
                                {.at = Vec3{0, 0.35f, 0} * s, .color = Hue::Red});
                    builder.Add(Shapes::Torus(0.28f * s, 0.07f * s, 8, 180),
                                {.at = Vec3{-0.05f, 0.72f, 0} * s, .turn = {90, 0, 0}, .color = Hue::Yellow});
                    builder.Add(Shapes::Cylinder(Vec3{0.12f, 0.22f, 0.12f} * s, 8),
                                {.at = Vec3{0.2f, 0.78f, 0} * s, .turn = {0, 0, -25}, .color = Hue::Yellow});
                };
                Kit::Show(root, Kit::CachedMesh("fuel can", build), {}, Kit::Movable);
                return root.Add<Gas>();
            }};
}

Template<Jetpack> JetpackTemplate() {
    return {"Jetpack", [](Object& root) -> Jetpack& {
                const auto build = [](ModelBuilder& builder) {
                    const float s = Fiftieth;
                    // One pass builds a tank and its glowing nozzle, first at the left and then
                    // mirrored at the right. The half turn about x points the cone downwards.
                    for (const float x : {-0.17f, 0.17f}) {
                        builder.Add(Shapes::Capsule(Vec3{0.3f, 0.8f, 0.3f} * s, 10),
                                    {.at = Vec3{x, 0, 0} * s, .color = Hue::Gray});
                        builder.Add(
                            Shapes::Cone(Vec3{0.22f, 0.25f, 0.22f} * s, 8),
                            {.at = Vec3{x, -0.5f, 0} * s, .turn = {180, 0, 0}, .color = Hue::Orange, .glow = true});
                    }
                    builder.Add(Shapes::Box(Vec3{0.5f, 0.35f, 0.12f} * s),
                                {.at = Vec3{0, 0.05f, 0.12f} * s, .color = Hue::Red});
                };
                Kit::Show(root, Kit::CachedMesh("jetpack", build), {}, Kit::Movable);
                return root.Add<Jetpack>();
            }};
}

Template<DkBotController> BotTemplate(int look) {
    return {"Rival", [look](Object& root) -> DkBotController& {
                using enum Ormund::WeaponType;
                auto& bot = root.SetTag(Tags::Bot).SetLayer(Layers::Rival).Add<DkBotController>();
                Shared::AddBodyTrigger(root);
                // A kinematic body is not moved by forces, which leaves the movement to the
                // NavAgent added next.
                root.Add<Body>().SetKinematic().freezeRotation = true;
                bot.agent = root.Add<NavAgent>();
                // Speed depends on the look and repeats every five: looks 0 to 4 get 4, 4.5, 5,
                // 5.5 and 6, and look 7 gives 7 % 5 = 2, so 5. The division is done in float, as
                // whole numbers would leave just the two end speeds.
                bot.agent->speed = Lerp(4.0f, 6.0f, static_cast<float>(look % 5) / 4);  // the player runs at 8
                bot.agent->autoTraverseLinks = false;
                // The lookup is checked, so a look outside the range of SkinNames fails here and
                // does not read past the list.
                auto& body = Art::AddCharacter(root, Art::SkinNames().at(look));
                bot.anim = body.animator;
                bot.effStun = Art::AddEffect(root, "stun").object().SetActive(false);

                // The action and the bot refer to each other, so both links are set before the
                // template returns.
                auto& action = root.Add<DkBotAction>();
                action.dkBotController = bot;
                bot.botAction = action;
                auto& model = body.object().Add<DkBotAnim>();
                bot.botAnimation = model;
                // This list is indexed by position, with the sword at 0, the infinity slap at 1
                // and the cosmic slap at 2. The hit effects below use the weapon type's number, so
                // the two indices must not be mixed.
                for (const auto type : {Sword, InfinitySlap, CosmicSlap})
                    action.weapons.emplace_back(model.AddWeapon<PlayerTakeDamage>(*body.rightHand, type));
                model.hookGun = body.rightHand->AddChild("HookGun").Add<Shared::HookGun>();
                model.hookGun->object().SetActive(false);
                // By weapon type: the sword, the infinity slap and the cosmic slap.
                action.fxHits.resize(10);
                // Ten slots make 9 the highest valid index. Slots 0 and 2 to 7 keep their default
                // value, and a weapon with a higher number would need a larger list.
                action.fxHits[1] = Art::AddEffect(root, "hit").object();
                action.fxHits[8] = Art::AddEffect(root, "energy").object();
                action.fxHits[9] = Art::AddEffect(root, "black_hole").object();
                action.txtName = Kit::Label(root, "Name", {0, 2.6f, 0}, "", 0.42f, Hue::Yellow);
                return bot;
            }};
}

Template<CollecPanel> CollecPanelTemplate() {
    return {"CollecPanel", [](Object& root) -> CollecPanel& {
                auto& panel = MakePopUp<CollecPanel>(root, Layout::Order::Book);
                const auto window =
                    Theme::AddWindow(panel.object(), "Zibbit Book", {1700, 940}, Hue::Blue, Icon("book"));
                window.close->onClick.Add(&panel, &CollecPanel::Close);
                window.close->onClick.Add(&panel, [] { PlaySound(Dk_SoundType::buttonClick); });
                Object& body = *window.body;
                panel.txtCount = Theme::AddLabel(body, "Count", Place::TopRight({10, 4}, {230, 80}), "", 54, Hue::Blue);

                // The inset of 250 at the right keeps the tabs off the count label, which takes up
                // 230 plus a margin of 10.
                Object& tabs = AddRect(body, "Tabs", Place::TopStrip(88, {0, 0, 250, 0}));
                constexpr Vec2 TabSize{160, 84};
                // The eight tabs need 8 * 160 + 7 * 6 = 1322 in width. A ninth would bring that to
                // 1488, more than the 1450 that a 1700 wide window leaves beside the count.
                tabs.Add<GridLayout>(TabSize, Vec2{6, 0}, Margins{}, Align::Left);
                std::vector<Theme::SwitchParts> row;
                for (const TabIndex rarity : EnumValues<TabIndex>()) {
                    const auto tab = Theme::AddTab(tabs, "Tab" + EnumName(rarity), Place::Fill(), EnumName(rarity));
                    // Every tab carries its own TabSelect holding its rarity, so one OnClick
                    // method serves the whole row. A value added to TabIndex gets a tab without
                    // further code.
                    auto& select = tab.button->object().Add<TabSelect>();
                    select.type = rarity;
                    tab.button->onClick.Add(&select, &TabSelect::OnClick);
                    row.push_back(tab);
                }
                // Needs the complete row, so it runs after the loop: a common text size can be
                // found only once every label exists.
                Theme::SetTabLabelsToOneSize(row, TabSize);

                // The grid starts at 100, which leaves a gap of 12 below the tab strip of 88.
                ScrollView& grid = Theme::AddGrid(body, "Entries", Place::Fill({0, 100, 0, 0}), {180, 220});
                panel.parent = grid.content();
                panel.itemIndexPrefab = {
                    "IndexItem", [](Object& entry) -> IndexItem& {
                        const auto card = Theme::AddCard(entry, "Card", Place::Fill(), Hue::Slate, 0);
                        auto& item = entry.Add<IndexItem>();
                        item.bgRarity = Theme::AddPicture(*card.root, "Rarity", card.picture->rect().place());
                        // The rarity picture fills the same place as the icon, so the drawing
                        // order decides which is seen. Taking over the icon's sibling index puts
                        // it just behind the icon and not over it.
                        item.bgRarity->object().SetSiblingIndex(card.picture->object().siblingIndex());
                        item.icon = card.picture;
                        item.txtName = card.title;
                        return item;
                    }};
                return panel;
            }};
}

}  // namespace Dravik
