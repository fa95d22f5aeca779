#pragma once

#include "modes/shared/book/collection_book.h"
#include "modes/vannoch/data/zibbit_type.h"

namespace Vannoch {

using Vh_SlotCollection = Shared::BookCard;

/// The book of all zibbits, with a board for each variant. A collected one can be picked out with a tap.
class Vh_CollectionZibBitPanel : public BaseUI {
public:
    Ref<Shared::CollectionBook> book;

    /// Opens with the newest zibbit picked out.
    void Open();
    void Close();
    void ClearModel() { Choose(ZibbitType::None); }

    /// For development. It does not save.
    void UnlockAllZibbits();

private:
    void OnWake() override;
    void InitSlot();
    void ClickButtonSlot(int type);
    void Choose(ZibbitType type);

    ZibbitType zibbitTypeChoosed = ZibbitType::None;
};

}  // namespace Vannoch
