/*
 * Puts the equipped slap into a hand, times its swings and applies worn coils to the player's
 * movement. PlayerWeapon serves the player and bots alike: SetInfoWeapon returns the old weapon to
 * its pool, looks up the row of the new one and hangs the model on the skin's holder, and
 * `isPlayerWeapon` guards what touches the player's HUD, hook gun and animator. OnAttack then
 * opens the collider of a MeleeWeapon for a short window, in which OnTriggerEnter deals the
 * damage. Coils work apart from this, through the same equip profile.
 */
#include "modes/glastor/weapons/player_weapon.h"

#include "engine/physics/collider.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/hud/ingame_panel.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/player/player_animator.h"
#include "modes/glastor/player/player_move.h"
#include "modes/glastor/rivals/ai_player.h"
#include "modes/glastor/rivals/ally.h"
#include "modes/glastor/weapons/hook.h"

namespace Glastor {

namespace {
constexpr float NoRowCooldown = 0.5f;  // seconds
constexpr float SwingWindow = 0.2f;    // seconds in which a swing hits
}  // namespace

const RawSlapData* WeaponLogicHelper::GetData(SlapType type) {
    return Hub().rawSlapData.Find(type);
}

EffectType WeaponLogicHelper::GetEffect(SlapType type) {
    switch (type) {
        case SlapType::InfinitySlap: return EffectType::EnergyPull;
        case SlapType::CosmicSlap: return EffectType::BlackHolePull;
        default: return EffectType::Normal;
    }
}

void MeleeWeapon::OnWake() {
    if (col) col->SetEnabled(false);
}

void MeleeWeapon::Setup(const RawSlapData& row) {
    // Keeps a pointer to the row, not a copy, so the table must outlive the weapon's use of it.
    data = &row;
    effectType = WeaponLogicHelper::GetEffect(row.SlapType);
    if (col) col->SetEnabled(false);
}

void MeleeWeapon::SetActiveDamage(bool active, float duration) {
    // Cancels the closing left from an earlier swing. Without this, a swing at 0 s and another at
    // 0.1 s would both end at 0.2 s, and the second would lose half of its window.
    close.Kill();
    if (!col) return;
    if (!active) return col->SetEnabled(false);
    // Emptied for each swing, so that a body hit by the last one can be hit again.
    hitTargets.clear();
    col->SetEnabled(true);
    close = After(duration, [this] { col->SetEnabled(false); });
}

void MeleeWeapon::OnTriggerEnter(Collider& other) {
    if (!col || !col->enabled()) return;
    Object& hit = other.object();
    // The layers do not keep a slap off the body that swings it: that is checked here.
    if (holder && hit.IsWithin(*holder)) return;
    // Compares the object that owns the character, not the collider, so a body with several
    // colliders takes one hit per swing.
    const auto already = [&](const Object& body) {
        return std::ranges::any_of(hitTargets, [&](const Ref<Object>& seen) { return seen.Get() == &body; });
    };
    if (other.HasTag(Tags::Bot) || other.HasTag(Tags::EnemyBot) || other.HasTag(Tags::Ally)) {
        // The ally is looked for first, and finding one ends the search, even when this swing has
        // already hit it.
        if (const auto ally = hit.FindInParents<AllyPlayer>()) {
            if (already(ally->object())) return;
            hitTargets.push_back(ally->object());
            return ally->TakeDamage(effectType);
        }
        const auto bot = hit.FindInParents<AIPlayer>();
        if (!bot || already(bot->object())) return;
        hitTargets.push_back(bot->object());
        bot->TakeDamage(effectType);
    } else if (other.HasTag(Tags::Player)) {
        const auto player = Level().Player;
        if (!player || already(player->object())) return;
        hitTargets.push_back(player->object());
        player->TakeDamage(effectType);
    }
}

void PlayerWeapon::OnEnable() {
    if (isPlayerWeapon) Listen<EquipChangeWeaponEvent>(this, [this] { LoadCurrentWeapon(); });
}

void PlayerWeapon::OnStart() {
    if (isPlayerWeapon) LoadCurrentWeapon();
}

void PlayerWeapon::LoadCurrentWeapon() {
    SetInfoWeapon(EquipProfile().GetCurrentSlapID());
}

void PlayerWeapon::ClearCurrentWeapon() {
    if (currentWeaponGo) {
        // `currentType` still names the old weapon here and chooses the pool it goes back to, so
        // it is reset only at the end.
        if (currentType == SlapType::Hook) {
            Game().Pooling.DestroyHookGun(currentWeaponGo);
            if (isPlayerWeapon && Level().Player) Level().Player->hookgun = {};
        } else {
            Game().Pooling.DestroyMeleeWeapon(currentType, currentWeaponGo);
        }
    }
    currentWeaponGo = {};
    currentData = nullptr;
    currentMeleeScript = {};
    currentType = SlapType::None;
}

void PlayerWeapon::SetInfoWeapon(SlapType id) {
    ClearCurrentWeapon();
    currentData = WeaponLogicHelper::GetData(id);
    // The old weapon is already gone by now, so an id without a row leaves the hand empty. The
    // same holds for a missing skin below.
    if (!currentData) return;
    Ref<Glas_PlayerSkin> skin;
    if (isPlayerWeapon) {
        if (const auto player = Level().Player) skin = player->currentSkinInstance;
    } else if (skinHandler) {
        skin = skinHandler->currentSkinInstance;
    }
    if (!skin) return;
    Transform& holderTransform = skin->GetWeaponHolder(id);
    currentModelHolder = holderTransform;
    // Only a holder of its own is emptied: the skin itself never is.
    if (&holderTransform != &skin->transform()) {
        // Has to run before the new weapon is created under this holder, or it would be hidden
        // with the rest.
        for (const auto& child : static_cast<Object&>(holderTransform).children()) child->SetActive(false);
    }
    if (isPlayerWeapon) {
        if (const auto ui = UIManager::Instance(); ui && ui->InGamePanel) ui->InGamePanel->UpdateAttackButtons(id);
    }
    currentType = id;
    if (id == SlapType::Hook) {
        // Only the player's hand takes a working hook gun; a bot's hook replaces nothing of the player's.
        if (!isPlayerWeapon) return;
        currentWeaponGo = Game().Pooling.InstantiateHookGun(currentModelHolder);
        if (const auto player = Level().Player; player && currentWeaponGo)
            player->hookgun = currentWeaponGo->Find<Glas_grablingHook>();
    } else if (const auto melee = Game().Pooling.InstantiateMeleeWeapon(id, currentModelHolder)) {
        currentMeleeScript = melee;
        // The holder is what the trigger check uses to keep a swing off its own body.
        melee->holder = object();
        melee->Setup(*currentData);
        currentWeaponGo = melee->object();
    }
    if (currentWeaponGo) {
        // The weapon takes its place from the holder alone, so any offset, turn or scale of its
        // own is reset.
        currentWeaponGo->SetLocalPosition({});
        currentWeaponGo->SetLocalRotation({});
        currentWeaponGo->SetLocalScale(1);
    }
}

// Does not test the cooldown itself: a caller that wants it kept asks IsAttackReady first. The
// cooldown starts even without a melee weapon, as with the hook, where nothing swings.
void PlayerWeapon::OnAttack() {
    nextAttackTime = Time::Now() + GetCooldownDuration();
    if (!currentMeleeScript) return;
    if (isPlayerWeapon) {
        if (const auto player = Level().Player) player->playerAnimator->OnAttackMelee();
    }
    currentMeleeScript->SetActiveDamage(true, SwingWindow);
}

bool PlayerWeapon::IsAttackReady() const {
    return Time::Now() >= nextAttackTime;
}

float PlayerWeapon::GetCooldownDuration() const {
    // The row's own cooldown, or half a second when no row is loaded.
    return currentData ? static_cast<float>(currentData->CoolDown) : NoRowCooldown;
}

void glas_CoilController::Init(Glastor::Player& owner) {
    player = owner;
    RefreshCoilModels();
    ApplyCoilBuffs();
}

void glas_CoilController::RefreshCoilModels() {
    const auto& worn = EquipProfile().equippedCoils;
    // Only drops the entries of coils that are no longer worn; it adds none for new ones.
    std::erase_if(spawnedCoilModels,
                  [&worn](const auto& entry) { return std::ranges::find(worn, entry.first) == worn.end(); });
}

void glas_CoilController::Debug_AddCoil(CoilType coil) {
    if (!player) return;
    auto& worn = EquipProfile().equippedCoils;
    // A coil is listed once, since ApplyCoilBuffs would count a second entry as another bonus.
    if (std::ranges::find(worn, coil) == worn.end()) worn.push_back(coil);
    Log::Info("<color=cyan>Added Coil: {}</color>", coil);
    ApplyCoilBuffs();
}

void glas_CoilController::Debug_ClearCoils() {
    if (!player) return;
    EquipProfile().equippedCoils.clear();
    Log::Info("<color=red>Cleared All Coils</color>");
    ApplyCoilBuffs();
}

// Works out speed and jump from the configured base each time, not from the current values, so
// calling it again does not stack the buffs.
void glas_CoilController::ApplyCoilBuffs() {
    if (!player || !player->playerMove->playerConfig) {
        Log::Warning("ApplyCoilBuffs: Player is NULL!");
        return;
    }
    const PlayerConfig& config = *player->playerMove->playerConfig;
    // Bonuses add up rather than multiply: a speed coil with a fusion coil gives 1 + 1.5 + 0.5 = 3
    // times the speed and 1 + 0.8 = 1.8 times the jump.
    float speedFactor = 1, jumpFactor = 1;
    const auto& worn = EquipProfile().equippedCoils;
    Log::Info("Đang kiểm tra Buff. Số lượng Coil đang đeo: {}", worn.size());
    for (const CoilType coil : worn) {
        Log::Info("Phát hiện Coil đang đeo: {}", coil);
        switch (coil) {
            case CoilType::SpeedCoil: speedFactor += 1.5f; break;
            case CoilType::GravityCoil: jumpFactor += 1.5f; break;
            case CoilType::FusionCoil:
                speedFactor += 0.5f;
                jumpFactor += 0.8f;
                break;
            default: break;
        }
    }
    const CharacterType skin = SkinProfile().GetChoosedSkin();
    const bool flash = skin == CharacterType::Flash_Valentine || skin == CharacterType::Flash_Cosmic ||
                       skin == CharacterType::Flash_Evil;
    // Raises a value below the base to the base and cuts others at the cap: with base 10 and cap
    // 25, 8 gives 10 and 30 gives 25.
    const auto capped = [](float value, float base, float cap) { return value < base ? base : std::min(value, cap); };
    const float speed =
        capped(config.speed * speedFactor + (flash ? flashSkinSpeedBonus : 0), config.speed, PlayerConfig::TopSpeed);
    const float jump = capped(config.jumpForce * jumpFactor, config.jumpForce, PlayerConfig::TopJumpForce);
    Log::Info("Chỉ số mới -> Speed: {} (Gốc: {}), Jump: {} (Gốc: {})", speed, config.speed, jump, config.jumpForce);
    // `capped` returns the base unchecked when the value falls below it, so this second limit
    // holds even for a base above the cap.
    player->playerMove->UpdateTemporaryStats(std::min(speed, PlayerConfig::TopSpeed),
                                             std::min(jump, PlayerConfig::TopJumpForce));
    RefreshCoilModels();
}

}  // namespace Glastor
