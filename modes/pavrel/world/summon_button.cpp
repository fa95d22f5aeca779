/*
 * Turns the player's step onto a button into enemies at the course's spawn point or a hit on the
 * active bots, provided the profile's flag for the button's kind is set. The unlock test, the
 * video offer and the unlocking itself all go through FlagOf, so they agree on which flag counts.
 * The pad takes the other way in, through OnBuyVideo: its reward sets and saves the flag, hides
 * the offer and summons at once.
 */
#include "modes/pavrel/world/summon_button.h"

#include "engine/physics/collider.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/player/player.h"
#include "modes/pavrel/pool.h"
#include "modes/pavrel/rivals/bot_controller.h"
#include "modes/pavrel/world/enemies.h"
#include "services/services.h"

namespace Pavrel {

namespace {

// Points into the profile, so the same lookup serves to read a flag and to set it. A kind without
// a flag gives null, which the callers take as locked, with no offer and nothing to unlock.
bool* FlagOf(ButtonOnMapType type) {
    auto& profile = Profile();
    switch (type) {
        case ButtonOnMapType::SummonAll67: return &profile.IsSummonAllUnlocked;
        case ButtonOnMapType::Summon67: return &profile.IsSummonRandomUnlocked;
        case ButtonOnMapType::NukeAll: return &profile.IsNukeAllUnlocked;
        default: return nullptr;
    }
}

}  // namespace

void ButtonSummon67::OnStart() {
    if (!map) map = Level().MapController;
    ShowOffer();
}

void ButtonSummon67::OnEnable() {
    ShowOffer();  // a kind may have been unlocked on another course
}

bool ButtonSummon67::IsUnlocked() const {
    const bool* flag = FlagOf(buttonType);
    return flag && *flag;
}

void ButtonSummon67::ShowOffer() {
    if (videoOffer) videoOffer->SetActive(FlagOf(buttonType) && !IsUnlocked());
}

void ButtonSummon67::OnTriggerEnter(Collider& other) {
    if (PlayerOf(other)) CheckStatusAndExecute();
}

void ButtonSummon67::CheckStatusAndExecute() {
    if (!IsUnlocked()) return;
    if (buttonType == ButtonOnMapType::NukeAll) return ExecuteNukeLogic();
    ExecuteSummonLogic();
}

void ButtonSummon67::OnBuyVideo() {
    // The pad calls this on each entry, so `busy` keeps a second video from being asked for before
    // the first has ended in either callback.
    if (busy || IsUnlocked()) return;
    busy = true;
    const auto ads = AdManager::Instance();
    if (!ads) return void(busy = false);
    ads->ShowRewardedVideo({this,
                            [this] {
                                busy = false;
                                UnlockPermanently();
                                ExecuteSummonLogic();  // a nuke waits for the next step on it
                            }},
                           {this, [this] { busy = false; }}, "");
}

void ButtonSummon67::UnlockPermanently() {
    bool* flag = FlagOf(buttonType);
    if (!flag) return;
    *flag = true;
    Profile().Save();
    ShowOffer();
}

void ButtonSummon67::ExecuteSummonLogic() {
    if (!map) return;
    if (buttonType == ButtonOnMapType::Summon67) {
        Level().EnemyController->SpawnRandomEnemy(map->wordType, map->posSpawnEnemy->position(),
                                                  map->posFinishPoint->position());
    } else if (buttonType == ButtonOnMapType::SummonAll67) {
        RunRoutine(IESummonAllBosses());  // it stops with the button, as when its course is put away
    }
}

Task ButtonSummon67::IESummonAllBosses() {
    constexpr float Spacing = 1.5f;  // seconds between two enemies
    const auto course = Level().MapController;
    if (!course || !map) co_return;
    const WordType world = course->wordType;
    // The rows are copied and the world is fixed before the first wait, so the routine holds no
    // reference into the table while it sleeps.
    std::vector<RawEnemyData> rows;
    for (const auto& row : Game().rawEnemyDataData.rawEnemyDatas) {
        if (row.WordType == world) rows.push_back(row);
    }
    for (const auto& row : rows) {
        // Tested again on each pass, as the map may have gone during the wait.
        if (!map) co_return;
        if (const auto enemy = GamePool().InstantiateEnemyController(row.EnemyType, map->posSpawnEnemy->position())) {
            enemy->Init(static_cast<float>(row.EnenmySpeed), row.EnemyDamage, map->posFinishPoint->position());
        }
        // Three rows come out at 0, 1.5 and 3 seconds. A row for which the pool gives no enemy
        // still takes up its wait.
        co_await Seconds(Spacing);
    }
}

void ButtonSummon67::ExecuteNukeLogic() {
    const auto bots = Level().aiPlayerController->GetActiveBots();
    for (const auto& bot : bots) {
        if (bot) bot->TakeDamage(EffectType::NukeStun);
    }
    Log::Info("Nuking {} bots! Explosion in 5s...", bots.size());
}

void ButtonVideoPad::OnTriggerEnter(Collider& other) {
    if (button && PlayerOf(other)) button->OnBuyVideo();
}

}  // namespace Pavrel
