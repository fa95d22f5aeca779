#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "hub/kit/progress_reward.h"
#include "modes/shared/shared.h"
#include "services/ads/ad_manager.h"

// The zibbit that stands still for show in the house modes, the turntable that a finger turns it on, and the
// pedestal that offers one.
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

/// The camera of a close-up beside a turntable: under `stand` at `eye`, looking at `lookAt` (both in the stand's
/// frame), drawn over the main view, and switched off until the close-up opens it.
inline Object& AddCloseUpCamera(Object& stand, std::string name, Vec3 eye, Vec3 lookAt) {
    Object& eyes = stand.AddChild(std::move(name), eye, LookRotation(lookAt - eye));
    auto& camera = eyes.Add<Camera>();
    camera.isMain = false;
    camera.depth = 5;
    camera.fieldOfView = 40;
    eyes.SetActive(false);
    return eyes;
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

/// Holds one of the mode's display models at a time, taken from the mode's pool and given back to it. `Model` is the
/// mode's display model, `Type` its kind of zibbit, `Base` the component that it is.
template <class Model, class Type, class Base = Component>
class ModelHolder : public Base {
public:
    Ref<Model> _currentModel;

protected:
    virtual Ref<Model> TakeModel(Type type, Vec3 position) = 0;
    virtual void GiveBackModel(Type type, const Ref<Model>& model) = 0;

    /// The model held, back to the pool; `type` is its kind.
    void PutBack(Type type) {
        if (!_currentModel) return;
        GiveBackModel(type, _currentModel);
        _currentModel = {};
    }
};

/// A turntable with one preview on it, that a finger turns by swiping on the left half of the screen.
template <class Model, class Type, class Base = Component>
class ModelTurntable : public ModelHolder<Model, Type, Base> {
public:
    Ref<Transform> modelParent;
    Vec2 swipeStartPos{};
    bool isSwiping = false;

    static constexpr float DegreesPerPixel = -0.3f;

    /// Does not take off a model already shown: the caller removes that first.
    void InitModel(Type type) {
        if (!modelParent) return;
        const auto model = this->TakeModel(type, modelParent->position());
        if (!model) return;
        StandOnTurntable(*model, *modelParent);
        this->_currentModel = model;
    }
    /// `type` is that of the model shown.
    void RemoveModel(Type type) { this->PutBack(type); }
    void SetRotateModel() {
        if (modelParent) modelParent->SetRotation(Yaw(180));
    }

protected:
    /// Each frame that the finger may turn it.
    void FollowSwipe() {
        if (modelParent) TurnBySwipe(*modelParent, DegreesPerPixel, isSwiping, swipeStartPos);
    }
};

/// A pedestal with one offer on it, and a timer that goes round every `_wait` seconds (every frame when there is no
/// wait) for as long as it stands, or until it is started again.
template <class Model, class Type, class Base = Component>
class ModelPedestal : public ModelHolder<Model, Type, Base> {
public:
    Ref<Transform> posSpawn;
    float _wait = 0;  // seconds
    std::vector<Type> listZibbitType;
    Type type{};

    /// That kind's offer on the pedestal, counting its videos from 0.
    void InitModel(Type zibbitType) {
        if (!posSpawn) return;
        const auto model = this->TakeModel(zibbitType, posSpawn->position());
        if (!model) return;
        FillModel(*model, zibbitType);
        model->object().SetParent(posSpawn);
        model->SetInfo();
        this->_currentModel = model;
    }
    /// Back to the pool at its own size.
    void RemoveModel(Type zibbitType) {
        if (this->_currentModel) this->_currentModel->transform().SetLocalScale(1);
        this->PutBack(zibbitType);
    }
    void ResetCoroutineSpawn() { this->Run(Restart(false)); }
    /// A new level of the base: the timer starts again, but only under an offer.
    void SpawnNewZibbitForLevelUpgrade() {
        if (this->_currentModel) this->Run(Restart(true));
    }

    bool IsTimerRunning() const { return _coroutineSpawnZibbit.IsRunning(); }

protected:
    /// The row that a model of that kind counts up to.
    virtual void FillModel(Model& /*model*/, Type /*zibbitType*/) {}
    /// The seconds of a round.
    virtual float RoundTime() const { return _wait; }
    /// A round has gone by.
    virtual void OnRound() {}

    void StartTimer() {
        _coroutineSpawnZibbit.Stop();
        _coroutineSpawnZibbit = this->Run(TimerRoutine());
    }

private:
    Task TimerRoutine() {
        while (true) {
            if (const float wait = RoundTime(); wait > 0)
                co_await Seconds(wait);
            else
                co_await NextFrame();
            listZibbitType.clear();
            OnRound();
        }
    }
    Task Restart(bool clearsList) {
        _coroutineSpawnZibbit.Stop();
        co_await NextFrame();
        if (clearsList) listZibbitType.clear();
        _coroutineSpawnZibbit = this->Run(TimerRoutine());
    }

    TaskHandle _coroutineSpawnZibbit;
};

}  // namespace Shared
