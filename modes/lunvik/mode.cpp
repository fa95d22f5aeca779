#include "modes/lunvik/mode.h"

#include "hub/flow/loading_panel.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/world/content/content.h"
#include "modes/lunvik/world/game_controller.h"

namespace Lunvik {
namespace {

/// A debug action that only acts inside the mode.
DebugAction InMode(std::string name, void (*act)(GameControllerZibbit&)) {
    return {std::move(name), [act] {
                const auto controller = GameControllerZibbit::Instance();
                if (!controller) return Log::Info("You are not in Lunvik game");
                act(*controller);
            }};
}

/// The switch that skips the ad break. Turning it on first calls off a break that is on its way.
void SetHideAdsBreak(bool hide) {
    if (hide) {
        if (const auto ui = UIMainManager::Instance(); ui && ui->adsBonusRewardPanel)
            ui->adsBonusRewardPanel->StopCrtShowInterPopup();
    }
    GameManager02::Instance()->gameConfig.isHideAdsBreak = hide;
}

}  // namespace

ModeRecord Mode() {
    return {.id = MiniGameID::LunvikZibbit,
            .scene = {.name = "Lunvik", .address = "Lunvik", .recipe = BuildScene},
            .entry = "lunvik/entry.json",
            .arrival = {.placement = "select_lunvik_mode", .banner = Arrival::Banner::AtBottom},
            .loaded = &CommonLoadingPanel::LunvikLoaded,
            .cleanUp = [] { LunvikCleanUp(); },
            .picture = BuildPicture,
            .debugActions = {
                InMode("UnlockAllLvZibbit", [](GameControllerZibbit& controller) { controller.UnlockAllLvZibbit(); }),
                InMode("LoadListLvZibbit", [](GameControllerZibbit& controller) { controller.LoadListLvZibbit(); }),
                InMode("X3Speed", [](GameControllerZibbit&) { Time::SetScale(3); }),
                InMode("X1Speed", [](GameControllerZibbit&) { Time::SetScale(1); }),
                InMode("Is_Hide_AdsBreak",
                       [](GameControllerZibbit&) {
                           SetHideAdsBreak(!GameManager02::Instance()->gameConfig.isHideAdsBreak);
                           Log::Info("Is_Hide_AdsBreak: {}", GameManager02::Instance()->gameConfig.isHideAdsBreak);
                       }),
                // The character of the profile becomes the one worn, as a shop would set it.
                InMode("TestShop", [](GameControllerZibbit& controller) {
                    controller.TestShop(GameManager02::Instance()->PlayerProfile().outfitProfile.skinEquip);
                })}};
}

}  // namespace Lunvik
