#include <string>
#include <vector>

#include "art/characters/character.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/roster.h"
#include "engine/ui/inspection.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect.h"
#include "modes/glastor/camera/camera_controller.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/rivals/ai_player.h"
#include "modes/glastor/rivals/ally.h"
#include "modes/glastor/world/check_point.h"
#include "modes/shared/camera/orbit_camera.h"
#include "tests/modes/glastor/glastor_test.h"

namespace Glastor {
namespace {

// What the player sees of the chapter: nobody stands large across the player or the HUD, and a fall leaves the camera
// by the way.
class ViewsTest : public GlastorPlayerTest {
protected:
    /// Where the player's figure lies on the screen, feet to head and a little room each side.
    static Area PlayerArea(const Player& player) {
        const Transform& body = player.transform();
        Area seen{Vec2(Infinity), Vec2(-Infinity)};
        for (const Vec3& point : {body.position() - body.right() * 0.6f,
                                  body.position() + body.right() * 0.6f + Axis::Up * Art::Character::Height}) {
            const Vec3 on = Camera::Main()->WorldToScreenPoint(point);
            seen = {glm::min(seen.min, Vec2(on)), glm::max(seen.max, Vec2(on))};
        }
        return seen;
    }

    /// The HUD's buttons and the stick, which a finger must find uncovered.
    static std::vector<std::pair<std::string, Area>> Controls() {
        const Vec2 screen = Screen::Size();
        std::vector<std::pair<std::string, Area>> controls;
        for (const auto& button : Inspection::Buttons()) {
            const Vec2 size = button.area.size();
            if (!button.scrolledAway && size.x * size.y <= 0.2f * screen.x * screen.y)
                controls.emplace_back(button.button->object().name(), button.area);
        }
        for (const Joystick* stick : Roster<Joystick>::All()) {
            controls.emplace_back("stick", (stick->base ? *stick->base : Rect::Of(stick->object())).ScreenArea());
        }
        return controls;
    }

    /// What of the runners and allies stands over a control, or across the player from in front of it, just now.
    static std::vector<std::string> InTheWay(const Player& player) {
        const Vec3 eye = Camera::Main()->transform().position();
        const float playerDistance = Distance(eye, player.transform().position());
        const Area figure = PlayerArea(player);
        const auto controls = Controls();
        std::vector<Ref<Object>> others;
        for (const auto& bot : Scenes::FindAll<AIPlayer>()) others.push_back(bot->object());
        for (const auto& ally : Scenes::FindAll<AllyPlayer>()) others.push_back(ally->object());
        std::vector<std::string> found;
        for (const auto& other : others) {
            const Area seen = SeenArea(*other);
            if (seen.min.x > seen.max.x) continue;
            const std::string who =
                fmt::format("{} at {:.1f} {:.1f}", other->name(), other->position().x, other->position().z);
            for (const auto& [name, area] : controls) {
                if (seen.Overlaps(area)) found.push_back(who + " over " + name);
            }
            if (Distance(eye, other->position()) < playerDistance && seen.Overlaps(figure))
                found.push_back(who + " across the player");
        }
        return found;
    }
};

// At the start of Toy Town the rival runners wait to go and the allies stroll about: for the first seconds, while the
// player stands at the flag, none stands over a HUD button or the stick, or across the player, on any screen shape.
TEST_F(ViewsTest, AtTheStartTheRunnersAndAlliesKeepClearOfTheButtonsAndThePlayer) {
    constexpr float Watched = 6;  // seconds from the player's arrival
    const int wide = Screen::Width(), high = Screen::Height();
    GameController& level = Play(ChappterType::C1);
    bool first = true;
    for (const auto [width, height] : Screens) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::SetSize(width, height);
        if (!std::exchange(first, false)) {
            level.PlayChapter(ChappterType::C1, true);
            ASSERT_TRUE(RunUntil([&] { return level.IsPlaying(); }, 20));
        }
        std::vector<std::string> seen;
        for (int frame = 0; frame < Watched * 60; frame += 6) {
            RunFrames(6);
            for (const auto& each : InTheWay(*level.Player))
                seen.push_back(fmt::format("{:.1f} s: {}", frame / 60.0f, each));
        }
        EXPECT_TRUE(seen.empty()) << seen.size() << " times, first " << seen.front() << ", last " << seen.back();
    }
    Screen::SetSize(wide, high);
}

// Off the side of the Robot Yard's way above its ladder: the camera stays by the floor that the player walked off,
// and the player, out of sight under it, is back at the flag at once and whole rather than watched falling through
// the sky.
TEST_F(ViewsTest, AFallIsWatchedFromTheWayAndBringsThePlayerStraightBack) {
    GameController& level = Play(ChappterType::C5);
    Player& player = *level.Player;
    ASSERT_GE(level.checkPoints.size(), 2u);
    const Vec3 at = level.checkPoints[1]->transform().position();  // the flag above the ladder
    player.transform().SetPosition(at);
    RunSeconds(1);
    const float floor = at.y;  // the flag stands on the way
    ASSERT_LT(Distance(player.transform().position(), at), 0.5f) << "standing on the way above the ladder";

    // To the right, off the edge of the way.
    Input::Device::SetKey(Key::D, true);
    ASSERT_TRUE(RunUntil([&] { return player.transform().position().y < floor - 0.5f; }, 3)) << "off the edge";
    Input::Device::SetKey(Key::D, false);
    const Transform& rig = level.cameraController->rig->transform();
    float lowestRig = Infinity;
    bool back = false;
    for (int frame = 0; frame < 90 && !back; ++frame) {
        RunFrames(1);
        lowestRig = std::min(lowestRig, rig.position().y);
        back = Distance(player.transform().position(), at) < 0.5f && !player.isDie;
    }
    EXPECT_TRUE(back) << "within a second and a half of the step off the edge";
    EXPECT_GE(lowestRig, floor - 1e-3f) << "the camera stays by the way";
    EXPECT_EQ(player.PlayerHealth->healthCur, player.PlayerHealth->health);
}

}  // namespace
}  // namespace Glastor
