/*
 * Builds the two records through which the hub starts this mode. Both go through one function, so
 * they share the scene recipe, the clean-up, the debug actions and the further scenes, and differ
 * in names, picture, loading callback, camera flag and first chapter. The callbacks look up the
 * controller or the player when they run, because a record can be built before either exists.
 */
#include "modes/glastor/mode.h"

#include "hub/flow/loading_panel.h"
#include "modes/glastor/content/content.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/weapons/player_weapon.h"

namespace Glastor {

namespace {

void CleanUp() {
    // With no controller there is no level to clean, and the call does nothing.
    if (const auto level = GameController::Instance()) level->CleanUpLevel();
}

/// Puts a coil on, or takes them all off, on the running chapter's player.
DebugAction OnCoils(std::string name, std::function<void(glas_CoilController&)> act) {
    // The player is looked up at each use, not captured, so one action serves whichever chapter is
    // running. Outside a chapter, or before the player has its coil controller, it only logs a
    // message.
    return {std::move(name), [act = std::move(act)] {
                const auto player = ThePlayer();
                if (!player || !player->coilController) return Log::Info("You are not in a Glastor chapter");
                act(*player->coilController);
            }};
}

std::vector<DebugAction> DebugActions() {
    std::vector<DebugAction> actions;
    // One action for each coil, with the coil captured by value because the loop variable is gone
    // by the time the action runs.
    for (const CoilType coil : {CoilType::SpeedCoil, CoilType::GravityCoil, CoilType::FusionCoil}) {
        actions.push_back(OnCoils(fmt::format("GlastorAdd{}", coil),
                                  [coil](glas_CoilController& coils) { coils.Debug_AddCoil(coil); }));
    }
    actions.push_back(OnCoils("GlastorClearCoils", [](glas_CoilController& coils) { coils.Debug_ClearCoils(); }));
    return actions;
}

/// Both entries run the one controller; only the chapter that they start differs.
ModeRecord Record(MiniGameID id, std::string scene, std::string entry, std::string placement, ChappterType chapter,
                  bool modeTurnsCameraOff, void (CommonLoadingPanel::*loaded)(), std::function<void(Object&)> picture) {
    // Designated initializers must keep the order in which the record declares its members, so a
    // new field goes in at its declared place.
    return {.id = id,
            .scene = {.name = std::move(scene), .recipe = BuildScene},
            .entry = std::move(entry),
            .arrival = {.placement = std::move(placement),
                        .hidesNextFrame = false,
                        .panelLingers = std::nullopt,
                        .modeTurnsCameraOff = modeTurnsCameraOff,
                        .logsActiveScene = true,
                        .start =
                            [chapter] {
                                // Runs on arrival, not while the record is built; the chapter is
                                // held by value for that reason.
                                if (const auto level = GameController::Instance()) level->PlayChapter(chapter, true);
                            }},
            .loaded = loaded,
            .cleanUp = CleanUp,
            .picture = std::move(picture),
            .pictureView = PictureView(),
            .debugActions = DebugActions(),
            .furtherScenes = ChapterScenes()};
}

}  // namespace

ModeRecord Mode() {
    // The false leaves modeTurnsCameraOff unset for this entry, where the other entry sets it.
    return Record(MiniGameID::Glastor, "Glastor", "glastor/entry.json", "select_glastor_mode", ChappterType::C5, false,
                  &CommonLoadingPanel::OnGlastorLoaded, BuildRobotYardPicture);
}

ModeRecord RuskelMode() {
    // The hub has no clean-up of its own for this entry; the chapter's must run all the same, or its clock is lost.
    return Record(MiniGameID::Ruskel, "Ruskel", "glastor/ruskel_entry.json", "select_ruskel_mode", ChappterType::C1,
                  true, &CommonLoadingPanel::OnRuskelLoaded, BuildToyTownPicture);
}

}  // namespace Glastor
