#pragma once

#include "modes/quarrow/quarrow.h"

namespace Engine {
class Text;
}

namespace Shared {
class CollectionBook;
}

namespace Quarrow {

/// The book of every zibbit, those found in colour and the rest in shadow, in a tab for each rarity.
class ZibbitCollectionPanel : public BaseUI {
public:
    Ref<Shared::CollectionBook> book;
    Ref<Text> countText;

    void OpenPanel();
    void HidePanel();
    void SetInfo() override;
    void UpdateCountText(int collected, int total);
};

}  // namespace Quarrow
