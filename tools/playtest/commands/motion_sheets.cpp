/*
 * Photographs things that move and lays the pictures out as labelled cells of one sheet. The film
 * command samples the game itself at even steps, while the effects command builds a stage of its
 * own and samples each effect at three ages. Both let the session run between pictures, so game
 * time passes while a sheet is made, and both hand their cells to ShootSheet with the file name
 * and cell size.
 */
#include "art/characters/character.h"
#include "art/effects/effects.h"
#include "art/level/terrain.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "tools/playtest/contact_sheet.h"

namespace Playtest {
namespace {

constexpr int MostFilmFrames = 60;
constexpr int FilmWidth = 480;  // pixels of one cell
constexpr glm::ivec2 EffectPixels{200, 200};

/// What is on the screen now.
Sprite Snapshot(Session& session) {
    Picture picture = session.renderer().Screenshot();
    return {MakeTexture(picture.width, picture.height, {.mipmaps = true}, std::move(picture.pixels))};
}

void SheetFilm(Session& session, Arguments& arguments, Answer& answer) {
    const std::string file = arguments.Text();
    const int count = arguments.Number<int>();
    const float step = arguments.Duration();
    if (count < 1 || count > MostFilmFrames) throw Failure("a film has 1 to {} frames", MostFilmFrames);

    std::vector<SheetCell> cells;
    for (int frame = 0; frame < count; ++frame) {
        // The first cell shows the moment of the call, before anything runs. A film of 5 frames at
        // 0.5 s is thus labelled 0.00 to 2.00 and runs the game for 2 seconds, not 2.5.
        if (frame > 0) session.RunSeconds(step);
        cells.push_back({fmt::format("{:.2f}", frame * step), Snapshot(session)});
    }
    // Cells keep the shape of the screen: 1920 by 1080 gives 480 by 270.
    ShootSheet(session, cells, file, answer, {FilmWidth, FilmWidth * Screen::Height() / Screen::Width()});
}

/// A character on a lawn, for scale, far from any map and seen by a camera that draws in place of the game's.
void BuildEffectStage(Object& stage) {
    stage.SetPosition({0, 3000, 0});
    Art::Level::Ground(stage, Vec2(-40), Vec2(40), {.color = Color::Hex(0x5cb85a)});
    Art::AddCharacter(stage, "Default");
    Object& eye = stage.AddChild("Camera", {0, 3.5f, 5.5f});
    eye.LookAt(stage.position() + Axis::Up * 1.8f);
    auto& camera = eye.Add<Camera>();
    // It is not the main camera, so it does not take that role from the game's own.
    camera.isMain = false;
    camera.depth = Infinity;
}

void SheetEffects(Session& session, Arguments& arguments, Answer& answer) {
    const std::string file = arguments.Text();
    std::vector<SheetCell> cells;
    const Ref stage = AnyTemplate("EffectStage", BuildEffectStage).Instantiate();
    // Lives until the function returns, so it also spans the final ShootSheet.
    const ScreenSize small(EffectPixels);
    for (const std::string& name : Art::EffectNames()) {
        const Ref holder = stage->AddChild("Effect");
        Art::AddEffect(*holder, name);
        float age = 0;
        for (const float moment : {0.1f, 0.3f, 0.7f}) {
            // The moments are ages, not intervals. The exchange stores the new age and yields the
            // old one, so the session runs for 0.1, 0.2 and then 0.4 seconds.
            session.RunSeconds(moment - std::exchange(age, moment));
            cells.push_back({fmt::format("{} {:.1f}", name, moment), Snapshot(session)});
        }
        // Removed before the next effect is added, so that no picture shows two of them.
        holder->DestroyNow();
    }
    stage->DestroyNow();
    ShootSheet(session, cells, file, answer, EffectPixels);
}

}  // namespace

Commands MotionSheetCommands() {
    return {{"sheet effects", "FILE", SheetEffects}, {"sheet film", "FILE COUNT S", SheetFilm}};
}

}  // namespace Playtest
