/*
 * Runs the way into a mode. SetInfo shows the panel and starts a held load of the scene behind it,
 * and LoadSilent goes in with nothing shown; both end in LoadModeScene, which lets the held load
 * go or falls back to another one and then reports the mode as loaded. `prebuilt` and
 * `prebuiltScene` are set and emptied together, and Release is the way to take them. A held load
 * blocks the loads after it, so every path must let it go or hand it on.
 */
#include "hub/flow/loading_panel.h"

#include "hub/flow/scene_tools.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "hub/panels/select_mode_panel.h"
#include "services/services.h"

namespace Common {

void CommonLoadingPanel::SetInfo(MiniGameID game) {
    // Keeping the handle in `entering` is what makes IsBusy true until the whole routine is over,
    // so a second tap does nothing.
    if (!IsBusy()) entering = Run(UniSetInfo(game));
}

Task CommonLoadingPanel::UniSetInfo(MiniGameID game) {
    Log::Info("UniSetInfo: {}", game);
    TryShowMREC(fmt::format("Load in to {}", game));
    UpdateGameInfoUI(game);
    // The mode is built behind the panel while it shows, a few pieces a frame, so that no frame of the wait stalls.
    // It wakes when it would have been loaded in one go: the mode starts at the same moment either way.
    BuildBehindPanel(game);
    // Returns after one second, when the bar has only begun to fill. The scene therefore loads
    // while the bar runs.
    co_await ShowAndFill();
    miniGame = game;
    co_await LoadModeScene(game);
}

void CommonLoadingPanel::LoadSilent(MiniGameID game) {
    if (!IsBusy()) entering = Run(UniLoadSilent(game));
}

Task CommonLoadingPanel::UniLoadSilent(MiniGameID game, SceneOperation builtAhead) {
    const ModeRecord* mode = Hub().FindMode(game);
    // Takes the caller's load over only if the mode exists, the load is still under way and no
    // other is kept. LoadModeScene then finds it through Release, as if the panel had started it.
    if (mode && !builtAhead.IsDone() && prebuiltScene.empty()) {
        prebuilt = builtAhead;
        prebuiltScene = mode->scene.name;
    } else {
        builtAhead.Hold(false);  // held for nobody, it would hold up every later load
    }
    miniGame = game;
    AdManager::Instance()->Hide(AdsType::MREC);
    co_await LoadModeScene(game);
}

void CommonLoadingPanel::BuildBehindPanel(MiniGameID game) {
    const ModeRecord* mode = Hub().FindMode(game);
    // A scene that is already there is not built a second time.
    if (!mode || Scenes::Named(mode->scene.name)) return;
    prebuilt = Scenes::Load(mode->scene.name, LoadMode::Beside).Hold();
    prebuiltScene = mode->scene.name;
}

SceneOperation CommonLoadingPanel::Release(const SceneKey& key) {
    const SceneRecord* wanted = Scenes::Lookup(key);
    // Compares the catalogue records and not the keys, since a scene may be asked for by its
    // address but stored by its name.
    if (prebuiltScene.empty() || !wanted || wanted != Scenes::Lookup(prebuiltScene)) return {};
    prebuiltScene.clear();
    // Both fields are emptied, so a load is given out once and a second call for the same scene
    // gets an empty operation.
    return std::exchange(prebuilt, {}).Hold(false);
}

Task CommonLoadingPanel::LoadModeScene(MiniGameID game) {
    const ModeRecord* mode = Hub().FindMode(game);
    // Being listed is not enough, as a scene built ahead can be there in part. It counts only once
    // it is whole.
    const auto isLoaded = [&] {
        const Ref<Scene> scene = Scenes::Named(mode->scene.name);
        return scene && Scenes::IsWhole(*scene);
    };
    if (mode && mode->loader) {
        constexpr float MostWait = 15;  // seconds; a loader that fails says so and calls nobody back
        mode->loader.Instantiate({.parent = transform()});
        // The mode's loader does the loading itself, through LoadMiniGame for example, so its
        // result is polled ten times a second. If the scene never comes, the loop ends after about
        // 15 seconds and the check at the end brings the mode list back.
        for (float waited = 0; !isLoaded() && waited < MostWait; waited += 0.1f) co_await Seconds(0.1f);
    } else if (mode) {
        if (const SceneOperation built = Release(mode->scene.name); !built.IsDone()) {
            co_await built;
        } else {
            // Loaded with nothing shown and nothing built ahead: no panel stands in front to build behind.
            co_await SceneManagerExtensions::LoadSceneAsync(mode->scene.name, LoadMode::Additive);
        }
    }
    // A scene built ahead that the mode's loader never asked for must not hold up every later load: it goes again.
    if (const SceneOperation unused = Release(prebuiltScene); !unused.IsDone()) {
        Log::Warning("[CommonLoadingPanel] {} was built ahead and never asked for", mode ? mode->scene.name : "");
        // A held load cannot simply be dropped: it has to finish before its scene can be unloaded.
        // If it failed there is no scene to unload.
        co_await unused;
        if (unused.scene()) co_await Scenes::Unload(unused.scene());
    }

    // An unknown mode and a failed load end alike: the player is back at the list of modes.
    if (!mode || !isLoaded()) {
        Hide();
        HubUI().slectModePanel->Show();
    } else {
        ReportLoaded(*mode);
    }
}

void CommonLoadingPanel::ReportLoaded(const ModeRecord& mode) {
    // `loaded` is a pointer to a method of this class, so it is called on this panel.
    if (mode.loaded) {
        (this->*mode.loaded)();
    } else {
        OnModeLoaded(mode);
    }
}

void CommonLoadingPanel::SetInfoNoLoadScene() {
    UpdateGameInfoUI(miniGame);
    Run(ShowAndFill());
    TryShowMREC(fmt::format("Load in to {}", miniGame));
}

Task CommonLoadingPanel::ShowAndFill() {
    Show();
    // Stops a fill left from an earlier showing, which would otherwise go on moving the bar during
    // the second of waiting.
    bar.Kill();
    imgFill->SetFill(0);
    texts->ShowFirst();
    co_await Seconds(1);
    RunBar();
}

Tween CommonLoadingPanel::RunBar() {
    bar.Kill();
    imgFill->SetFill(0);
    // The tween is kept so that it can be stopped or completed later, and returned so that a
    // caller can wait for the end of the fill.
    return bar = FillTo(*imgFill, 1, timeProgress);
}

void CommonLoadingPanel::UpdateGameInfoUI(MiniGameID game) {
    const auto name = Hub().miniGameId.find(game);
    const bool isNamed = name != Hub().miniGameId.end();
    if (!isNamed) Log::Warning("Chưa config tên cho game {} trong CommonGameManager", game);
    // A game without a configured name shows the name of its enum member.
    NameGame->SetText(isNamed ? name->second : EnumName(game));

    const Sprite picture = CommonSpriteCollection::Find(Hub().commonSpriteCollection.gameModeImage, game);
    // Without a picture the image is left as it was, but the name above has already been set.
    if (!picture) return Log::Warning("Chưa config ảnh cho game {} trong SpriteCollection", game);
    gameIdImage->SetSprite(picture);
    gameIdImage->object().SetActive(true);
}

void CommonLoadingPanel::RegisterActiveScene(const std::string& sceneName) {
    Log::Info("[CommonLoadingPanel] Cập nhật scene hiện tại thành: {}", sceneName);
    currentSceneName = sceneName;
    const SceneRecord* record = Scenes::Lookup(sceneName);
    // The index changes only for a scene that is in the catalogue and loaded at this moment; the
    // name is taken in any case.
    if (record && Scenes::Named(sceneName)) currentSceneIndex = record->index;
}

void CommonLoadingPanel::LoadMiniGame(std::string address, int gameIndex, Callback<> onCompleteCallback) {
    Run(LoadByAddress(std::move(address), gameIndex, std::move(onCompleteCallback)));
}

Task CommonLoadingPanel::LoadByAddress(std::string address, int gameIndex, Callback<> onLoaded) {
    SceneOperation load = Release(address);
    // Release gives an operation that counts as done when nothing was built ahead for this
    // address, and only then is a new load started.
    if (load.IsDone()) load = Scenes::Load(address, LoadMode::Beside);
    co_await load;
    if (!load.Succeeded()) {
        // The callback is not called on failure, so whoever waits for it needs a limit of its own,
        // as LoadModeScene has.
        co_return Log::Error("Không thể vào game {}. Kiểm tra kết nối mạng hoặc tên Address!", address);
    }
    Log::Info("Đã vào Mini Game {} thành công!", gameIndex);
    // Kept so that UnloadHeldScene can unload this scene when the player leaves.
    heldScene = load.scene();
    onLoaded();
}

void CommonLoadingPanel::TryShowMREC(const std::string& placement) {
    if (SharedProfile().IsRemoveAds) return AdManager::Instance()->Hide(AdsType::MREC);
    AdManager::Instance()->Show(AdsType::MREC, nullptr, placement);
}

bool CommonLoadingPanel::CheckShowInterToHome() {
    return Hub().commonGameConfig.is_show_inter_to_home;
}

}  // namespace Common
