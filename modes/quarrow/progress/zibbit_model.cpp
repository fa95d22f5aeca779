/*
 * Shows a found zibbit rising and spinning over its finder, and lends pooled figures to the
 * upgrade stand. A reveal takes a model, names it from its table row and leaves the rest to a
 * routine on the game manager, which follows the finder and returns the model at the end.
 */
#include "modes/quarrow/progress/zibbit_model.h"

#include "engine/async/tweens.h"
#include "modes/quarrow/game_manager.h"

namespace Quarrow {
namespace {

constexpr float RevealTime = 1.6f;  // seconds over the finder's head
constexpr float RevealHeight = 3.2f;

Task Reveal(Ref<ZibbitModel> model, ZibbitType type, Ref<Transform> finder) {
    const Vec3 offset = Axis::Up * RevealHeight;
    // Both references are tested again after each wait, since either object may go away between
    // frames.
    for (float t = 0; t < RevealTime && model && finder; t += Time::Delta()) {
        // A hop up, a moment's hover, and a shrink away.
        const float rise = std::min(1.0f, t / 0.25f);
        // The shrink takes the last 0.3 seconds: at 1.45 it gives 0.15 / 0.3 = 0.5, which the
        // factor below makes a quarter.
        const float scale = t > RevealTime - 0.3f ? (RevealTime - t) / 0.3f : rise;
        model->transform().SetPosition(finder->position() + offset * rise);
        model->transform().SetRotation(Yaw(t * 220));
        model->transform().SetLocalScale(0.5f * std::max(scale, 0.01f));
        co_await NextFrame();
    }
    // Also reached when the finder is gone early, so the model still goes back.
    if (model) Pool().DestroyZibbitModel(type, model);
}

}  // namespace

void RevealFoundZibbit(ZibbitType type, Ref<Transform> finder) {
    const auto game = GameManager::Instance();
    if (!game || !finder) return;
    const auto model = game->objectPool.InstantiateZibbitModel(type, finder->position() + Axis::Up * RevealHeight);
    if (!model) return;
    if (const RawQWZibbit* row = game->rawQWZibbitData.Find(type)) {
        model->rawZibbit = *row;
        if (model->txtInfoReward) model->txtInfoReward->SetText(row->Name);
    }
    // Nearly invisible until the routine sets the first size.
    model->transform().SetLocalScale(0.01f);
    game->Run(Reveal(model, type, finder));
}

Ref<ZibbitModel> SpawnZibbitForUpgrade::TakeModel(ZibbitType type, Vec3 position) {
    const auto game = GameManager::Instance();
    return game ? game->objectPool.InstantiateZibbitModel(type, position) : Ref<ZibbitModel>{};
}

void SpawnZibbitForUpgrade::GiveBackModel(ZibbitType type, const Ref<ZibbitModel>& model) {
    if (const auto game = GameManager::Instance()) game->objectPool.DestroyZibbitModel(type, model);
}

}  // namespace Quarrow
