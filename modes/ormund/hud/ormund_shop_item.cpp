/*
 * Drives one character's four shop buttons from values in the key-value store. Ownership is read
 * back at each refresh instead of being held in the object, so the coin handler writes first and
 * refreshes last. Coins unlock the character here, while a watched video only raises an event
 * carrying its table row.
 */
#include "modes/ormund/hud/ormund_shop_item.h"

#include <limits>

#include "engine/platform/store.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "hub/save/saved.h"
#include "hub/sound/audio_manager.h"
#include "services/services.h"

namespace Ormund {

std::string OrmundShopItem::UnlockKey() const {
    return "CHAR_UNLOCK_" + EnumName(charType);
}

bool OrmundShopItem::IsUnlocked() const {
    // With nothing stored, the Default character reads 1 and is owned; another type reads 0 and is
    // locked.
    return Store::GetInt(UnlockKey(), charType == CharacterType::Default ? 1 : 0) == 1;
}

bool OrmundShopItem::IsSelected() const {
    return Store::GetInt(SelectedKey, 0) == static_cast<int>(charType);
}

void OrmundShopItem::SetInfo() {
    // Cleared first, so a type without a table row leaves charData empty, and a watched video then
    // raises no event.
    charData.reset();
    if (const RawCharacterType* row = Hub().rawCharacterTypeData.Find(charType)) charData = *row;
}

void OrmundShopItem::OnClickBuyWithAd() {
    Log::Info("观看广告以解锁 {}", EnumName(charType));
    ShowRewarded("shop_buy_" + EnumName(RewardType::Skin),
                 {this, [this] {
                      if (charData) {
                          Raise(AdWatchedSuccessEvent{RewardType::Skin, *charData});
                      }
                  }});
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayCommon(CommonSoundType::Rebirth);
    RefreshUI();
}

void OrmundShopItem::OnClickBuyWithCash() {
    const int coins = Saved::Int(CoinKey, 0, 0, std::numeric_limits<int>::max());
    // At a price of 500, 499 coins stop here with nothing written; 500 pass and leave 0.
    if (coins < priceCash) return Log::Info("Not enough coin");
    Store::SetInt(CoinKey, coins - priceCash);
    // What was paid for is owned.
    Store::SetInt(UnlockKey(), 1);
    Store::Flush();
    RefreshUI();
}

void OrmundShopItem::RefreshUI() {
    for (const auto& button : {btnSelect, btnSelected, btnBuyWithAd, btnBuyWithCash})
        if (button) button->SetActive(false);
    const auto show = [](const Ref<Object>& button) {
        if (button) button->SetActive(true);
    };
    if (IsUnlocked()) {
        show(IsSelected() ? btnSelected : btnSelect);
    } else {
        show(btnBuyWithAd);
        show(btnBuyWithCash);
    }
}

}  // namespace Ormund
