/*
 * Sets the scenery for the scene's mode and runs two clocks, one for the legendary zibbit and one
 * for the mythic. Each clock is a coroutine that clears its spawn flag, counts its interval down
 * on a label, raises the flag and ends. It does not begin again by itself: another round needs
 * another call to StartSpawnLegend or StartSpawnMythic.
 */
#include "modes/ormund/world/map_manager.h"

#include "core/utils/time_utils.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/season/halloween_season.h"
#include "modes/ormund/world/season/seasonal_event_director.h"

namespace Ormund {

namespace {

std::string Time(int seconds) {
    return TessarGame::Core::Runtime::Utils::TimeUtils::FormatTime(seconds);
}

}  // namespace

void MapManager::OnStart() {
    StartSpawnLegend(0);
    StartSpawnMythic(0);
}

void MapManager::ChangeAllTexturesToConfig() {
    if (RedCarpet) RedCarpet->SetActive(false);
}

void MapManager::RestoreAllTextures() {
    if (RedCarpet) RedCarpet->SetActive(true);
}

void MapManager::StartSeason() {
    // The red carpet is the one thing that changes here: hidden in Cubeland, shown in the other
    // modes.
    if (Root().sceneMode == GameMode::Cubeland) {
        ChangeAllTexturesToConfig();
    } else {
        RestoreAllTextures();
    }
    switch (Root().sceneMode) {
        case GameMode::Season1:
            if (halloweenSeason) halloweenSeason->object().SetActive(true);
            break;
        case GameMode::Normal:
            if (seasonalEventDirector) {
                seasonalEventDirector->SetInfo();
                seasonalEventDirector->StartSeasonRotation();
            }
            break;
        case GameMode::Cubeland: break;  // the second world has no seasons
    }
}

// One clock of each kind: a restart replaces the one that counts.
void MapManager::StartSpawnLegend(float delaySeconds) {
    // Two countdowns at once would both lower the same interval, and the time would run out twice
    // as fast.
    legend.Stop();
    legend = Run(SpawnZibbitLegend(delaySeconds));
}

void MapManager::StartSpawnMythic(float delaySeconds) {
    mythic.Stop();
    mythic = Run(SpawnZibbitMythic(delaySeconds));
}

Task MapManager::SpawnZibbitLegend(float delaySeconds) {
    // Until the delay is over, the flag and the label keep what the last round left in them.
    if (delaySeconds > 0) co_await Seconds(delaySeconds);
    spawnLegendInterval = Manager().gameConfig.zibbitLegendSpawnInterval;
    CanSpawnZibbitLegend = false;
    co_await NextFrame();
    const auto show = [this] {
        if (legendInfoTxt)
            legendInfoTxt->SetText("Guaranteed <color=#FFAE00> Legendary </color> in " + Time(spawnLegendInterval));
    };
    show();
    while (spawnLegendInterval > 0) {
        // Lowered before the wait, so the full number gives way at once. An interval of 3 shows 3,
        // straight away 2, then 1 and 0 a second apart; the flag rises a second after the 0, three
        // seconds in all.
        --spawnLegendInterval;
        show();
        co_await Seconds(1);
    }
    CanSpawnZibbitLegend = true;
    if (legendInfoTxt) legendInfoTxt->SetText("");
}

// Counts like the legendary clock but with an interval, flag and label of its own, so the two run
// side by side and restart independently.
Task MapManager::SpawnZibbitMythic(float delaySeconds) {
    if (delaySeconds > 0) co_await Seconds(delaySeconds);
    spawnMythicInterval = Manager().gameConfig.zibbitMythicSpawnInterval;
    CanSpawnZibbitMythic = false;
    const auto show = [this] {
        if (mythicInfoTxt)
            mythicInfoTxt->SetText("Guaranteed <color=#00fff6>Mythic </color> in " + Time(spawnMythicInterval));
    };
    show();
    while (spawnMythicInterval > 0) {
        --spawnMythicInterval;
        show();
        co_await Seconds(1);
    }
    CanSpawnZibbitMythic = true;
    if (mythicInfoTxt) mythicInfoTxt->SetText("");
}

}  // namespace Ormund
