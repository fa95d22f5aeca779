#pragma once

#include <algorithm>
#include <array>
#include <set>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/platform/store.h"
#include "engine/ui/joystick.h"
#include "hub/game_manager.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/panels/leaderboard.h"
#include "modes/lunvik/interface/panels/snow_shop.h"
#include "modes/lunvik/interface/panels/upgrade_panel.h"
#include "modes/lunvik/interface/panels/upgrade_power_panel.h"
#include "modes/lunvik/mode.h"
#include "modes/lunvik/world/booster_manager.h"
#include "modes/lunvik/world/boss/boss.h"
#include "modes/lunvik/world/camera/cameras.h"
#include "modes/lunvik/world/chest/mini_event.h"
#include "modes/lunvik/world/effects/effect.h"
#include "modes/lunvik/world/effects/floating_label.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/home/door_lock.h"
#include "modes/lunvik/world/home/house.h"
#include "modes/lunvik/world/layout.h"
#include "modes/lunvik/world/number_text.h"
#include "modes/lunvik/world/pet_stand.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/player/weapon.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/rides/toy_sled.h"
#include "modes/lunvik/world/rivals/bot.h"
#include "modes/lunvik/world/rivals/bot_home.h"
#include "modes/lunvik/world/road/zibbit_monster.h"
#include "modes/lunvik/world/sound/audio_manager.h"
#include "modes/lunvik/world/trap_manager.h"
#include "modes/lunvik/world/turning.h"
#include "modes/lunvik/world/winter/winter_event.h"
#include "modes/lunvik/world/zibbits/spawner.h"
#include "modes/lunvik/world/zibbits/zibbit_char.h"
#include "modes/lunvik/world/zone/zone_steal.h"
#include "modes/ormund/interface/events.h"
#include "modes/shared/camera/look_cameras.h"
#include "modes/shared/combat/weapon.h"
#include "modes/shared/pet/pet_controller.h"
#include "modes/shared/pickup/reward_stand.h"
#include "modes/shared/vehicle/vehicle_controller.h"
#include "modes/shared/walker/third_person_move.h"
#include "services/ads/ad_manager.h"
#include "services/local/local_mediation.h"
#include "tests/modes/mode_test.h"

namespace Lunvik {

/// The mode's scene, entered, with the helpers that its world's tests share.
class LunvikWorldTest : public Common::ModeTest {
protected:
    void SetUp() override {
        ModeTest::SetUp();
        Open(Mode());
        RunSeconds(0.5f);
    }

    GameControllerZibbit& controller() { return *GameControllerZibbit::Instance(); }
    pThirdPersonAction& action() { return controller().PlayerAction(); }
    pThirdPersonController& player() { return controller().Player(); }
    LVHouseManager& home() { return *controller().PlayerHome(); }
    SpawnZibbitManager& spawner() { return *controller()._mapManager->spawnZibbitManager; }
    PlayerProfiles& profile() { return GameManager02::Instance()->PlayerProfile(); }

    /// A wild zibbit of the batch of that rarity, or none.
    Ref<ZibbitChar> Wild(RarityType rarity) {
        for (const auto& zibbit : spawner().listZibbitChars) {
            if (zibbit->GetRarity() == rarity) return zibbit;
        }
        return {};
    }

    /// For a test of the player's own loop, which a rival would rob.
    void SendRivalsAway() {
        for (const auto& bot : controller()._mapManager->spawnBotManager->ListBot) bot->object().SetActive(false);
    }

    /// For a test of blows dealt by hand, which a giant woken by a grab's noise would get in first.
    void SendGiantsAway() {
        for (const auto& boss : controller()._mapManager->spawnBossManager->bosses) boss->object().SetActive(false);
    }

    bool IsHeld(const ZibbitChar& zibbit) {
        const Transform* parent = zibbit.object().parent().Get();
        return parent && parent == action()._zibbitPoint.Get();
    }

    /// Puts the giants to sleep, so that a test of the carry is not struck down by chance.
    void LullGiants() {
        for (const auto& boss : controller()._mapManager->spawnBossManager->bosses) boss->patrolTimerRemaining = 0.01f;
        RunSeconds(0.1f);
    }

    void Grab(Ref<ZibbitChar> zibbit) {
        LullGiants();
        player().Teleport(zibbit->transform().position() + Vec3{0, 0, 0.5f});
        RunSeconds(0.2f);
        ASSERT_EQ(action().zibbitChar, zibbit);
        Hud().OnStealZibbit();
        ASSERT_TRUE(action().stealing);
    }

    /// With the rivals sent away, the player takes a wild common zibbit and brings it to the door of the home. None
    /// when there was none to take.
    Ref<ZibbitChar> CarryHomeACommonZibbit() {
        SendRivalsAway();
        const auto zibbit = Wild(RarityType::Common);
        if (!zibbit) return {};
        Grab(zibbit);
        if (HasFatalFailure()) return {};
        player().Teleport(Layout::PlayerHome.position + Vec3{0, 0, -6});
        RunSeconds(0.3f);
        return zibbit;
    }

    /// With the rivals sent away and the giants asleep, the player stands at a slot of the first rival home, whose
    /// door is open. None when that home has nothing to take.
    Ref<LvSlotBot> StandAtARivalSlot() {
        SendRivalsAway();
        auto& homeOfRival = *controller()._mapManager->houseManager->listHomeBot.front();
        homeOfRival.OpenDoor();
        const auto slot = homeOfRival.GetStealableSlot();
        if (!slot) return {};
        LullGiants();
        player().Teleport(slot->transform().position());
        RunSeconds(0.2f);
        return slot;
    }
};

}  // namespace Lunvik
