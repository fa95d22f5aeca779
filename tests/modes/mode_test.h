#pragma once

#include <functional>
#include <vector>

#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect.h"
#include "hub/content/managers.h"
#include "hub/mode_record.h"
#include "services/services.h"
#include "tests/support/engine_test.h"

namespace Common {

/// A mode's real scene over the services and the hub's managers, without start-up or loading.
class ModeTest : public EngineTest {
protected:
    void Open(const ModeRecord& mode) {
        Build([] {
            AddServices(Scenes::Current());
            AddHubManagers(Scenes::Current());
        });
        Build([&] { mode.scene.recipe(Scenes::Current()); });
        RunSeconds(0.5f);
    }

    /// False when the seconds ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds) {
        for (const double end = Time::Now() + seconds; !condition(); RunFrames()) {
            if (Time::Now() > end) return false;
        }
        return true;
    }

    /// Where the drawn parts of that object and those below it lie on the screen, in the main camera's pixels, as the
    /// HUD's areas are measured; empty when none stands in front of the camera.
    static Area SeenArea(const Object& thing) {
        const auto camera = Camera::Main();
        Area seen{Vec2(Infinity), Vec2(-Infinity)};
        if (!camera) return seen;
        const auto take = [&](const Object& each) {
            const auto drawn = each.Find<MeshRenderer>();
            if (!drawn || !drawn->IsActiveAndEnabled()) return;
            const Bounds box = drawn->bounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 at =
                    camera->WorldToScreenPoint({corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                                corner & 4 ? box.max.z : box.min.z});
                if (at.z <= 0) continue;
                seen.min = glm::min(seen.min, Vec2(at));
                seen.max = glm::max(seen.max, Vec2(at));
            }
        };
        const std::function<void(const Object&)> walk = [&](const Object& each) {
            take(each);
            for (const auto& child : each.children()) walk(*child);
        };
        walk(thing);
        return seen;
    }

    /// What of the HUD a thing in the world must not stand behind: its buttons, texts and images, and the stick's
    /// base; not a look area or a catcher that fills a large part of the screen.
    static std::vector<Area> HudAreas() {
        const Vec2 screen = Screen::Size();
        std::vector<Area> hud;
        for (const Area& area : Inspection::ButtonAndShownAreas()) {
            if (area.size().x * area.size().y <= 0.2f * screen.x * screen.y) hud.push_back(area);
        }
        for (const Joystick* stick : Roster<Joystick>::All()) {
            hud.push_back((stick->base ? *stick->base : Rect::Of(stick->object())).ScreenArea());
        }
        return hud;
    }
};

}  // namespace Common
