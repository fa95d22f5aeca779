#pragma once

#include "engine/ui/image.h"
#include "modes/kelvora/game_manager.h"

namespace Kelvora {

/// Shows what the player has just obtained.
class PurchasePanel : public BaseUI {
public:
    Ref<Image> icon;

    using BaseUI::SetInfo;
    void SetInfo(Sprite sprite) {
        icon->SetSprite(std::move(sprite));
        PlaySound(kv_Soutype::sfx_Upgrade);
        Show();
    }
    void Open() { Show(); }
    void Close() { Hide(); }
    void OnClick() { Hide(); }
};

}  // namespace Kelvora
