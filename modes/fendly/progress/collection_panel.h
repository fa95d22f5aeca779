#pragma once

#include "modes/fendly/fendly.h"
#include "modes/shared/book/collection_book.h"

namespace Fendly {

using fySlotCollection = Shared::BookCard;

/// The book of all zibbits, with a board for each of the first four rarities and one for all the rest.
class fyCollectionZibbitPanel : public BaseUI {
public:
    Ref<Shared::CollectionBook> book;
    Ref<Text> collectionTxt;

    void Open();
    void Close();
    void ChangeTextQuantityZibibt();

    /// For development.
    void UnlockAllZibbits();

private:
    void OnWake() override;
    void InitSlot();
};

}  // namespace Fendly
