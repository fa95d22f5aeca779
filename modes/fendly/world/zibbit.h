#pragma once

#include "engine/render/mesh_renderer.h"
#include "hub/kit/labels.h"
#include "modes/fendly/data/tables.h"

namespace Fendly {

/// A zibbit on the map, under its rarity, name and income.
class FyZibbit : public Component {
public:
    ZibbitType type{};
    const RawFyZibbit* data = nullptr;  // its row, from the moment it is enabled
    Ref<WorldText> infoTxt;
    Ref<WorldText> rarityTxt;
    Ref<ScrolTextMesh> ScrolText;

    void SetTextInfor();

private:
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace Fendly
