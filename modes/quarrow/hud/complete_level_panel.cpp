/*
 * Shows the result of a won course and leads on from it. Opening swaps the HUD and the sticks for
 * an ad and a row of collected zibbits; retry and next undo that and ask GameController for a
 * course.
 */
#include "modes/quarrow/hud/complete_level_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "hub/kit/camera/touch_field.h"
#include "modes/quarrow/game_controller.h"
#include "modes/quarrow/game_manager.h"
#include "modes/quarrow/hud/ingame_panel.h"
#include "modes/quarrow/hud/ui_main_manager.h"
#include "modes/quarrow/levels/map_controller.h"
#include "modes/quarrow/progress/collection.h"
#include "modes/shared/hud/particle_image_controller.h"
#include "services/services.h"

namespace Quarrow {
namespace {

// A faint white that marks a frame with no figure in it.
const Color EmptyFrame = Colors::White.WithAlpha(0.35f);

/// The stick and the look area go while the player has nothing to steer.
void ShowSticks(bool isShown) {
    const auto ui = UIMainManager::Instance();
    if (!ui) return;
    if (ui->joystickMove) ui->joystickMove->object().SetActive(isShown);
    if (ui->_TouchField) ui->_TouchField->object().SetActive(isShown);
}

}  // namespace

void CompleteLevelPanel::OpenPanel() {
    Show();
    if (const auto ads = AdManager::Instance()) ads->Show(AdsType::MREC);
    if (const auto hud = TheHud()) hud->Hide();
    ShowSticks(false);
    // The number is still that of the course just won, because a win does not advance
    // currentLevel.
    if (titleTxt && GameController::Instance())
        titleTxt->SetText(fmt::format("Course {} complete!", Level().currentLevel));
    // The reset must come first: the refresh touches just the slots it fills, so figures from an
    // earlier course would otherwise stay in the rest.
    ResetSlots();
    RefreshCollectedSlots();
    if (const auto flights = ParticleImageController::Instance()) flights->PlayCupAttaction();
}

void CompleteLevelPanel::OnRetry() {
    // ClosePanel hides the panel before the course is asked for, so a second press on either
    // button finds it hidden and does not start another change.
    if (!IsVisible()) return;
    ClosePanel();
    if (const auto controller = GameController::Instance()) controller->RetryCurrentLevel();
    if (const auto hud = TheHud()) hud->Show();
}

void CompleteLevelPanel::OnNext() {
    if (!IsVisible()) return;
    ClosePanel();
    // Plays nextLevel from its preloaded scene, whereas a retry loads its course by index.
    if (const auto controller = GameController::Instance()) controller->PlayNextLevel();
    if (const auto hud = TheHud()) hud->Show();
}

// Undoes the ad and the sticks from OpenPanel. The HUD is left to the callers, which show it after
// asking for the course.
void CompleteLevelPanel::ClosePanel() {
    if (const auto ads = AdManager::Instance()) ads->Hide(AdsType::MREC);
    ShowSticks(true);
    Hide();
}

// Counts the figures placed on the current map, found or not; without a map it is 0.
int CompleteLevelPanel::GetMaxZibbitCount() const {
    const auto controller = GameController::Instance();
    if (!controller || !controller->currentMap) return 0;
    return static_cast<int>(controller->currentMap->zibbitCollectables.size());
}

void CompleteLevelPanel::ResetSlots() {
    for (const auto& slot : zibbitSlots) {
        if (slot) slot->object().SetActive(false);
    }
    for (const auto& frame : zibbitFrames) {
        if (frame) frame->SetColor(EmptyFrame);
    }
    if (zibbitCountTxt) zibbitCountTxt->SetText(fmt::format("0/ {}", GetMaxZibbitCount()));
}

void CompleteLevelPanel::RefreshCollectedSlots() {
    const auto controller = GameController::Instance();
    if (!controller || !controller->collectionManager)
        return Log::Info("complete level panel missing collection manager");
    int filled = 0;
    for (const ZibbitType type : controller->collectionManager->GetCollectedZibbits()) {
        // There may be more collected figures than slots; the row stops when the last slot is
        // taken.
        if (filled >= std::ssize(zibbitSlots)) break;
        const RawQWZibbit* row = controller->collectionManager->TryGetRawZibbit(type);
        Color frame;
        if (!row || !GameManager::TryGetZibbitFrame(row->RarityType, frame)) return;
        // The index is the count before the increase: the third figure goes to index 2 and filled
        // becomes 3.
        const auto index = static_cast<std::size_t>(filled++);
        // Frames are checked apart from slots because their list may be shorter or have gaps; the
        // figure is shown even without a frame.
        if (index < zibbitFrames.size() && zibbitFrames[index]) zibbitFrames[index]->SetColor(frame);
        Image& slot = *zibbitSlots[index];
        slot.SetSprite(GameManager::TryGetZibbitIcon(*row));
        slot.SetColor(Colors::White);
        slot.object().SetActive(true);
    }
    // Replaces the "0/ n" from ResetSlots: two slots filled on a map with five figures gives "2/
    // 5".
    if (zibbitCountTxt) zibbitCountTxt->SetText(fmt::format("{}/ {}", filled, GetMaxZibbitCount()));
}

}  // namespace Quarrow
