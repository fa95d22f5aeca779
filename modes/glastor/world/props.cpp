/*
 * Runs the loose and decorative pieces of the maps. The rack puts a ball into the player's
 * PlayerHold, and the basket opens for anything tagged as a ball. Planks and their stack refer to
 * each other: the stack creates and places them, and a plank that is picked up strikes itself off
 * the stack's list, which makes room for a refill. The texture and sound components stand alone.
 */
#include "modes/glastor/world/props.h"

#include "engine/async/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "hub/game_manager.h"
#include "modes/glastor/player/gadgets.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/player/player_animator.h"
#include "modes/glastor/world/obstacles.h"
#include "modes/shared/pool/template_pool.h"

namespace Glastor {

namespace {
constexpr float RackRefill = 3;     // seconds
constexpr float SpriteStep = 0.1f;  // seconds
constexpr int StackSize = 3;
}  // namespace

void ball::AddForce(Vec3 force) {
    if (rb) rb->AddForce(force * forecePower);
}

// Speed left from an earlier flight is cleared, so the throw depends on the force alone. The old
// timer is killed as well, since it would send a reused ball back to the pool in mid-flight.
void ball::Throw(Vec3 force) {
    if (rb) rb->SetVelocity({});
    AddForce(force);
    // A thrown ball that lands nowhere goes back to its pool.
    expiry.Kill();
    expiry = After(lifetime, [this] { Shared::ReturnToPool(object()); });
}

void giaBongRo::OnTriggerEnter(Collider& other) {
    const auto player = PlayerOf(other, true);
    if (!player || count <= 0) return;
    const auto hold = player->object().Find<PlayerHold>();
    if (!hold || hold->CheckHoldingObj(HoldObj::Ball)) return;
    hold->SetHoldObj(HoldObj::Ball);
    player->playerAnimator->OnBall(true);
    --count;
    ShowBalls();
    // An empty rack turns players away, so count reaches 0 once per filling and just one refill
    // timer runs.
    if (count == 0) {
        After(RackRefill, [this] {
            count = static_cast<int>(balls.size());
            ShowBalls();
        });
    }
}

void giaBongRo::ShowBalls() {
    for (int i = 0; i < std::ssize(balls); ++i) {
        // With five models and a count of 3, models 0 to 2 show and 3 and 4 are hidden.
        if (balls[i]) balls[i]->SetActive(i < count);
    }
}

void votBongRo::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Ball)) return;
    // The lift is added to each part's current place, so without this test every further ball
    // would raise the parts by another 4 metres.
    if (!isOpen) {
        for (const auto& part : opens) {
            if (part) LocalMoveTo(*part, part->localPosition() + Axis::Up * lift, 1.5f);
        }
    }
    if (eff) {
        // Switching it off and on again makes the effect start afresh for each ball, also after
        // the basket has opened.
        eff->SetActive(false);
        eff->SetActive(true);
    }
    isOpen = true;
}

void woodenPlate::SetInfo(woodenInstance& stack) {
    woodInstance = stack;
    isTrigger = false;
    object().SetActive(true);
}

void woodenPlate::OnTriggerEnter(Collider& other) {
    const auto player = PlayerOf(other, true);
    if (!player || isTrigger) return;
    const auto carry = player->object().Find<PlayerCarry>();
    // A plank touched while one is carried stays in the stack, free to be taken later.
    if (!carry || carry->isHoldWood) return;
    isTrigger = true;
    // Both the solid collider and the trigger go off before the plank is handed over, so that it
    // neither blocks its carrier nor fires again.
    if (MeshCollider) MeshCollider->SetEnabled(false);
    if (const auto trigger = object().Find<Collider>()) trigger->SetEnabled(false);
    carry->HoldWoodPlate(transform());
    if (woodInstance) woodInstance->Remove(*this);
}

void woodenInstance::OnStart() {
    Refill();
}

void woodenInstance::OnTriggerEnter(Collider& other) {
    if (PlayerOf(other, true) && std::ssize(woodenObjects) < StackSize) Refill();
}

// Tops the stack up, then lays all planks out again in list order. If the first of three is taken,
// the other two move to points 0 and 1 and a new one goes to point 2. Without a prefab the loop
// ends at once, where it would otherwise never finish.
void woodenInstance::Refill() {
    while (std::ssize(woodenObjects) < StackSize && woodenPrefab) {
        woodenPlate& plank = woodenPrefab.Instantiate({.parent = parant});
        plank.SetInfo(*this);
        woodenObjects.push_back(plank);
    }
    for (int i = 0; i < std::ssize(woodenObjects) && i < std::ssize(points); ++i) {
        if (woodenObjects[i] && points[i]) woodenObjects[i]->transform().SetPosition(points[i]->position());
    }
}

void woodenInstance::Remove(woodenPlate& plank) {
    std::erase_if(woodenObjects, [&](const Ref<woodenPlate>& held) { return held.Get() == &plank; });
}

void ScrollTexture::OnUpdate() {
    if (!rend) return;
    Material look = rend->material();
    // Worked out from the game time and not added up frame by frame: at 0.5 a second, the offset
    // after 10 s is 5.
    look.textureOffset = scrollSpeed * static_cast<float>(Time::Now());
    rend->SetMaterial(look);
}

void AimationSprite::OnStart() {
    Step();
}

// Books its own next call even when there is nothing to show, so textures or a renderer set later
// are picked up. Three textures run 0, 1, 2, 0.
void AimationSprite::Step() {
    if (_material && !_sprites.empty()) {
        _material->EditMaterial().texture = _sprites[current];
        current = (current + 1) % _sprites.size();
    }
    After(SpriteStep, [this] { Step(); });
}

void Glas_SoundTrigger::OnWake() {
    if (!_audioSource) _audioSource = object().FindInChildren<AudioSource>(Inactive::Include);
    if (!_audioSource) return;
    _audioSource->loop = true;
    _audioSource->Stop();
}

void Glas_SoundTrigger::OnTriggerEnter(Collider& other) {
    // The sound setting is read on entry only. With sound off _isPlaying stays false, so a later
    // entry can still start the loop.
    if (!other.HasTag("SoundZone") || _isPlaying || !_audioSource || !Hub().settingData.IsSoundOn) return;
    _audioSource->Play();
    _isPlaying = true;
}

void Glas_SoundTrigger::OnTriggerExit(Collider& other) {
    if (!other.HasTag("SoundZone") || !_audioSource) return;
    _audioSource->Stop();
    _isPlaying = false;
}

// Clears the flag along with the sound; left set, it would keep the loop silent at the next entry.
void Glas_SoundTrigger::OnDisable() {
    if (_audioSource) _audioSource->Stop();
    _isPlaying = false;
}

}  // namespace Glastor
