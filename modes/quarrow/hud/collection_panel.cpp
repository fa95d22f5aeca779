/*
 * Shows which zibbits are unlocked by joining the shared book to the mode's collection manager.
 * Opening shows the panel and then calls SetInfo, which hands the book its test for a found type,
 * redraws it and updates the count.
 */
#include "modes/quarrow/hud/collection_panel.h"

#include "engine/ui/text.h"
#include "modes/quarrow/game_controller.h"
#include "modes/quarrow/hud/ui_main_manager.h"
#include "modes/quarrow/progress/collection.h"
#include "modes/shared/book/collection_book.h"

namespace Quarrow {

void ZibbitCollectionPanel::OpenPanel() {
    // The stick is released first, so a held direction does not keep steering behind the book.
    if (const auto ui = UIMainManager::Instance()) ui->ResetJoystick();
    Show();
    SetInfo();
}

void ZibbitCollectionPanel::HidePanel() {
    Hide();
}

void ZibbitCollectionPanel::SetInfo() {
    const auto controller = GameController::Instance();
    if (!controller || !controller->collectionManager) return;
    const ZibbitCollectionManager& collection = *controller->collectionManager;
    if (collection.GetRawZibbits().empty()) return Log::Info("zibbit collection panel missing raw data");
    if (book) {
        // The book keeps this function after SetInfo returns, so it looks the controller up afresh
        // on each call instead of capturing it. It is set before Refresh, which can then use it.
        book->isCollected = [](int type) {
            const auto controller = GameController::Instance();
            return controller && controller->collectionManager &&
                   controller->collectionManager->IsUnlocked(static_cast<ZibbitType>(type));
        };
        book->Refresh();
        // Figures earn nothing here: the cards show no income.
        for (const auto& card : book->object().FindAllInChildren<Shared::BookCard>(Inactive::Include)) {
            if (card->txtGoldBySecond) card->txtGoldBySecond->object().SetActive(false);
        }
    }
    UpdateCountText(collection.GetUnlockedCount(), collection.GetTotalCount());
}

void ZibbitCollectionPanel::UpdateCountText(int collected, int total) {
    if (!countText) return;
    // With 3 found of 40 it reads "3/40".
    countText->SetText(total == 0 ? "0/0" : fmt::format("{}/{}", collected, total));
}

}  // namespace Quarrow
