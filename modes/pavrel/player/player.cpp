/*
 * Runs the life of the race's player: set-up from the tables, damage, death or finish, and the way
 * back to the start. Death and finish both take control away and put RespawnAtStart on the
 * `pending` timer, which also ends when the player is disabled. PlayerHealth keeps the numbers,
 * calls Die at zero and pushes each change to the HUD's bar.
 */
#include "modes/pavrel/player/player.h"

#include <cctype>

#include "art/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "hub/game_manager.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/hud/ui_manager.h"
#include "modes/pavrel/player/coil_controller.h"
#include "modes/pavrel/player/player_move.h"
#include "modes/pavrel/player/player_weapon.h"
#include "modes/shared/effects/hit_effects.h"
#include "modes/shared/runner/hit_statuses.h"

namespace Pavrel {

// A player taken again from the pool starts afresh: no death, finish or return left over from its last life. It runs
// through rivals, so that one hiding in a niche never keeps the player out in an enemy's path.
void Player::OnEnable() {
    pending.Cancel();
    isReachedFinish = false;
    Physics::SetLayersCollide(Art::Layers::Player, Art::Layers::Rival, false);
}

void Player::OnDisable() {
    pending.Cancel();
    Physics::SetLayersCollide(Art::Layers::Player, Art::Layers::Rival, true);
}

void Player::SetInfo() {
    auto& profile = Profile();
    setUpAt = Time::Now();
    Recover();
    isReachedFinish = false;
    // Without a row for the level the configured speed stays as it was. This has to be settled
    // before ApplyCoilBuffs, which multiplies playerConfig.speed.
    if (const auto* row = Game().rawSpeedData.Find(profile.speedLevel)) {
        playerConfig.speed = row->TrueSpeed;
    } else {
        Log::Warning("No speed data found for level: {}", profile.speedLevel);
    }
    if (Game().rawHealthData.Find(profile.healthLevel)) playerHealth->UpdateMaxHealth(MaxHealthOfLevel());
    // Init goes first, since ApplyCoilBuffs does nothing until it knows its player.
    coilController->Init(this);
    coilController->ApplyCoilBuffs();
    playerWeapon->LoadCurrentSlap();  // a player from the pool may hold the slap of its last life
    joystick = Ui().joystick;
    playerAnimator->SetIDle();
    if (const auto level = Pz_GameController::Instance(); level && level->followPlayer) {
        level->followPlayer->SetTarget(pointLookAt);
    }
    Physics::SetGravity({0, playerConfig.gravity, 0});
}

void Player::ReachFinish() {
    constexpr float BackToStart = 0.2f;  // seconds
    isReachedFinish = isCannotMove = true;
    Stop();
    pending.After(BackToStart, [this] { RespawnAtStart(); });
}

void Player::Die() {
    constexpr float LyingTime = 1;  // seconds
    // A second death while lying there neither replays the animation nor adds another return.
    if (isDie) return;
    isDie = isCannotMove = true;
    statuses->Clear();
    playerAnimator->Die();
    pending.After(LyingTime, [this] { RespawnAtStart(); });
}

void Player::RespawnAtStart() {
    // Drops any other return that is still waiting. A player who finishes and is then killed has
    // one due after 0.2 seconds and one after 1 second; the first to run cancels the other.
    pending.Cancel();
    if (const auto map = Level().MapController) transform().SetPosition(map->posSpawnPlayer->position());
    isDie = isReachedFinish = isCannotMove = false;
    // Refills health, or takes up the amount kept in the profile, so the bar is right before
    // control is used again.
    playerHealth->SetInfo();
    Hud().ResetHealthUI();
    playerAnimator->SetIDle();
}

void Player::ApplyControlStatus(EffectType effect) {
    statuses->ApplyControlStatus(effect);
}

void Player::OnTriggerEnter(Collider& other) {
    // Both flags are tested so that touching the line again, or falling on it dead, starts no
    // further return.
    if (other.HasTag(Tags::FinishLine) && !isReachedFinish && !isDie) ReachFinish();
}

// Cuts a template's name down to the part that names the skin, then looks for it among the enum's
// names, ignoring case and underscores. An empty name, or one without a match, gives Default.
CharacterType Player::ParseCharacterTypeFromName(std::string_view name) {
    const auto lower = [](std::string text) {
        std::erase(text, '_');
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    if (name.empty()) return CharacterType::Default;
    std::string text(name);
    for (const std::string_view cut : {"Map", "Migrated", "Reward", "OnMap"}) {
        for (auto at = text.find(cut); at != std::string::npos; at = text.find(cut)) text.erase(at, cut.size());
    }
    // The position is found in text without underscores, so it must be counted back into the
    // original. For "Flash_Evil_Skin" it is 9; nine letters end at index 10, the next underscore
    // is skipped, and resize(11) leaves "Flash_Evil_", whose tail is trimmed below.
    if (const auto at = lower(text).find("skin"); at != std::string::npos) {
        // The lowered text has no underscores; find the same place in the original.
        std::size_t letters = 0, cut = 0;
        for (; cut < text.size() && letters < at; ++cut) {
            if (text[cut] != '_') ++letters;
        }
        while (cut < text.size() && text[cut] == '_') ++cut;
        text.resize(cut);
    }
    const auto trimmed = [](char c) { return c == ' ' || c == '_' || std::isdigit(static_cast<unsigned char>(c)); };
    while (!text.empty() && trimmed(text.front())) text.erase(text.begin());
    while (!text.empty() && trimmed(text.back())) text.pop_back();
    if (text.empty()) return CharacterType::Default;

    const std::string key = lower(text);
    CharacterType best = CharacterType::Default;
    std::size_t bestLength = 0;
    for (const CharacterType type : EnumValues<CharacterType>()) {
        const std::string member = lower(std::string(EnumName(type)));
        // An exact match wins at once, whatever partial match came earlier.
        if (member == key) return type;
        if (type == CharacterType::Default) continue;
        // Otherwise either name may contain the other, and the longest enum name wins; on equal
        // lengths the earlier one stays. Default is skipped above, so it cannot win by a partial
        // match.
        if ((key.find(member) != std::string::npos || member.find(key) != std::string::npos) &&
            member.size() > bestLength) {
            best = type;
            bestLength = member.size();
        }
    }
    return best;
}

int MaxHealthOfLevel() {
    const auto* row = Game().rawHealthData.Find(Profile().healthLevel);
    // Without a row the most is 20, or 40 while health is doubled.
    const int most = row ? row->healthPlus : PlayerHealth::HealthWithoutRow;
    return Profile().DoubleHealth ? 2 * most : most;
}

void PlayerHealth::SetInfo() {
    auto& profile = Profile();
    health = MaxHealthOfLevel();
    healthCur = health;
    // A positive saved value is used once and replaced by -1. With a most of 50 and 15 saved, this
    // call gives 15 of 50 and the next gives 50 of 50.
    if (profile.currentHealth > 0) healthCur = std::exchange(profile.currentHealth, -1);
    RefreshBar();
}

void PlayerHealth::UpdateMaxHealth(int value) {
    // Sets the current health as well, so raising the most also heals fully.
    health = healthCur = value;
    RefreshBar();
}

void PlayerHealth::SyncHealth(int saved) {
    healthCur = std::clamp(saved, 0, health);
    RefreshBar();
}

void PlayerHealth::ApplyDamage(int damage) {
    if (Player->isDie) return;
    // Negative damage counts as 0 and cannot heal; the result stops at 0, so 20 damage on 12
    // health leaves 0.
    healthCur = std::max(0, healthCur - std::max(0, damage));
    RefreshBar();
    Player->playerMove->PlayGetHitEffect();
    // Each hit ends on its own: a second one within the second does not put off the end of the first.
    recovery.After(KnockBackTime, [this] {
        // Drag is removed even from a dead or finished player, but control is left to
        // RespawnAtStart in those cases.
        Player->rb->drag = 0;
        if (Player->isDie || Player->isReachedFinish) return;
        Player->isCannotMove = false;
        Player->playerAnimator->SetIDle();
    });
    // Die comes after the knock-back has begun; the recovery above then sees isDie and does not
    // interrupt the death.
    if (healthCur <= 0) Player->Die();
    PlaySound(pz67_SoundType::GetHit);
}

void PlayerHealth::TakeDamageShowEffect(EffectType effect) {
    // A normal hit carries no status, and a dead player takes none.
    if (effect == EffectType::Normal || Player->isDie) return;
    Player->ApplyControlStatus(effect);
    Player->effectController->HandleEffectCombo(effect);
}

void PlayerHealth::RefreshBar() const {
    // The bar is skipped while there is no interface, so health can change without a HUD.
    if (const auto ui = UIManager::Instance(); ui && ui->ingamePanel) {
        ui->ingamePanel->UpdateHealthUI(static_cast<float>(healthCur), static_cast<float>(health));
    }
}

Ref<Player> PlayerOf(Collider& collider) {
    return Shared::RunnerOf<Player>(collider, Tags::Player);
}

bool IsPlayerSteppingOn(Collider& collider) {
    const auto player = PlayerOf(collider);
    return player && player->HasSettled();
}

}  // namespace Pavrel
