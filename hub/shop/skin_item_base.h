#pragma once

#include "engine/ui/text.h"
#include "hub/hub.h"

namespace Common {

/// The base of every shop's items: the plates at the foot of a card, of which one shows. Each is optional.
/// `AddShopCard` builds them.
class ISkinItem : public Component {
public:
    Ref<Object> btnSelect;    // owned
    Ref<Object> btnSelected;  // owned and worn
    Ref<Object> btnBuyWithAd;
    Ref<Object> btnBuyWithCash;
    Ref<Text> adText;
    Ref<Text> cashValue;

    void DisableAllButtons();

    /// An item that needs a single video always reads "0/1".
    void ShowVideoPrice(int watched, int needed);
    void ShowCashPrice(int cash);
};

}  // namespace Common
