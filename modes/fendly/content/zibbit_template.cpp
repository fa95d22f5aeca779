/*
 * Builds the recipe for one creature in the world from its row in the tables. The row names the
 * template, and the builder adds the component, the model and two empty labels that hang above the
 * model.
 */
#include "art/layers.h"
#include "art/level/fixtures.h"
#include "art/ui/theme.h"
#include "modes/fendly/content/content.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/world/zibbit.h"

namespace Fendly {

Template<FyZibbit> ZibbitTemplate(int type) {
    constexpr float LabelRange = 21;  // metres; farther off, a house of labels is only clutter
    const auto* row = Tables().Zibbit(type);
    if (!row) return {};
    // The builder holds a pointer to the row, not a copy, so it may run only while the manager's
    // tables live.
    return {row->TypeName(), [row](Object& root) -> FyZibbit& {
                auto& zibbit = root.SetLayer(Art::Layers::Zibbit).Add<FyZibbit>();
                const float top = Art::AddZibbit(root, row->look).height();
                zibbit.type = row->ZibbitType;
                // Label heights count from the top of the model: one 2 metres high has them at
                // 2.25 and 3.
                zibbit.infoTxt = Art::Level::Label(root, "InfoTxt", {0, top + 0.25f, 0}, "", 0.3f);
                zibbit.rarityTxt = Art::Level::Label(root, "RarityTxt", {0, top + 1, 0}, "", 0.34f);
                zibbit.infoTxt->cullDistance = zibbit.rarityTxt->cullDistance = LabelRange;
                zibbit.infoTxt->box = {3.2f, 0};  // a long name shrinks rather than run into its neighbour's
                zibbit.ScrolText = root.Add<ScrolTextMesh>();
                zibbit.ScrolText->txPro = zibbit.rarityTxt;
                zibbit.ScrolText->speed = 0.5f;
                return zibbit;
            }};
}

}  // namespace Fendly
