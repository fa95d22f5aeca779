/*
 * Fills in a zibbit's labels from its table row: enabling it finds the row by type and writes the
 * texts, and OnStart relies on that row for the rarity texture.
 */
#include "modes/fendly/world/zibbit.h"

#include "hub/kit/number_format.h"
#include "modes/fendly/game_manager.h"

namespace Fendly {

void FyZibbit::OnEnable() {
    data = Tables().Zibbit(type);
    SetTextInfor();
}

void FyZibbit::OnStart() {
    ScrolText->ChangedTexture(Sprites().GetTextureByRarity(data->RarityType));
}

void FyZibbit::SetTextInfor() {
    infoTxt->SetText(fmt::format("{}\n<color=#EE82EE>{}/s</color>\n", data->Name, ToReadableString(data->Money)));
    rarityTxt->SetText(fmt::format("{}</color>", data->RarityType));
}

}  // namespace Fendly
