/*
 * Builds the ad-break pop-up: one window whose body holds two boards of the same size, the ladder
 * of bonuses with its countdown and the board of ten video steps. Only the ladder is active at
 * first. The builder creates the widgets and stores references to them in the panel. Award slots
 * start with an empty caption and with tick and arrow hidden, so whoever fills them works through
 * those references.
 */
#include "modes/lunvik/interface/panels/ad_break.h"

#include "art/ui/theme.h"
#include "engine/ui/layout.h"
#include "hub/content/parts.h"
#include "hub/kit/input_keyboard.h"
#include "modes/lunvik/interface/content/interface.h"
#include "modes/lunvik/world/layout.h"
#include "modes/shared/houses/tables.h"

namespace Lunvik {
namespace {

using namespace Art;

/// One award of the ladder or of the board: its icon and gold, a tick once taken and an arrow over the next one.
SlotBonusReward& AddBonusSlot(Object& row, std::string name, Vec2 size) {
    Object& cell = Theme::AddSurface(row, std::move(name), Place::Sized(size), Surface::Rounded, Hue::Sand).object();
    auto& slot = cell.Add<SlotBonusReward>();
    // The icon is a square that must fit both ways: 20 is kept free across and 70 down, the latter
    // for the award's strip. A 260 by 250 slot gives min(240, 180) = 180, and a 112 by 170 step
    // gives min(92, 100) = 92.
    const float side = std::min(size.x - 20, size.y - 70);
    slot.imgIcon = Theme::AddPicture(cell, "Icon", Place::Top({0, 10}, Vec2(side)), Icon("coin"));
    slot.txtAward = Theme::AddLabel(cell, "Award", Place::BottomStrip(50, {4, 8}), "", 38, Hue::Yellow);
    slot.check = Theme::AddPicture(cell, "Taken", Place::TopRight({-10, -10}, {56, 56}), Icon("check")).object();
    slot.arrow = Theme::AddPicture(cell, "Next", Place::Top({0, -52}, {56, 56}), Icon("down")).object();
    slot.check->SetActive(false);
    slot.arrow->SetActive(false);
    return slot;
}

}  // namespace

AdsBonusRewardPanel& AddAdBreak(Object& parent) {
    auto& panel = AddPopUp<AdsBonusRewardPanel>(parent, "AdBreak", Layout::Order::AdBreak);
    // Gives the panel a color for each button state; both gray states share one hue.
    panel.spriteCollection = {{ButtonSettingType::Gray, Hue::Gray},
                              {ButtonSettingType::Gray_two, Hue::Gray},
                              {ButtonSettingType::Green_two, Hue::Green},
                              {ButtonSettingType::Yellow, Hue::Yellow}};
    const auto window = Theme::AddWindow(panel.object(), "Break time!", {1500, 840}, Hue::Orange, Icon("gift"));
    window.close->object().SetActive(false);  // the break ends with its bonus
    Object& body = *window.body;

    Object& ladder = AddRect(body, "Ladder", Place::Fill());
    panel.boardGetReward = ladder;
    Object& wait = AddRect(ladder, "CoolDown", Place::TopStrip(150, {10, 0}));
    Theme::AddLabel(wait, "Caption", Place::Left({40, 0}, {700, 100}), "A short break in", 56, Colors::White,
                    Align::Left);
    panel.txtCount = Theme::AddLabel(wait, "Count", Place::Right({60, 0}, {200, 140}), "3", 120, Hue::Yellow);
    panel.coolDown = wait;
    // Takes the same strip as the countdown, so the two are kept as separate objects that can be
    // shown in turn.
    panel.takeReward =
        Theme::AddLabel(ladder, "TakeReward", Place::TopStrip(150, {10, 0}), "Thanks for waiting! Take your bonus:", 56)
            .object();
    // The top inset of 210 leaves 60 below the 150-high strip, room for the arrows that stand 52
    // above their slots. The bottom inset of 180 clears the buttons, which reach up to 150.
    Object& awards = AddRect(ladder, "Awards", Place::Fill({20, 210, 20, 180}));
    awards.Add<RowLayout>(40.0f);
    // The table decides how many slots the ladder has. Four take 4 * 260 + 3 * 40 = 1160 units;
    // six would take 1760, more than the 1500-wide window.
    const auto& bonuses = ::RawRewardInterData::Load().rawRewardInters;
    for (std::size_t i = 0; i < bonuses.size(); ++i)
        panel.listSlotBonus.emplace_back(AddBonusSlot(awards, fmt::format("Bonus{}", i), {260, 250}));
    const auto take = Theme::AddButton(ladder, "GetBonus", Place::Bottom({-280, 20}, {480, 130}), "Take bonus");
    panel.btnGetBonus = take.button;
    panel.imgButtonGetBonus = take.plate;
    BindKey(take.button->object(), Key::Enter);
    const auto free =
        Theme::AddButton(ladder, "RemoveAds", Place::Bottom({280, 20}, {480, 130}), "No more breaks", Hue::Yellow);
    panel.btnRemoveAds = free.button;
    panel.imgButtonRemoveAds = free.plate;

    Object& board = AddRect(body, "RemoveAdsBoard", Place::Fill());
    panel.boardRemoveAds = board;
    Theme::AddLabel(board, "Caption", Place::TopStrip(90, {10, 0}), "Ten videos end the breaks for good", 50);
    Object& steps = AddRect(board, "Steps", Place::Fill({10, 150, 10, 200}));
    steps.Add<RowLayout>(16.0f);
    // The caption's "Ten videos" and the counter's initial "10" repeat this number, so the three
    // change together.
    constexpr int BoardSlots = 10;
    for (int i = 0; i < BoardSlots; ++i) {
        // A line goes before each step but the first, which gives nine lines for ten steps:
        // listLines[i - 1] joins steps i - 1 and i. The row places its children in the order they
        // are added, so the line must be made before its step.
        if (i > 0) {
            panel.listLines.emplace_back(Theme::AddSurface(steps, fmt::format("Line{}", i), Place::Sized({14, 12}),
                                                           Surface::Rounded, Colors::White));
        }
        panel.listSlotRemoveAds.emplace_back(AddBonusSlot(steps, fmt::format("Step{}", i), {112, 170}));
    }
    Theme::AddLabel(board, "Left", Place::BottomLeft({40, 40}, {300, 110}), "Videos left:", 44, Colors::White,
                    Align::Left);
    panel.txtCountAds =
        Theme::AddLabel(board, "Count", Place::BottomLeft({330, 40}, {120, 110}), "10", 64, Hue::Yellow);
    const auto watch = Theme::AddVideoButton(board, "WatchVideo", Place::Bottom({100, 20}, {420, 130}), "Watch");
    panel.btnWatchVideo = watch.button;
    const auto back = Theme::AddButton(board, "Back", Place::BottomRight({40, 20}, {300, 130}), "Back", Hue::Blue);
    panel.btnClose = back.button;
    BindKey(back.button->object(), Key::Escape);  // back to the ladder; on the ladder itself the bonus must be taken
    // Both boards fill the same body, so one has to be off; the pop-up starts on the ladder.
    board.SetActive(false);
    return panel;
}

}  // namespace Lunvik
