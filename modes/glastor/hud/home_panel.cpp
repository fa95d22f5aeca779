/*
 * Runs the chapter list: it refreshes the won marks from the saved profile when the panel starts
 * or opens, and turns a tap on an entry into a running chapter. The other buttons hand over to the
 * skin shop or the hub's settings.
 */
#include "modes/glastor/hud/home_panel.h"

#include "hub/flow/ui_manager.h"
#include "hub/panels/setting_panel.h"
#include "hub/tracking_names.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/offers/skin_shop.h"
#include "services/services.h"

namespace Glastor {

void ItemChapter::SetInfo() {
    if (gCompleted) gCompleted->SetActive(Profile().IsChapterWon(chappterType));
}

void ItemChapter::Open() {
    TrackingManager::TrackEvent(TrackingEvent::SELECTED_CHAPTER, TrackingParamater::TYPE,
                                std::string(EnumName(chappterType)));
    // Hidden before the chapter starts, so the list is not left standing over it.
    if (Ui().HomePanel) Ui().HomePanel->Hide();
    Level().PlayChapter(chappterType, false);
}

void HomePanel::Open() {
    LoadInfo();
    Show();
}

void HomePanel::LoadInfo() {
    for (const auto& item : itemChapters) {
        if (item) item->SetInfo();
    }
}

void HomePanel::OpenSkin() {
    // The list stays under the shop, and is there again when the shop closes.
    Ui().shopSkinPanel->SetInfo();
}

void HomePanel::Setting() {
    HubUI().settingPanel->Open();
}

}  // namespace Glastor
