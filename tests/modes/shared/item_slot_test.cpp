#include "modes/shared/item_bar/item_slot.h"

#include <string_view>
#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/text/typesetting.h"
#include "tests/engine/interface_fixture.h"

namespace Shared {
namespace {

using ItemSlotTest = Engine::InterfaceTest;

// The item bar's captions read on the smallest screen that the game fits, spaced names and joined ones alike, and
// the bar keeps its size for them.
TEST_F(ItemSlotTest, CaptionsReadOnASmallScreenWithinTheSlot) {
    Screen::SetSize(1024, 768);
    Object& bar = AddItemBar(root);
    constexpr float EquipSize = 136;  // the equipment bar's slots, which have room for longer names
    const std::pair<std::string_view, float> cases[] = {{"Infinity Slap", SlotSize}, {"InfinitySlap", SlotSize},
                                                        {"Gravity Coil", SlotSize},  {"GravityCoil", SlotSize},
                                                        {"X2 Health", SlotSize},     {"Grappling hook", EquipSize},
                                                        {"Fusion Coil", EquipSize},  {"无尽拍打", EquipSize}};
    constexpr float SmallestEm = 10;  // pixels
    for (const auto& [name, size] : cases) {
        ItemSlot& slot = AddItemSlot(bar, "Slot", Colors::White, size);
        slot.Show({}, name);
        RunFrames();
        EXPECT_EQ(Rect::Of(slot.object()).size(), Vec2(size)) << name;
        auto letters = Engine::ToLetters(name, slot.title->style().weight);
        const float em = Engine::SetLetters(letters, slot.title->style(), slot.title->rect().size());
        EXPECT_GE(em * Engine::Canvas::PixelsPerUnit(), SmallestEm) << name;
        slot.object().DestroyNow();
    }
}

}  // namespace
}  // namespace Shared
