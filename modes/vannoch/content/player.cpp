/*
 * Steers the player and assembles its object. On each update the move part turns the stick into a
 * horizontal velocity relative to the camera, leaving the vertical speed to gravity and Jump. The
 * parts reach each other through references that PlayerTemplate fills in, so they depend on its
 * wiring being complete.
 */
#include "art/layers.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "modes/vannoch/content/recipes.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/player/carry_controller.h"
#include "modes/vannoch/player/player_action.h"
#include "modes/vannoch/player/player_move.h"

namespace Vannoch {

void Player::SetInfo() {
    carryController->SetInfo();
    // Jump computes with the same 32, so the two must change together.
    Physics::SetGravity({0, -32, 0});
}

void Player::DieByTsunami() {
    // The load is dropped first, while the player still stands where the wave struck.
    carryController->DropAllCarrying();
    transform().SetPosition(Level().mapController->posSpawnPlayer->position());
}

void Vh_PlayerMove::Jump() {
    // A vertical speed under 0.6 counts as standing. The push is the square root of 192, about
    // 13.9, which under a gravity of 32 rises 3 units, enough to leave a pit 1.8 deep.
    if (std::abs(player->rb->velocity().y) < 0.6f) player->rb->AddVelocity(Axis::Up * std::sqrt(2 * 3 * 32.0f));
}

void Vh_PlayerMove::OnUpdate() {
    const Vec2 stick = Ui().joystick->axes();
    // Flattening removes the camera's tilt, and normalizing makes a slight push of the stick run
    // as fast as a full one.
    const Vec3 way = Normalized(Flat(Level().followPlayer->cam->TransformDirection({stick.x, 0, stick.y})));
    const float speed = _isSlowMode ? Game().rawSpeedData.Find(1)->TrueSpeed : Profile().TrueSpeed;
    // The old vertical speed is put back; otherwise each update would cancel falls and jumps.
    player->rb->SetVelocity(way * speed + Axis::Up * player->rb->velocity().y);
    player->animator->SetBool("IsMove", Length(way) > 0);
    if (Length(way) > 0) transform().SetRotation(LookRotation(way));
    if (Input::WentDown(Key::Space)) Jump();
}

Template<Player> PlayerTemplate(CharacterType skin) {
    return {"Player", [skin](Object& root) -> Player& {
                root.SetTag(Tags::Player).SetLayer(Art::Layers::Player);
                root.Add<CapsuleCollider>(0.45f, 1.9f, Axis::Up * 0.95f);
                auto& character = Art::AddCharacter(root, EnumName(skin), Art::Moves::Runner);
                auto& player = root.Add<Player>();
                player.rb = root.Add<Body>();
                player.rb->freezeRotation = true;
                player.animator = character.animator;
                player.pointLookAt = root.AddChild("LookAt", {0, 2.4f, 0});
                player.playerMove = root.Add<Vh_PlayerMove>();
                player.playerAction = root.Add<PlayerAction>();
                player.carryController = root.Add<PlayerCarryController>();
                player.playerMove->player = player.playerAction->player = player;
                player.carryController->carryParent = character.carryPoint;
                player.carryController->animator = character.animator;
                return player;
            }};
}

}  // namespace Vannoch
