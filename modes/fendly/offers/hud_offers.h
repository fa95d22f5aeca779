#pragma once

#include "modes/fendly/data/tables.h"
#include "modes/shared/item_bar/home_slot.h"

namespace Fendly {

/// The card of a slap on the HUD. The sword is everyone's.
class SlapHome : public Shared::SlapSlot {
    std::string_view title() const override;
    void OnStart() override;
    void UpdateEquipState() override;
    void AfterVideo() override;
};

/// A permanent boost on the HUD, for a few videos.
class X2Item : public Component {
public:
    Ref<Shared::ItemSlot> slot;

    void SetInfor();
    void OnBuy();

protected:
    struct State {
        RawX2Offer terms;
        bool isHeld = false;
        int watched = 0;
        Sprite icon;
        const char* title = "";
        const char* placement = "";
    };

private:
    virtual State state() const = 0;
    virtual void CountVideo() = 0;
    virtual void Unlock() = 0;

    void OnStart() override { SetInfor(); }
    void OnVideoWatched();
};

/// Doubles every gain of cash.
class X2GoldItem : public X2Item {
    State state() const override;
    void CountVideo() override;
    void Unlock() override;
};

/// Doubles the speed of the ride and the escape.
class X2SpeedItem : public X2Item {
    State state() const override;
    void CountVideo() override;
    void Unlock() override;
};

}  // namespace Fendly
