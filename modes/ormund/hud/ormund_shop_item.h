#pragma once

#include <optional>

#include "hub/tables/tables.h"
#include "modes/ormund/ormund.h"

namespace Ormund {

/// One character sold on its own, outside the skin shop, for a video or for coins. Its owned and chosen state is kept
/// under keys of its own; a video for it also counts towards the hub's skin of the same kind.
class OrmundShopItem : public Component {
public:
    static constexpr std::string_view SelectedKey = "CHAR_SELECTED";
    static constexpr std::string_view CoinKey = "COIN";

    CharacterType charType = CharacterType::Default;
    int priceCash = 500;
    std::optional<RawCharacterType> charData;
    Ref<Object> btnSelect, btnSelected, btnBuyWithAd, btnBuyWithCash;

    std::string UnlockKey() const;
    bool IsUnlocked() const;
    bool IsSelected() const;

    void SetInfo();
    void OnClickSelect() {}
    void OnClickBuyWithAd();
    void OnRewardAdSuccess() { RefreshUI(); }
    void Unlock() { RefreshUI(); }
    /// Coins buy the character for good: they are never taken for nothing.
    void OnClickBuyWithCash();
    /// Exactly the buttons of its state.
    void RefreshUI();
};

}  // namespace Ormund
