#pragma once

#include "modes/ormund/ormund.h"
#include "modes/shared/book/collection_book.h"

namespace Ormund {

/// The book of every kind of zibbit of the normal world, a board for each variant: those ever placed at home are
/// shown in colour, the others as shadows.
class CollectionPanel : public BaseUI {
public:
    Ref<Shared::CollectionBook> book;

    /// It takes the place of the HUD while it is open.
    void Open();
    void Close();

private:
    void Fill();
    bool filled = false;
};

}  // namespace Ormund
