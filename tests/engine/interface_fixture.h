#pragma once

#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui.h"
#include "tests/support/engine_test.h"

namespace Engine {

/// A canvas on a screen where a unit is a pixel.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() {
        Screen::SetSize(1920, 1080);
        root.Add<Canvas>();
    }

    /// A button that counts its clicks in `clicks`, under its name.
    Button& AddButton(Object& parent, const std::string& name, const Place& place) {
        auto& button = AddWidget<Button>(parent, name, place);
        button.onClick.Add(&owner, [this, name] { ++clicks[name]; });
        return button;
    }

    void Tap(Vec2 pixel) {
        Input::Device::FingerDown(0, pixel);
        Input::Device::FingerUp(0, pixel);
        RunFrames(2);
    }

    /// Puts a finger down and moves it, a step each frame; it stays down.
    void Drag(Vec2 from, Vec2 step, int frames, int finger = 0) {
        Input::Device::FingerDown(finger, from);
        RunFrames();
        for (int i = 0; i < frames; ++i) {
            Input::Device::FingerMove(finger, from += step);
            RunFrames();
        }
    }

    static DrawList Drawn() {
        DrawList list;
        DrawHooks::Overlay()(list);
        return list;
    }

    static Area DrawnBounds() {
        Area bounds{Vec2(Infinity), Vec2(-Infinity)};
        for (const auto& vertex : Drawn().vertices) {
            bounds = {glm::min(bounds.min, Vec2(vertex.position)), glm::max(bounds.max, Vec2(vertex.position))};
        }
        return bounds;
    }

    static ::testing::AssertionResult Covers(const Area& actual, const Area& expected, float tolerance = 0.01f) {
        const auto corner = IsNear({actual.min, 0}, {expected.min, 0}, tolerance);
        return corner ? IsNear({actual.max, 0}, {expected.max, 0}, tolerance) : corner;
    }

    Object& root = NewObject("Canvas");
    std::map<std::string, int> clicks;
};

}  // namespace Engine
