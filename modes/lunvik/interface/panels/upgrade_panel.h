#pragma once

#include "core/ui/base_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/lunvik/interface/data/tables.h"

namespace Lunvik {

/// One requirement of the next base level: zibbits of the road mode to own, or the gold.
class SlotUpgrade : public Component {
public:
    ::RawUpgrade rawUpgrade;
    Ref<Image> icon;
    Ref<Text> txt, txtNameSlot;
    Ref<Object> check;

    void SetSlotZibbit();
    void SetSlotGold();
    void CheckConditionZibbit();
    void CheckCoditionGold();
    bool IsMet() const { return check->activeSelf(); }  // put away or not
};

/// Raises the base level: the zibbits that the level asks for are only counted (they may have been earned on the
/// road), the gold is paid, and the level adds to the home's income, its locks, luck and offline earnings.
class UpgradePanel : public BaseUI {
public:
    Ref<Button> btnUpgrade;
    Ref<Text> txtLevel;
    std::vector<Ref<SlotUpgrade>> slotUpgradePool;
    Ref<SlotUpgrade> slotGoldNeed;
    float benefit = 0;
    int LockTime = 0, luck = 0, offlineEarn = 0;
    Ref<Text> txtProfit, txtLockTime, txtLuck, txtOfflineEarn;
    Ref<Object> board;
    Ref<Object> upgradeNeed;
    std::function<Ref<SlotUpgrade>(Object&)> makeSlot;  // a new requirement item under its parent

    void SetInfo() override;
    void Open();
    void Close();
    void InitNewUpgradeBoard();
    void CheckConditionUpgrade();
    int CaculatePercentUpgrade();
    void ClickUpgrade();

private:
    Ref<SlotUpgrade> TakeSlot();
};

}  // namespace Lunvik
