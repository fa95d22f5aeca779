#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "hub/kit/progress_reward.h"
#include "modes/shared/shared.h"
#include "services/ads/ad_manager.h"

// The zibbit that stands still for show in the house modes, and the turntable that a finger turns it on.
namespace Shared {

/// A zibbit standing still for show. With its ring shown it is an offer: each video watched in the ring counts on the
/// model, up to its row's `Reward`; what the last one does is the mode's. With the ring hidden it is a preview.
/// `Type` is the mode's kind of zibbit, `Row` its table row.
template <class Type, class Row>
class ZibbitModelBase : public Component {
public:
    Type type{};
    Ref<Lunvik::ProgressReward> progressReward;
    Ref<Engine::WorldText> txtInfoReward;
    int currentReward = 0;
    Row rawZibbit;
    std::vector<Ref<Engine::MeshRenderer>> animators;

    static std::string Placement(Type type) { return "watch_ads_zibbit" + EnumName(type); }

    /// An offer, counting from 0, at twice its size, right on its parent.
    void SetInfo() {
        currentReward = 0;
        transform().SetLocalScale(2);
        if (progressReward) progressReward->object().SetActive(true);
        transform().SetLocalPosition({});
        transform().SetLocalRotation({});
        WriteCount();
        object().SetActive(true);
    }

    void Action() { Orl::Ads::ShowRewarded(Placement(type), {this, &ZibbitModelBase::OnRewardComplete}); }

    /// A video watched to its end.
    virtual void OnRewardComplete() = 0;

protected:
    void WriteCount() {
        if (progressReward) progressReward->SetTextInfoReward(currentReward, rawZibbit.Reward);
    }

private:
    static constexpr int InterfaceLayer = 5;  // drawn with the panels, out of reach of the world's triggers
    static constexpr const char* PlayerTag = "Player";

    void OnWake() override {
        animators = object().template FindAllInChildren<Engine::MeshRenderer>(Engine::Inactive::Include);
        for (const auto& mesh : animators) mesh->object().SetLayer(InterfaceLayer);
    }
    void OnEnable() override {
        if (progressReward) progressReward->action.Add(this, &ZibbitModelBase::Action);
    }
    void OnDisable() override {
        if (progressReward) progressReward->action.Remove(this);
    }
    // Whoever is tagged as the player fills it, hit or not.
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag(PlayerTag) && progressReward && progressReward->object().IsActive())
            progressReward->StartFillAsync();
    }
    void OnTriggerExit(Collider& other) override {
        if (other.HasTag(PlayerTag) && progressReward) progressReward->StopFillAsync();
    }
};

/// Stands a preview on a turntable: ring hidden, on `parent`'s centre, the turntable turned to face the camera.
template <class Model>
void StandOnTurntable(Model& model, Transform& parent) {
    if (model.progressReward) model.progressReward->object().SetActive(false);
    model.object().SetParent(parent);
    model.transform().SetLocalPosition({});
    model.transform().SetLocalRotation({});
    model.object().SetActive(true);
    parent.SetRotation(Yaw(180));
}

/// A swipe that starts on the left half of the screen turns `turntable` about its height, `degreesPerPixel` for
/// each pixel across. Call it each frame; `swiping` and `from` are the swipe's own state.
inline void TurnBySwipe(Transform& turntable, float degreesPerPixel, bool& swiping, Vec2& from) {
    const auto touches = Input::Touches();
    if (touches.empty()) return;
    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Began) {
        swiping = touch.position.x < static_cast<float>(Screen::Width()) / 2;
        from = touch.position;
        return;
    }
    if (touch.IsOver()) {
        swiping = false;
        return;
    }
    if (!swiping) return;
    turntable.SetRotation(Yaw((touch.position.x - from.x) * degreesPerPixel) * turntable.rotation());
    from = touch.position;
}

}  // namespace Shared
