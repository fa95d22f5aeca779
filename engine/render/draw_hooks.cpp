/*
 * Hands out references to four signals kept together in one `Hooks` object that comes from
 * `PerRun`, so whoever connects and whoever raises a signal meet at the same one.
 */
#include "engine/base/per_run.h"
#include "engine/render/renderer.h"

namespace Engine::DrawHooks {
namespace {

struct Hooks {
    Signal<const View&> pose;
    Signal<const View&, DrawList&, DrawList&> world;
    Signal<DrawList&> overlay;
    Signal<bool&> worldHidden;
};

}  // namespace

Signal<const View&>& Pose() {
    return PerRun<Hooks>().pose;
}
Signal<const View&, DrawList&, DrawList&>& World() {
    return PerRun<Hooks>().world;
}
Signal<DrawList&>& Overlay() {
    return PerRun<Hooks>().overlay;
}
Signal<bool&>& WorldHidden() {
    return PerRun<Hooks>().worldHidden;
}

}  // namespace Engine::DrawHooks
