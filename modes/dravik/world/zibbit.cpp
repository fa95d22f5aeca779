/*
 * Takes a zibbit from set-up to its return to the pool, and fills the panel that announces a find.
 * Each SetInfo call on a zibbit runs the shared SetUp first and then keeps the one table row it
 * was given. After that a walker is moved by the tick until it reaches its end point, while the
 * player's touch unlocks a new kind in the profile, fills the panel and gives the zibbit back.
 * Labels in the world and on the panel get their rarity look from the same template.
 */
#include "modes/dravik/world/zibbit.h"

#include "art/zibbits/zibbit.h"
#include "engine/async/tweens.h"
#include "engine/physics/body.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "hub/flow/ui_manager.h"
#include "hub/panels/rating.h"
#include "modes/dravik/events.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/hud/ingame_panel.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/player/player_controller.h"

namespace Dravik {

const RawRarityStyle& StyleOf(RarityType rarity) {
    static const RawRarityStyle plain{};
    // A rarity without a row falls back to the default style, which is static so that the returned
    // reference stays valid.
    const RawRarityStyle* style = Game().rawRarityStyleData.Find(rarity);
    return style ? *style : plain;
}

void DkZibbit::SetUp(DKZibbitType kind, RarityType rarity, ZibbitSpawnType spawn, bool useGravity) {
    // Tweens stop before the scale is reset, or one still running would go on changing it.
    KillTweens(transform());
    transform().SetLocalScale(1);
    type = kind;
    spawnType = spawn;
    // All three rows are cleared here and the caller then sets its own, so a reused zibbit holds
    // no row from its last use.
    dataSpawnRandom = nullptr;
    dataLoop = nullptr;
    dataVip = nullptr;
    model->SetLook({.base = EnumName(kind)});
    ApplyRarityStyle(rarity);
    rb->SetKinematic(!useGravity);
    rb->useGravity = useGravity;
    if (useGravity) rb->SetVelocity({});
}

void DkZibbit::SetInfoRandom(const RawSpawnRandomOnMap& row) {
    SetUp(row.DKZibbitType, row.RarityType, ZibbitSpawnType::DontMove, false);
    // Only the address is kept, so the row must outlive this use of the zibbit. The position is
    // left to the caller.
    dataSpawnRandom = &row;
}

void DkZibbit::SetInfoVip(const RawSpawnZibbitVip& row, bool useGravity) {
    SetUp(row.DKZibbitType, row.RarityType, ZibbitSpawnType::DontMove, useGravity);
    dataVip = &row;
}

void DkZibbit::SetInfoLoop(const RawSpawnLoop& row, Vec3 start, Vec3 end) {
    SetUp(row.DKZibbitType, row.RarityType, ZibbitSpawnType::Move, false);
    dataLoop = &row;
    startPoint = start;
    endPoint = end;
    transform().SetPosition(start);
    // With start equal to end there is no direction to face, so the rotation stays as it was.
    if (const Vec3 way = end - start; LengthSquared(way) > 0) transform().SetRotation(LookRotation(way));
}

template <class Label>
void StyleRarityLabel(Label& label, RarityType rarity) {
    const RawRarityStyle& style = StyleOf(rarity);
    label.SetText(EnumName(rarity));
    label.SetColor(style.color);
    TextStyle text = label.style();
    // The plain face keeps the dark rim of every label, so that a blue name still reads against the sky.
    text.outlineColor = style.whiteOutline ? Colors::White : Colors::Black;
    label.SetStyle(text);
}

// The template's body is in this file, so other files can link against it only for the label types
// instantiated here.
template void StyleRarityLabel(WorldText&, RarityType);
template void StyleRarityLabel(Text&, RarityType);

void DkZibbit::ApplyRarityStyle(RarityType rarity) {
    StyleRarityLabel(*txtRarity, rarity);
}

const RawCollection* DkZibbit::GetRawCollection() const {
    return Game().rawCollectionData.Find(type);
}

void DkZibbit::OnTickableUpdated(float dt) {
    if (spawnType != ZibbitSpawnType::Move) return;
    constexpr float Arrived = 0.05f;  // metres
    const Vec3 position = transform().position();
    const Vec3 gap = endPoint - position;
    const float distance = Length(gap), step = moveSpeed * dt;
    // With a moveSpeed of 3 and a dt of 0.02 the step is 0.06 metres. A gap no longer than that
    // lands exactly on the end, which prevents overshooting and also keeps a gap of 0 away from
    // the division.
    transform().SetPosition(distance <= step ? endPoint : position + gap / distance * step);
    if (Distance(transform().position(), endPoint) < Arrived) Pool().DestroyZibbit(*this);
}

void DkZibbit::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    Dk_PlayerProfile& profile = Profile();
    // A kind already found leaves the zibbit where it is and announces nothing.
    if (profile.IsDkZibbitUnlocked(static_cast<int>(type))) return;
    profile.SetDkZibbitUnlock(static_cast<int>(type));

    const RawCollection* row = GetRawCollection();
    if (!row) {
        Log::Error("Không tìm thấy RawCollection cho type: {}", type);
        return Pool().DestroyZibbit(*this);
    }
    const Sprite sprite = Dk_SpriteCollection::GetSpriteZibbit(type);
    if (const auto hub = CommonUIManager::Instance(); hub && hub->rating)
        hub->rating->OnFoundNewZibbitByMode("Dravik", 10, 10);
    Ui().foundZibbitPanel->SetInfo(sprite, row->Name, row->RarityType);
    Pool().DestroyZibbit(*this);
    // The count is read after the unlock, so it includes this find. The zibbit is back in the pool
    // by now, which is why its sprite and row were used earlier.
    Raise(RebirthEvent{profile.GetUnlockedZibbitCount()});
    Hud().SetTextIndex();
    if (const auto player = Controller()._pThirdPersonController) player->SetTextIndex();
    PlaySound(Dk_SoundType::FoundZibbit);
}

void FoundZibbitPanel::SetInfo(Sprite zibbitSprite, std::string_view name, RarityType rarity) {
    if (icon) icon->SetSprite(std::move(zibbitSprite));
    if (txtRarity) StyleRarityLabel(*txtRarity, rarity);
    if (txtName) txtName->SetText(name);
    Show();
    StartAutoHide();
}

void FoundZibbitPanel::StartAutoHide() {
    // Without this stop, finds at 0 and 0.6 seconds with a timeHide of 1 would hide the second
    // after 0.4 seconds; now it stays until 1.6.
    hideRoutine.Stop();
    // The panel is a parameter and not a capture because the coroutine keeps its parameters, while
    // captures would die with this temporary lambda.
    hideRoutine = Run([](FoundZibbitPanel& panel) -> Task {
        co_await Seconds(panel.timeHide);
        panel.Hide();
    }(*this));
}

}  // namespace Dravik
