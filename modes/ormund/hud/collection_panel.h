#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/ormund/interface/data/enums.h"
#include "modes/ormund/ormund.h"
#include "modes/shared/book/collection_book.h"

namespace Ormund {

/// The book of every kind of zibbit of the normal world, a board for each variant: those ever placed at home are
/// shown in colour, the others as shadows.
class CollectionPanel : public BaseUI {
public:
    Ref<Shared::CollectionBook> book;
    Ref<Image> preview;  // the chosen kind
    Ref<Text> previewName;
    ZibbitType zibbitTypeChoosed = ZibbitType::None;

    /// It takes the place of the HUD while it is open.
    void Open();
    void Close();

    /// Shows that kind in the corner and frames its entry; a kind never owned answers nothing.
    void ClickButtonSlot(int type);
    void ClearModel();

private:
    void Fill();
    bool filled = false;
};

}  // namespace Ormund
