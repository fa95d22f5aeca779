#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_loading.h"
#include "engine/ui/image.h"
#include "hub/enums.h"
#include "hub/flow/loading_texts.h"
#include "hub/mode_record.h"

namespace Common {

inline constexpr int HubSceneIndex = 1;

/// The way into every mode and back out of it. It belongs to the hub scene, so each return home brings a new one.
class CommonLoadingPanel : public BaseUI {
public:
    Ref<Image> imgFill;
    Ref<LoadingTexts> texts;
    Ref<Text> NameGame;
    Ref<Image> gameIdImage;
    float timeProgress = 2;  // seconds of one fill of the bar

    MiniGameID miniGame = MiniGameID::Fendly;  // the mode that was entered last
    int currentSceneIndex = -1;
    std::string currentSceneName;

    /// Whether a mode is being entered or left. Until that is over, another such request is ignored.
    bool IsBusy() const { return entering.IsRunning() || leaving; }

    // Entering: loading_panel.cpp.

    /// Shows the panel and, a second later, loads the mode's scene beside the hub.
    using BaseUI::SetInfo;
    void SetInfo(MiniGameID game);
    Task UniSetInfo(MiniGameID game);

    /// The same at once, with nothing shown. A mode that this build lacks leaves the hub as it is. `builtAhead`, a
    /// held load of the mode's scene, is let go to wake in place of a load in one frame.
    void LoadSilent(MiniGameID game);
    Task UniLoadSilent(MiniGameID game, SceneOperation builtAhead = {});

    /// Shows the panel for `miniGame` and runs the bar, for a mode that loads something by itself.
    void SetInfoNoLoadScene();
    void UpdateGameInfoUI(MiniGameID game);

    void RegisterActiveScene(const std::string& sceneName);

    /// Loads a scene by its address, and holds it until the player leaves.
    void LoadMiniGame(std::string address, int gameIndex, Callback<> onCompleteCallback);

    /// In the ad-free state the medium rectangle stays hidden.
    static void TryShowMREC(const std::string& placement);
    static bool CheckShowInterToHome();

    // Once a mode's scene has loaded: loaded_handlers.cpp.

    /// Hides the hub as the mode's record asks, and hands over to the mode.
    void OnModeLoaded(const ModeRecord& mode);

    /// The same for one mode each, as its record names it. Only a mode that this build has can load.
    void FendlyLoaded() { OnModeLoaded(MiniGameID::Fendly); }
    void OnVannochLoaded() { OnModeLoaded(MiniGameID::Vannoch); }
    void KelvoraLoaded() { OnModeLoaded(MiniGameID::Kelvora); }
    void OrmundLoaded() { OnModeLoaded(MiniGameID::Ormund); }
    void LunvikLoaded() { OnModeLoaded(MiniGameID::LunvikZibbit); }
    void DravikLoaded() { OnModeLoaded(MiniGameID::Dravik); }
    void OnPavrelLoaded() { OnModeLoaded(MiniGameID::Pavrel); }
    void OnGlastorLoaded() { OnModeLoaded(MiniGameID::Glastor); }
    void OnRuskelLoaded() { OnModeLoaded(MiniGameID::Ruskel); }

    /// Hides the hub in the next frame.
    Task OnSceneLoadedAsync();

    /// Hides this panel a second from now.
    Task UniWaitDisiableLoading() { return HideAfter(1); }

    // Leaving: leaving.cpp.

    /// Fills the bar and loads a new hub scene in place of all others. That is the end of this panel, so
    /// `onComplete` needs an owner that outlives scenes. Unless `hidesPanel` is false, the new panel goes half a second
    /// after `onComplete`.
    TaskHandle UnloadCurrentMiniGame(Callback<> onComplete = {}, bool hidesPanel = true);

    /// Unloads only the held scene, a second from now.
    Task UniUnloadCurrentMiniGameRemote(Callback<> onUnloadComplete = {});

    /// Only runs the bar.
    Task UniLoadingEffect(Callback<> onComplete = {});

private:
    void OnOutAnimationStart() override { bar.Complete(); }
    void OnDestroy() override { prebuilt.Hold(false); }  // a load held for this panel must not wait for ever

    Task LoadModeScene(MiniGameID game);
    /// The mode's own handler, or the common one for a mode that has none.
    void ReportLoaded(const ModeRecord& mode);
    /// Starts building the mode's scene beside the hub, held short of waking.
    void BuildBehindPanel(MiniGameID game);
    /// The load that was started ahead for that scene, let go to wake; an empty operation when there is none.
    SceneOperation Release(const SceneKey& key);
    void OnModeLoaded(MiniGameID game);
    Task HideAfter(float seconds);
    Task LoadByAddress(std::string address, int gameIndex, Callback<> onLoaded);
    Task ShowAndFill();
    Tween RunBar();
    Task UnloadHeldScene();
    static Task ReturnToHub(Ref<CommonLoadingPanel> oldPanel, Callback<> onComplete, bool hidesPanel);

    Tween bar;
    TaskHandle entering;
    bool leaving = false;
    Ref<Scene> heldScene;
    SceneOperation prebuilt;
    std::string prebuiltScene;
};

}  // namespace Common
