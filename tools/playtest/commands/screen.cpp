/*
 * Reports the texts and buttons on the screen, saves screenshots, and lets a free camera take over
 * the picture. The lists come from Inspection and go into the answer as items. The free camera is
 * remembered per run, so that a later command can find and remove it.
 */
#include "engine/render/camera.h"
#include "engine/ui/inspection.h"
#include "tools/playtest/command.h"

namespace Playtest {
namespace {

/// Draws in place of the game's cameras, which go on as before.
struct FreeCamera {
    Ref<Object> object;
};

void ListTexts(Session&, Arguments&, Answer& answer) {
    Answer& items = answer["items"] = Answer::array();
    for (const auto& shown : Inspection::Texts())
        items.push_back({{"name", shown.object->name()}, {"text", shown.text}});
}

void ListButtons(Session&, Arguments&, Answer& answer) {
    Answer& items = answer["items"] = Answer::array();
    for (const auto& shown : Inspection::Buttons()) {
        Object& object = shown.button->object();
        Answer item{{"name", object.name()}, {"text", shown.label}};
        // The keys "disabled" and "covered" appear only when they hold. A button that is scrolled
        // away has no touch point to look for, so it is not reported as covered.
        if (!shown.interactable) item["disabled"] = true;
        if (!shown.scrolledAway && !Inspection::TouchPoint(object)) item["covered"] = true;
        items.push_back(item);
    }
}

void Shot(Session& session, Arguments& arguments, Answer&) {
    const std::string file = arguments.Text();
    if (!session.renderer().Screenshot().SavePng(file)) throw Failure("cannot write {}", file);
}

void ViewOff(Session&, Arguments&, Answer&) {
    // The stored reference is not cleared here, so a second call depends on it testing false once
    // its object is gone.
    if (const auto object = PerRun<FreeCamera>().object) object->DestroyNow();
}

void ViewFrom(Session& session, Arguments& arguments, Answer& answer) {
    const Vec3 position = arguments.Point();
    const Vec3 target = arguments.Point();
    // Both points are read first, so a command that fails on its arguments leaves the earlier view
    // standing. The old camera must go before the new one is stored, or nothing would refer to it
    // any more.
    ViewOff(session, arguments, answer);

    Object& object = Scenes::Current().Add("FreeCamera", position);
    object.LookAt(target);
    auto& camera = object.Add<Camera>();
    camera.isMain = false;
    camera.depth = Infinity;
    PerRun<FreeCamera>().object = object;
}

}  // namespace

Commands ScreenCommands() {
    return {
        {"texts", "", ListTexts},    {"buttons", "", ListButtons},
        {"shot", "FILE", Shot},      {"camera", "X Y Z TX TY TZ", ViewFrom},
        {"camera off", "", ViewOff},
    };
}

}  // namespace Playtest
