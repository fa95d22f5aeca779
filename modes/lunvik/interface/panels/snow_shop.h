#pragma once

#include "core/ui/base_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/lunvik/interface/data/tables.h"
#include "modes/lunvik/interface/events.h"

namespace Lunvik {

class EventChristmas;

/// One offer of the snow shop.
class SlotChristmas : public Component {
public:
    Ref<Image> iconItem;
    Ref<Text> textPrice, textName;
    RawChristmasShop rawChristmasShop;
    bool hasRow = false;
    Ref<Button> buyButton;
    Ref<Object> Purchased;
    bool isPurchased = false;

    void SetInfo(const RawChristmasShop& row);
    void CheckButtonBuy(const SnowEvent& event);
    void CheckPurchased() { Purchased->SetActive(isPurchased); }
    void ClickButtonBuy();

    /// What the offer is called, for its card.
    static std::string NameOf(const RawChristmasShop& row);

private:
    void OnWake() override;
    void SetIcon();
    bool Deliver();

    Sprite petIcon;
    PetType petIconType{};
};

/// The snow shop: a set of offers at a time, paid in snow. Each winter brings the next set.
class ChristmasTreePanel : public BaseUI {
public:
    Ref<Text> textTime, txtSnow;
    std::vector<Ref<SlotChristmas>> slots;
    int curId = 0;
    int maxID = 0;
    std::vector<RawChristmasShop> listCurrentData;
    Ref<EventChristmas> event;

    void SetInfo() override;
    /// The tree that the shop's camera looks at, if the winter's cycle is there.
    Ref<Object> TreeInView() const;
    void SetDataShop();
    void Open();
    void Close();
    void ChangeTextTime(int seconds);
    void ChangeTextSnow(const SnowEvent& event);
    static std::string EndText(int seconds);

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    bool seenWinter = false;
};

}  // namespace Lunvik
