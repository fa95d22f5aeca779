/*
 * Holds the recipes for the two scenes of the hub: the title, which also carries the services and
 * managers, and the hub scene with its camera and panels. A recipe runs when its scene is built
 * and fills the empty scene with objects. BuildTitle looks up an object that an earlier step of
 * the start-up recipe has made, so the steps there must keep their order. BuildHub hands the
 * panels it makes to CommonUIManager, through which other code reaches them.
 */
#include "hub/content/scenes.h"

#include "art/zibbits/zibbit.h"
#include "engine/platform/build_kind.h"
#include "hub/content/managers.h"
#include "hub/content/parts.h"
#include "hub/flow/start_up.h"
#include "hub/game_manager.h"
#include "hub/kit/labels.h"
#include "hub/kit/notice.h"
#include "hub/panels/choose_character_panel.h"
#include "hub/panels/select_mode_panel.h"
#include "hub/shop/upgrade_controller.h"
#include "hub/shop/upgrade_panel.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/services.h"

namespace Common {
namespace {

/// A row of creatures that hop one after another.
void AddParade(Object& screen) {
    constexpr int Count = 5;
    constexpr float Size = 300;  // units
    const auto& names = Art::ZibbitNames();
    for (int i = 0; i < Count; ++i) {
        // Spreads the five picks evenly over the list: ten names give 0, 2, 4, 6 and 8. With fewer
        // than five some repeat, as three names give 0, 0, 1, 1 and 2.
        const Sprite picture = Art::ZibbitIcon({names[i * names.size() / Count]}, 256);
        // Centres the row on the screen: the offsets are -600, -300, 0, 300 and 600.
        const Place place = Place::Center({(i - (Count - 1) / 2.0f) * Size, -150}, Vec2(Size));
        Transform& creature = Theme::AddPicture(screen, "Zibbit", place, picture).transform();
        // Each creature starts 0.12 seconds after its neighbour, which makes the wave. The loop
        // never ends by itself.
        LocalMoveTo(creature, {0, 46, 0}, 0.34f).SetDelay(0.12f * i).SetLoops(Tween::Forever, LoopType::Yoyo);
    }
}

// Searches only the roots, not their children, and returns the first match. A missing name is an
// error in the recipe, so it throws instead of returning null.
Object& RootNamed(Scene& scene, std::string_view name) {
    for (int i = 0; i < scene.rootCount(); ++i) {
        if (scene.root(i).name() == name) return scene.root(i);
    }
    throw Fault(fmt::format("the scene has no '{}'", name));
}

void BuildTitle(Scene& scene) {
    Object& root = scene.Add("StartUp");
    root.Add<Canvas>(Order::StartUp);
    AddBackdrop(root, Color::Hex(0x2b7bf0), Color::Hex(0x8ce6ff));
    AddLogo(root, Place::Center({0, 230}, {1500, 420}), 330);
    AddParade(root);
    const LoadingBar bar = AddLoadingBar(root);

    Button& notice = AddOfflineNotice(root);
    // The parent of the notice button is switched off, which hides the whole notice, and the
    // component that governs it sits on that same parent.
    auto& offline = notice.object().parent()->SetActive(false).Add<Ormund::NetworkErrorPanel2>();
    notice.onClick.Add(&offline, &Ormund::NetworkErrorPanel2::OnTap);

    auto& startUp = root.Add<CommonLoadScene>();
    startUp.imgFill = bar.fill;
    startUp.texts = bar.texts;
    startUp.networkErrorPanel2 = offline;
    startUp.collectHubSprites = [] { CollectSprites(Hub()); };
    // The root must exist by now, so the managers are added before BuildTitle runs. It is switched
    // off here and handed to the start-up.
    startUp.remoteConfigManager = RootNamed(scene, RemoteConfigManager::Attribute.Name).SetActive(false);
}

void BuildHub(Scene& scene) {
    Object& root = scene.Add("HubUI");
    root.Add<Canvas>(LowestHubOrder);
    auto& ui = root.Add<CommonUIManager>();
    root.Add<CommonUpgradeController>();

    ui.mainCamera = scene.Add("HubCamera").Add<Camera>();
    ui.slectModePanel = AddModeList(root);
    ui.rating = AddRating(root);
    ui.commonUpgradeBasePanel = AddVideoProgress(root);
    ui.settingPanel = AddSettingPanel(root);
    ui.commonLoadingPanel = AddLoadingPanel(root);
    ui.chooseCharacterPanel = AddCharacterChoice(root);
    ui.networkErrorPanel = AddNetworkError(root);
    // The hub's canvas stays up under every mode.
    AddVideoRefusal(root, Order::Notices);
    root.Add<LabelLayout>();
    if (IsDevelopmentBuild()) AddDebugPanel(root);
}

}  // namespace

SceneRecord StartUpScene(std::vector<ModeRecord> modes) {
    // The recipe owns the list of modes and does not use it up, so it can run again after the
    // caller's list is gone.
    return {.name = "StartUp", .index = 0, .recipe = [modes = std::move(modes)](Scene& scene) {
                AddServices(scene);
                // The hub's pictures are not on the title screen: the start-up paints them after its first frame.
                AddHubManagers(scene, modes, HubSprites::Later);
                BuildTitle(scene);
            }};
}

SceneRecord HubScene() {
    return {.name = "Hub", .index = HubSceneIndex, .recipe = BuildHub};
}

}  // namespace Common
