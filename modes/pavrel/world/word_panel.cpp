/*
 * Shows which worlds are open and moves the player between them. The zone's trigger opens the
 * panel and closes it again; the panel gives each item its table row, and the item works out its
 * buttons from that row and the profile. A watched video raises the profile's count and refreshes
 * the panel, while a teleport saves the new world before the level switches to it.
 */
#include "modes/pavrel/world/word_panel.h"

#include "engine/ui/text.h"
#include "hub/analytics.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/hud/ui_manager.h"
#include "modes/pavrel/player/player.h"
#include "services/services.h"

namespace Pavrel {

// World1 is open from the start; the others open by either of two routes. With 3 rebirths and 5
// videos needed, a player with 3 rebirths gets the world put in the saved list even at 0 videos,
// while one with 1 rebirth and 5 videos finds it open by the count alone, with the list unchanged.
void WorldItem::SetInfo(const RawWorldData& row) {
    auto& profile = Profile();
    const WordType world = wordType;
    worldName->SetText(row.WorldName);
    const int watched = profile.GetWorldVideoWatchedCount(world);
    const bool here = world == profile.wordType;
    // A lambda and not a stored result, because it is asked again after the world may have been
    // added to the list.
    const auto unlocked = [&] { return std::ranges::count(profile.unlockedWorlds, world) > 0; };

    bool open = true;
    if (world != WordType::World1) {
        if (!unlocked() && profile.Rebirth >= row.reBirthNeed) {
            profile.unlockedWorlds.push_back(world);
            profile.Save();
        }
        open = unlocked() || watched >= row.vidCount;
    }
    vidCount->SetText(fmt::format("Unlock ({}/{})", watched, row.vidCount));
    rebirthCount->SetText(fmt::format("REBIRTH NEEDED: {}/{}", profile.Rebirth, row.reBirthNeed));
    btnYouHere->SetActive(here);
    if (world == WordType::World1) {
        btnUnlock->SetActive(false);
        rebirthCount->object().SetActive(false);
        btnTeleport->SetActive(!here);
    } else {
        rebirthCount->object().SetActive(!open && profile.Rebirth < row.reBirthNeed);
        btnTeleport->SetActive(open && !here);
        // With the two lines above, just one of the three buttons shows: the player is here, can
        // go there, or has yet to unlock it.
        btnUnlock->SetActive(!open && !here);
    }
}

void WorldItem::OnUnlockWithVid() {
    if (busy) return;
    busy = true;
    PlaySound(pz67_SoundType::Button);
    const auto done = [this] { busy = false; };
    if (const auto ads = AdManager::Instance()) {
        ads->ShowRewardedVideo({this,
                                [this, done] {
                                    done();
                                    // Counted before the refresh, which reads it: at 2 of 3, this
                                    // video makes it 3 and the teleport button appears at once.
                                    Profile().IncrementWorldVideoWatchedCount(wordType);
                                    if (const auto panel = Ui().wordPanel.IfMade()) panel->SetInfoWorldItem();
                                    TrackingManager::TrackEvent(TrackingEvent::WATCH_VIDEO, TrackingParamater::TYPE,
                                                                EnumName(wordType), TrackingParamater::MODE,
                                                                EnumName(MiniGameID::Pavrel));
                                }},
                               {this, done}, "");
    }
}

void WorldItem::OnTeleportWorld() {
    auto& profile = Profile();
    if (profile.wordType == wordType || Level().IsSwitching()) return;
    profile.wordType = wordType;
    profile.Save();
    if (const auto panel = Ui().wordPanel.IfMade()) panel->Close();
    Level().SwitchToWorld(wordType);
    TrackingManager::TrackEvent("user_go_to_Word", "world_type", EnumName(wordType));
    PlaySound(pz67_SoundType::Button);
}

void WordPanel::SetInfo() {
    Ui().OpenWindow(*this);
    SetInfoWorldItem();
}

// Items and rows are paired by index, so an item's `wordType` must match the row at its place. The
// shorter list sets the end.
void WordPanel::SetInfoWorldItem() {
    const auto& rows = Game().rawWorldData.rawWorldDatas;
    for (std::size_t i = 0; i < worldItems.size() && i < rows.size(); ++i) {
        worldItems[i]->object().SetActive(true);
        worldItems[i]->SetInfo(rows[i]);
    }
}

void WordPanel::Close() {
    Ui().CloseWindow(*this);
}

void ShowWordSelectPanel::OnTriggerEnter(Collider& other) {
    if (PlayerOf(other) && !Level().IsSwitching()) Ui().wordPanel->SetInfo();
}

void ShowWordSelectPanel::OnTriggerExit(Collider& other) {
    const auto panel = Ui().wordPanel.IfMade();
    if (PlayerOf(other) && panel && panel->IsVisible()) panel->Close();
}

}  // namespace Pavrel
