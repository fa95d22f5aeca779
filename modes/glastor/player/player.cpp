/*
 * Carries the player through its life: dressing, being hit, dying and coming back. A hit through
 * Player::TakeDamage takes control away for a time and costs no health, while
 * PlayerHealth::TakeDamage lowers the points and calls Die at zero. Die starts a delayed call to
 * the level's Revive, and Player::Revive rebuilds the state through SetInfo. The flags isDie and
 * isCannotMove tie these paths together, and PlayerMove reads them too. The skin code at the end
 * picks a figure from a name, finds its weapon holders and hands its animator to PlayerAnimator.
 */
#include "modes/glastor/player/player.h"

#include "art/layers.h"
#include "engine/async/tweens.h"
#include "engine/physics/body.h"
#include "engine/render/particle_system.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "hub/tracking_names.h"
#include "modes/glastor/camera/camera_controller.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/hud/ingame_panel.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/player/gadgets.h"
#include "modes/glastor/player/player_animator.h"
#include "modes/glastor/player/player_move.h"
#include "modes/glastor/weapons/hook.h"
#include "modes/glastor/weapons/player_weapon.h"
#include "services/services.h"

namespace Glastor {

namespace {

/// The player's figure is on the player's layer, so that the view from its eyes leaves it out.
void SetLayerTree(Object& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.children()) SetLayerTree(*child, layer);
}

constexpr float ReviveDelay = 3;      // seconds from a death to the checkpoint
constexpr float RespawnGlowTime = 5;  // seconds
}  // namespace

// The order matters. The skin comes first, so that SetIdle reaches the new figure's animator.
// PlayerMove::SetInfo picks the chapter's config before PlayerCar::SetInfo clears the extra speed
// in it. That same call resets speed and jump force to the chapter's values, so the coil buffs go
// on last or they would be overwritten.
void Player::SetInfo() {
    LoadCurrentSkin();
    isDie = isCannotMove = isJumping = isWind = false;
    jumpCount = 0;
    rb->useGravity = true;
    playerAnimator->SetIdle();
    playerMove->SetInfo();
    coilController->Init(*this);
    PlayerHealth->SetInfo();
    PlayerCar->SetInfo();
    LoadCurrentWeapon();
    if (const auto camera = Level().cameraController) camera->SetTarget(pointLookAt, transform().forward());
    coilController->ApplyCoilBuffs();
}

void Player::LoadCurrentWeapon() {
    PlayerWeapon->SetInfoWeapon(EquipProfile().GetCurrentSlapID());
}

void Player::TakeDamage(EffectType effect) {
    if (isDie) return;
    const Vec3 at = transform().position() + Axis::Up;
    Pooling& pool = Game().Pooling;
    switch (effect) {
        case EffectType::FreezeHit:
        case EffectType::RootHit:
        case EffectType::EnergyPull:
            // The follow-up effect is the enumerator right after the hit's own, so FreezeHit,
            // RootHit and EnergyPull must each stay directly before their second effect in
            // EffectType.
            pool.SpawnEffectSequence(effect, static_cast<EffectType>(static_cast<int>(effect) + 1), at, 0.1f, object());
            break;
        case EffectType::BlackHolePull:
            pool.SpawnEffectSequence(effect, EffectType::BlackHoleExplosive, at, 4, object());
            break;
        default: pool.InstantiateEffect(effect, at, transform()); break;
    }
    ApplyControlStatus(effect);
}

void Player::ApplyControlStatus(EffectType effect) {
    isCannotMove = true;
    playerAnimator->SetIdle();
    float lock = 0.5f;
    switch (effect) {
        case EffectType::FreezeHit:
        case EffectType::RootHit:
            if (playerAnimator->animator) playerAnimator->animator->SetSpeed(0);
            animationFrozen = true;
            lock = 2;
            break;
        case EffectType::EnergyPull:
        case EffectType::BlackHolePull:
            ApplyPhysicsPull();
            lock = 3;
            break;
        default: break;
    }
    // One lock at a time, and the newest hit sets its length: a freeze at 0 s would end at 2 s,
    // but an ordinary hit at 1 s makes both end at 1.5 s.
    controlLock.Kill();
    // A later hit cuts the lock short, so the frozen figure is remembered apart from the lock that froze it.
    controlLock = After(lock, [this] {
        // A lock can run out between a death and the revival; it must not give control back to a
        // dead player.
        if (isDie) return;
        isCannotMove = false;
        if (animationFrozen && playerAnimator->animator) playerAnimator->animator->SetSpeed(1);
        animationFrozen = false;
    });
}

void Player::ApplyPhysicsPull() {
    rb->SetKinematic(false);
    rb->useGravity = false;
    const Vec3 spot = transform().position();
    // The tween's goal is the spot where the body already is, so for half a second without gravity
    // it is held in place. Then gravity returns with a push in a random direction.
    MoveTo(transform(), spot, 0.5f).SetEase(Ease::OutQuad).OnComplete(this, [this] {
        rb->useGravity = true;
        const Vec3 away = Random().OnUnitSphere();
        // Multiplying by the mass makes the change of speed the same for any body: 2 upward and at
        // most 2 sideways.
        rb->AddImpulse(Vec3{2 * away.x, 2, 2 * away.z} * rb->mass);
    });
    // Stands the figure up again, keeping just its heading, half a second before the 3 s lock of a
    // pull gives control back.
    After(2.5f, [this] {
        rb->SetKinematic(false);
        transform().SetRotation(Yaw(transform().yaw()));
    });
}

void Player::LoadCurrentSkin() {
    ChangeSkin(SkinProfile().GetChoosedSkin());
}

void Player::ChangeSkin(CharacterType skinType) {
    if (currentSkinInstance) {
        // The pool takes a skin back under its type, so currentSkinType must still be the old one
        // here. It changes together with currentSkinInstance, after a new skin has been found.
        Game().Pooling.DestroySkin(currentSkinType, currentSkinInstance->object());
        currentSkinInstance = {};
    }
    const auto skin = Game().Pooling.InstantiateSkin(skinType);
    if (!skin) {
        Log::Error("[Player] Không tìm thấy Skin {}!", skinType);
        return;
    }
    currentSkinInstance = skin;
    currentSkinType = skinType;
    skin->object().SetParent(skinContainer, Keep::LocalPose);
    skin->transform().SetLocalPosition({});
    skin->transform().SetLocalRotation({});
    skin->transform().SetLocalScale(1);
    SetLayerTree(skin->object(), Art::Layers::Player);
    if (skin->skinAnimator) playerAnimator->Init(skin->skinAnimator);
}

void Player::Die() {
    // Several hits may arrive in one moment; the first alone starts the revival, the sound and the
    // tracking event.
    if (isDie) return;
    isDie = isCannotMove = true;
    // The body stays under physics: one that dies in mid-air falls and lands.
    // The controller outlives any death; the call goes with it, not with a map.
    reviveCall.Kill();
    reviveCall = Level().After(ReviveDelay, [] { Level().Revive(); });
    playerAnimator->Die();
    AudioManager::Instance()->PlayCommon(CommonSoundType::Die);
    const ChappterType chapter = Level().ChapterPlay;
    TrackingManager::TrackEvent(TrackingEvent::DIE, TrackingParamater::POINT,
                                std::to_string(Profile().GetCheckPoint(chapter)), TrackingParamater::TYPE,
                                std::string(EnumName(chapter)));
}

void Player::Revive() {
    // A revival that comes by another way before the delay is over would otherwise be followed by
    // a second one.
    reviveCall.Kill();
    skinContainer->SetLocalPosition({});
    skinContainer->SetLocalRotation({});
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
    SetInfo();
    isCannotMove = isDie = false;
    if (effRespawn) {
        effRespawn->object().SetActive(true);
        effRespawn->Play();
        // The glow outlasts the revive delay, so an old timer may still be running: revived at 0
        // s, dead at 1 s and revived at 4 s, the player would lose the second glow at 5 s, after
        // one second.
        respawnEffectEnd.Kill();
        respawnEffectEnd = After(RespawnGlowTime, [this] { effRespawn->object().SetActive(false); });
    }
}

void Player::ReleaseFromRides() {
    if (seat.rider()) seat.Release({}, transform().position());
    playerMove->ReleaseHold();
    if (PlayerCarry && PlayerCarry->isHoldWood) PlayerCarry->DropWood();
    if (playerHook) playerHook->Cancel();
    // The killed lock never runs its callback, so the lines below do that work themselves:
    // animator speed back to 1, the frozen mark off and control returned.
    controlLock.Kill();
    if (playerAnimator->animator) playerAnimator->animator->SetSpeed(1);
    animationFrozen = false;
    isCannotMove = isWind = isHook = IsExternallyControlled = false;
    rb->useGravity = true;
    // Keeps the heading and drops the pitch and roll that a ride or a pull has left.
    transform().SetRotation(Yaw(transform().yaw()));
}

void PlayerHealth::SetInfo() {
    healthCur = health;
    if (const auto ui = UIManager::Instance(); ui && ui->InGamePanel)
        ui->InGamePanel->UpdateHealthUI(static_cast<float>(health), static_cast<float>(health));
}

void PlayerHealth::TakeDamage(int damage) {
    if (Player->isDie) return;
    // Stops at zero: 5 points less a hit of 8 leaves 0, so the health bar gets no negative value.
    healthCur = std::max(0, healthCur - damage);
    if (const auto ui = UIManager::Instance(); ui && ui->InGamePanel) {
        ui->InGamePanel->UpdateHealthUI(static_cast<float>(healthCur), static_cast<float>(health));
        ui->InGamePanel->PlayTakeDamageEffect();
    }
    // Comes after the HUD update, so the bar already shows zero when the death begins.
    if (healthCur <= 0) Player->Die();
}

CharacterType Glas_PlayerSkin::ParseCharacterTypeFromName(std::string name) {
    if (name.empty()) return CharacterType::Default;
    const auto lower = [](std::string text) {
        for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        return text;
    };
    const auto bare = [&lower](std::string text) {
        text = lower(std::move(text));
        std::erase(text, '_');
        return text;
    };
    // Strips these words wherever they stand, with case respected and in this order. "KittyOnMap"
    // loses "Map" and goes on as "KittyOn", which the looser search below can still match to a
    // type called Kitty.
    for (const std::string_view word : {"Map", "Migrated", "Reward", "OnMap"}) {
        for (std::size_t at = 0; (at = name.find(word, at)) != std::string::npos;) name.erase(at, word.size());
    }
    // Cuts from "skin" onward in any case, then trims the ends: "Kitty_Skin_02" becomes "Kitty_"
    // and then "Kitty".
    if (const auto skin = lower(name).find("skin"); skin != std::string::npos) name.resize(skin);
    constexpr const char* Padding = " _0123456789";
    name.erase(0, name.find_first_not_of(Padding));
    name.erase(name.find_last_not_of(Padding) + 1);
    for (const CharacterType type : EnumValues<CharacterType>()) {
        // An exact name, case aside, wins before the looser search can prefer a longer one.
        if (lower(std::string(EnumName(type))) == lower(name)) return type;
    }
    const std::string key = bare(name);
    CharacterType best = CharacterType::Default;
    std::size_t bestLength = 0;
    for (const CharacterType type : EnumValues<CharacterType>()) {
        if (type == CharacterType::Default) continue;
        const std::string candidate = bare(std::string(EnumName(type)));
        // Either text may contain the other, with case and underscores ignored. The longest type
        // name that matches wins, so the most specific of several overlapping names is taken; on
        // equal length the earlier enumerator stays.
        const bool matches = candidate.find(key) != std::string::npos || key.find(candidate) != std::string::npos;
        if (matches && candidate.size() > bestLength) {
            best = type;
            bestLength = candidate.size();
        }
    }
    return best;
}

Transform& Glas_PlayerSkin::GetWeaponHolder(SlapType weaponID) {
    Ref<Transform> holder;
    switch (weaponID) {
        case SlapType::InfinitySlap: holder = InfinitySlapHolder; break;
        case SlapType::CosmicSlap: holder = CosmicSlapHolder; break;
        case SlapType::Hook: holder = HookHolder; break;
        // Kinds without a holder of their own share the normal one.
        default: holder = NormalSlapHolder; break;
    }
    return holder ? *holder : transform();
}

// Runs at each change of skin. An empty animator is stored as well, which turns the later Trigger
// and Set calls into no-ops. The figure is made active and enabled before the rebind, and the step
// of zero length passes no time.
void PlayerAnimator::Init(Ref<Animator> skinAnimator) {
    animator = skinAnimator;
    if (!animator) return;
    animator->object().SetActive(true);
    animator->SetEnabled(true);
    animator->Rebind();
    animator->Advance(0);
}

}  // namespace Glastor
