/*
 * Gives the pool the functions that make its templates, and defines those for zibbits and hit
 * effects. The pool holds functions rather than finished templates, so a template is worked out
 * from the type it is asked for. A zibbit's template stacks its parts by size: the info text
 * stands above the model, and the rarity text is a child of the info text.
 */
#include "art/layers.h"
#include "art/ui/theme.h"
#include "engine/render/painted_texture.h"
#include "engine/ui/world_text.h"
#include "modes/shared/effects/pooled_effect.h"
#include "modes/vannoch/content/content.h"
#include "modes/vannoch/content/offers.h"
#include "modes/vannoch/content/player_template.h"
#include "modes/vannoch/data/sprite_collection.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/pool.h"
#include "modes/vannoch/world/zibbits/zibbit_controller.h"

namespace Vannoch {

namespace {

/// The colours that run across the names of the three top rarities.
struct RarityShimmers : std::map<RarityType, SharedTexture> {
    // Each strip ends on the colour it began with, so it can repeat without a seam. PingPong(2 *
    // u, 1) is 0 at u = 0, 1 at 0.5 and 0 again at 1: Cosmic's hue goes 0.5, 0.8, 0.5, and Godly
    // goes from white to gold and back. Secret runs once round the hues, where 0 and 1 are the
    // same red.
    RarityShimmers() {
        Paint(RarityType::Cosmic, [](float u) { return Color::Hsv(0.5f + 0.3f * PingPong(2 * u, 1), 0.65f, 1); });
        Paint(RarityType::Godly, [](float u) { return Color::Hsv(0.13f, PingPong(2 * u, 1), 1); });
        Paint(RarityType::Secret, [](float u) { return Color::Hsv(u, 0.75f, 1); });
    }

    // One texel high, since the colour depends on u alone. `colorAt` is a plain function pointer,
    // so the lambdas passed in can't capture anything.
    void Paint(RarityType rarity, Color (*colorAt)(float)) {
        emplace(rarity, PaintTexture(64, 1, {}, [=](Vec2 uv) { return colorAt(uv.x); }));
    }
};

WorldText& AddTag(Object& parent, const char* name, float height, float size) {
    constexpr float Width = 4.6f;  // metres: a long name wraps rather than run into its neighbour's
    TextStyle style = Art::Theme::LabelStyle(size, Colors::White, Align::Bottom);
    style.wrap = true;
    auto& tag = parent.AddChild(name, {0, height, 0}).SetLayer(Art::Layers::Zibbit).Add<WorldText>("", style);
    tag.box = {Width, 0};
    return tag;
}

Template<Component> EffectTemplate(EffectType type) {
    constexpr float Life = 10;  // seconds
    constexpr std::array Names{"",       "hit",          "freeze",     "freeze_burst",     "root", "root_burst",
                               "energy", "energy_burst", "black_hole", "black_hole_burst", "lava", "hit_white"};
    return Shared::HitEffectTemplate(type, Names, Life);
}

}  // namespace

Template<ZibBitController> ZibbitTemplate(ZibbitType type) {
    static constexpr float Reach = 2.4f, TextSize = 0.44f;  // metres
    // `None` and numbers that name no type end here with an empty template, so LookOf and
    // FindZibbit below only get named types.
    if (type == ZibbitType::None || !EnumFromNumber<ZibbitType>(static_cast<int>(type))) return {};
    return {EnumName(type), [type](Object& root) -> ZibBitController& {
                root.SetTag("Zibbit").SetLayer(Art::Layers::Zibbit);
                auto& model = Art::AddZibbit(root, LookOf(type));
                auto& zibbit = root.Add<ZibBitController>();
                zibbit.type = type;
                zibbit.triggerCollider = root.Add<SphereCollider>(Reach, Axis::Up).SetTrigger();
                zibbit.outline = model.object().Add<Outline>();
                zibbit.outline->width = 0.08f;

                const float base = model.height() + 0.25f;
                zibbit.infoTxt = AddTag(root, "Info", base, TextSize);
                // One line of text above the info text's origin. As its child, the rarity text
                // follows when the info text is moved.
                zibbit.RarityTxt = AddTag(zibbit.infoTxt->object(), "Rarity",
                                          TextSize * zibbit.infoTxt->style().lineSpacing, TextSize);
                zibbit.scrollTextComponent = zibbit.RarityTxt->object().Add<ScrolTextMesh>();
                zibbit.scrollTextComponent->txPro = zibbit.RarityTxt;
                zibbit.scrollTextComponent->speed = 0.6f;
                // A rarity without a shimmer gets a default texture, which the map's [] adds on
                // first use. The type needs a row in the zibbit table, as the result of FindZibbit
                // is used at once.
                zibbit.rarityScrollTexture = PerRun<RarityShimmers>()[Game().FindZibbit(type)->RarityType];
                return zibbit;
            }};
}

void AddTemplates(Vh_pool& pool) {
    pool.ZibbitMonsters = ZibbitTemplate;
    pool.TsunamiControllers = WaveTemplate;
    pool.Players = PlayerTemplate;
    pool.MeleeWeapons = SlapTemplate;
    pool.coils = CoilTemplate;
    pool.effects = EffectTemplate;
    AddProgressPanels(pool);
    AddOfferTemplates(pool);
}

}  // namespace Vannoch
