#include "modes/pavrel/hud/item_bar.h"

#include "art/ui/hues.h"
#include "art/ui/sprites.h"
#include "hub/analytics.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/hud/ui_manager.h"
#include "modes/pavrel/player/player.h"
#include "modes/pavrel/player/player_move.h"
#include "services/services.h"

namespace Pavrel {
namespace {

void TrackItem(std::string_view event, const std::string& type) {
    TrackingManager::TrackEvent(event, TrackingParamater::MODE, EnumName(MiniGameID::Pavrel), TrackingParamater::TYPE,
                                type);
}

void ApplyEquipment() {
    if (const auto player = Level().player) player->coilController->ApplyCoilBuffs();
    Raise(EquipChangeWeaponEvent{});
    EquipProfile().Save();
    Hud().RefreshItemBar();
}

/// Rows whose buy type is past the three that the game knows are held from the start.
bool IsGranted(const SharedItem& item) {
    return static_cast<int>(item.buyType()) > static_cast<int>(BuyType::Cash);
}

}  // namespace

void ItemBar::OnEnable() {
    Listen<FinishWatchingAd>(this, &ItemBar::SetInfo);
}

std::optional<SharedItem> ItemBar::item() const {
    if (role == ItemRole::Coil) return SharedItem(coilType);
    if (role == ItemRole::Slap) return SharedItem(slapType);
    return std::nullopt;
}

IapType ItemBar::booster() const {
    switch (role) {
        case ItemRole::X2Cash: return IapType::DoubleCash;
        case ItemRole::X2Health: return IapType::DoubleHealth;
        case ItemRole::X2Speed: return IapType::DoubleSpeed;
        default: return IapType::None;
    }
}

bool* ItemBar::boosterFlag() const {
    switch (role) {
        case ItemRole::X2Cash: return &Profile().DoubleCash;
        case ItemRole::X2Health: return &Profile().DoubleHealth;
        case ItemRole::X2Speed: return &Profile().DoubleSpeed;
        default: return nullptr;
    }
}

bool ItemBar::IsOwned() const {
    if (const bool* flag = boosterFlag()) return *flag;
    if (const auto shared = item()) return shared->IsUnlocked() || IsGranted(*shared);
    return role == ItemRole::DeselectSlap;
}

std::optional<ItemBar::VideoProgress> ItemBar::videos() const {
    if (const auto shared = item(); shared && shared->buyType() == BuyType::Video) {
        return VideoProgress{shared->videosWatched(), shared->videosNeeded()};
    }
    if (const auto* row = Game().rawIAPShopData.Find(booster()); row && row->BuyType == BuyType::Video) {
        return VideoProgress{Profile().GetBoosterVideoWatchedCount(booster()), row->VidCount};
    }
    return std::nullopt;
}

void ItemBar::SetInfo() {
    const auto icon = [](const char* name) { return Art::Icon(name); };
    switch (role) {
        case ItemRole::X2Cash: slot->Show(icon("cash"), "X2 Cash"); break;
        case ItemRole::X2Health: slot->Show(icon("heart"), "X2 Health"); break;
        case ItemRole::X2Speed: slot->Show(icon("speed"), "X2 Speed"); break;
        case ItemRole::DeselectSlap: slot->Show(icon("close"), ""); break;
        default: slot->Show(item() ? item()->icon() : Sprite{}, "");
    }
    if (const bool* flag = boosterFlag()) {
        slot->ShowActive(*flag);
    } else if (role == ItemRole::DeselectSlap) {
        slot->ShowActive(false);
    } else {
        slot->ShowActive(item()->IsEquipped());
    }
    const auto progress = videos();
    if (!progress || IsOwned()) return slot->HideVideos();
    slot->ShowVideos(progress->watched, progress->needed);
}

void ItemBar::OnClick() {
    if (_isPurchasing) return;
    if (IsOwned()) {
        ExecuteEquipLogic();
    } else if (role == ItemRole::Slap && slapType == SlapType::NormalSlap) {
        UnlockAndEquip();
    } else if (const auto progress = videos()) {
        if (const auto shared = item()) {
            PlayVideo((role == ItemRole::Coil ? "coil_" : "slap_") + shared->name(), {this, &ItemBar::OnItemVideo});
        } else {
            PlayVideo(fmt::format("booster_{}", booster()), {this, &ItemBar::OnBoosterVideo});
        }
    }
    if (const auto audio = AudioManager::Instance()) audio->PlayCommon(CommonSoundType::ButtonClick);
}

void ItemBar::PlayVideo(const std::string& placement, Callback<> onReward) {
    const auto ads = AdManager::Instance();
    if (!ads) return;
    _isPurchasing = true;
    ads->ShowRewardedVideo({this,
                            [this, onReward] {
                                _isPurchasing = false;
                                onReward();
                            }},
                           {this, [this] { _isPurchasing = false; }}, placement);
}

void ItemBar::ExecuteEquipLogic() {
    if (booster() != IapType::None) return;  // a boost, once held, stays on
    auto& equip = EquipProfile();
    if (role == ItemRole::DeselectSlap) equip.slapEquip = SlapType::None;
    if (role == ItemRole::Slap) equip.slapEquip = equip.slapEquip == slapType ? SlapType::None : slapType;
    if (role == ItemRole::Coil && std::erase(equip.equippedCoils, coilType) == 0) {
        equip.equippedCoils.push_back(coilType);
    }
    ApplyEquipment();
}

void ItemBar::UnlockAndEquip() {
    item()->Unlock();
    auto& equip = EquipProfile();
    if (role == ItemRole::Slap) equip.slapEquip = slapType;
    if (role == ItemRole::Coil && std::ranges::count(equip.equippedCoils, coilType) == 0) {
        equip.equippedCoils.push_back(coilType);
    }
    ApplyEquipment();
}

void ItemBar::OnItemVideo() {
    const SharedItem shared = *item();
    const FinishWatchingAd progress{shared.rewardType(), shared.row(), shared.icon(), shared.CountVideo(),
                                    shared.videosNeeded()};
    TrackItem(TrackingEvent::WATCH_VIDEO, shared.name());
    Raise(progress);
    if (progress.Watched >= progress.Total) {
        UnlockAndEquip();
        Raise(progress);
        if (role == ItemRole::Coil)
            TrackingManager::TrackEvent("unlock_coil_video", "result", "success_" + shared.name());
        TrackItem(TrackingEvent::UNLOCK, shared.name());
    }
    Hud().RefreshItemBar();
}

void ItemBar::OnBoosterVideo() {
    auto& profile = Profile();
    profile.IncrementBoosterVideoWatchedCount(booster());
    const auto progress = videos();
    if (progress && progress->watched >= progress->needed) {
        *boosterFlag() = true;
        if (const auto player = Level().player) {
            if (role == ItemRole::X2Speed) player->coilController->ApplyCoilBuffs();
            if (role == ItemRole::X2Health) player->playerHealth->SetInfo();
        }
        constexpr std::array Names{"doubleCash", "doubleHealth", "doubleSpeed"};
        TrackItem(TrackingEvent::UNLOCK, Names.at(static_cast<int>(role)));
        profile.Save();
    }
    Hud().RefreshItemBar();
}

std::vector<Ref<ItemBar>> AddItemBars(Object& hud) {
    using Role = ItemBar::ItemRole;
    using enum SlapType;

    Object& row = Shared::AddItemBar(hud);
    const auto add = [&](std::string_view name, Role role, Color color) -> ItemBar& {
        auto& bar = Shared::AddItemSlot<ItemBar>(row, fmt::format("Item{}", name), color);
        bar.role = role;
        return bar;
    };
    add("X2Cash", Role::X2Cash, Art::Hue::Orange);
    add("X2Health", Role::X2Health, Art::Hue::Orange);
    add("X2Speed", Role::X2Speed, Art::Hue::Orange);
    for (const CoilType coil : {CoilType::SpeedCoil, CoilType::GravityCoil, CoilType::FusionCoil}) {
        add(EnumName(coil), Role::Coil, Art::Hue::Blue).coilType = coil;
    }
    for (const SlapType slap : {NormalSlap, IceSlap, VineSlap, InfinitySlap, CosmicSlap}) {
        add(EnumName(slap), Role::Slap, Art::Hue::Gray).slapType = slap;
    }
    add("NoSlap", Role::DeselectSlap, Art::Hue::Red);
    return row.FindAllInChildren<ItemBar>(Inactive::Include);
}

}  // namespace Pavrel
