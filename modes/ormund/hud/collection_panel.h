#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/ormund/interface/data/enums.h"
#include "modes/ormund/ormund.h"
#include "modes/shared/book/collection_book.h"

namespace Ormund {

/// The book of every kind of zibbit of the normal world, a board for each variant: those ever placed at home are
/// shown in colour, the others as shadows. The kind chosen stands on the turntable, which the book can show close up.
class CollectionPanel : public BaseUI {
public:
    Ref<Shared::CollectionBook> book;
    Ref<Image> preview;  // the chosen kind, in the corner: a tap shows it close up
    Ref<Text> previewName;
    Ref<Object> window;   // the book itself
    Ref<Object> closeUp;  // over the turntable's view: the chosen kind's name and the way back to the book
    Ref<Text> closeUpName;
    ZibbitType zibbitTypeChoosed = ZibbitType::None;

    /// It takes the place of the HUD while it is open.
    void Open();
    void Close();

    /// A kind never owned answers nothing. Another kind moves the preview and the frame to it; the chosen kind again
    /// takes them away.
    void ClickButtonSlot(int type);
    void ClearModel();

    /// The turntable's view in place of the book, while a kind is chosen.
    void ShowCloseUp(bool isShown, bool clicks = true);

private:
    void Fill();
    void Choose(ZibbitType type);
    bool filled = false;
    bool tappedChosen = false;  // the chosen kind was tapped since the book opened
};

}  // namespace Ormund
