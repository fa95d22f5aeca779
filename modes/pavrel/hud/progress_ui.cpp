/*
 * Moves an avatar up or down a bar for the player and for each registered rival, every frame.
 * `ProgressOf` turns a position into a share of the course, and `Place` turns that share into a
 * height between the map's `minY` and `maxY`. Both read `map` without a test, so `OnUpdate` makes
 * sure of it first.
 */
#include "modes/pavrel/hud/progress_ui.h"

#include "art/characters/character.h"
#include "art/ui/theme.h"
#include "core/ui/ui_panel.h"
#include "hub/game_manager.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/player/player.h"
#include "modes/pavrel/rivals/bot_controller.h"

namespace Pavrel {

void pz_ProgressUI::RefreshMapReference() {
    map = Pz_GameController::Instance() ? Level().MapController : nullptr;
}

void pz_ProgressUI::RefreshPlayerAvatar() {
    if (playerPicture) playerPicture->SetSprite(Art::SkinIcon(EnumName(SharedProfile().GetCharacterType())));
}

void pz_ProgressUI::RegisterBot(Ref<BotController> bot) {
    constexpr Vec2 Size{60, 60};
    // A bot registered twice keeps its one avatar.
    if (!bot || std::ranges::count(botTrackers, bot, &Tracker::bot) > 0) return;
    auto& frame =
        Art::Theme::AddSurface(container->object(), "Bot", Place::Center(Size), Art::Surface::Knob, Art::Hue::Slate);
    Art::Theme::AddPicture(frame.object(), "Face", Place::Fill({6, 6}), Art::SkinIcon(EnumName(bot->characterType)));
    botTrackers.push_back({bot, frame.rect()});
}

// An unknown bot is ignored. The avatar is destroyed before its entry is erased, since the entry
// holds the reference used to reach it.
void pz_ProgressUI::UnregisterBot(Ref<BotController> bot) {
    const auto tracker = std::ranges::find(botTrackers, bot, &Tracker::bot);
    if (tracker == botTrackers.end()) return;
    if (tracker->avatar) tracker->avatar->object().Destroy();
    botTrackers.erase(tracker);
}

void pz_ProgressUI::ClearAllTrackers() {
    for (const auto& tracker : botTrackers) {
        if (tracker.avatar) tracker.avatar->object().Destroy();
    }
    botTrackers.clear();
}

// Measures straight-line distance from the start, not the path run. With the spawns 200 apart, a
// position 50 from the start gives 0.25 and one 300 away gives 1. Spawns on the same spot give 0
// instead of a division by zero.
float pz_ProgressUI::ProgressOf(Vec3 position) const {
    const Vec3 start = map->posSpawnPlayer->position();
    const float length = Distance(start, map->posSpawnEnemy->position());
    return length > 0 ? std::clamp(Distance(position, start) / length, 0.0f, 1.0f) : 0;
}

// Only the height changes. With `minY` 0 and `maxY` 400, a progress of 0.25 puts the avatar at
// 100.
void pz_ProgressUI::Place(Rect& avatar, Vec3 position) const {
    avatar.SetPosition({avatar.position().x, map->minY + (map->maxY - map->minY) * ProgressOf(position)});
}

void pz_ProgressUI::OnUpdate() {
    // Retried every frame while empty, so the bar picks up a map that is set late.
    if (!map) RefreshMapReference();
    if (!map) return;
    if (const auto player = Level().player; player && playerAva) Place(*playerAva, player->transform().position());
    for (const auto& tracker : botTrackers) {
        // The avatar of an inactive bot stays where it last was.
        if (tracker.bot && tracker.avatar && tracker.bot->object().IsActive()) {
            Place(*tracker.avatar, tracker.bot->transform().position());
        }
    }
}

}  // namespace Pavrel
