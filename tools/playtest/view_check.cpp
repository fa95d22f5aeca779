#include "tools/playtest/view_check.h"

#include "art/level/hiding_place.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing.h"
#include "engine/ui/inspection.h"
#include "engine/ui/joystick.h"
#include "engine/ui/world_text.h"
#include "hub/kit/labels.h"

namespace Playtest {
namespace {

enum ViewMark : std::uint8_t { FigureMark = 2, OtherMark = 3 };

constexpr float MostPixels = 640 * 360;  // of the picture looked at: enough for honest shares, cheap to draw
constexpr float LeastTextAlpha = 0.5f;   // a text fainter than this is no longer read
constexpr float LeastHiding = 0.5f;      // a model fainter than this hides nothing behind it
constexpr float LabelShare = 0.15f;      // of the figure's shown pixels that a text must lie across
constexpr float CoveredShare = 0.1f;     // of a sign's letters that must lie under a control
constexpr float LargestControl = 0.2f;   // of the screen: a look area or a full-screen catcher is no control

/// The player, and the ride that carries it: a seated rider is a child of its ride, which is drawn and moves.
std::vector<Ref<Object>> FigureRoots(Object& player) {
    std::vector<Ref<Object>> roots{player};
    for (Ref<Object> above = player.parent(); above; above = above->parent()) {
        const bool moves = std::ranges::any_of(above->components(), [](const auto& component) {
            return dynamic_cast<const PhysicsActor*>(component.get()) != nullptr;
        });
        if (moves || above->Find<MeshRenderer>()) {
            roots.push_back(above);
            break;
        }
    }
    return roots;
}

/// Whether a body, a character or an agent carries it: a name over a runner moves on, a sign stands to be read.
bool IsCarried(const Object& object) {
    for (const Object* at = &object; at; at = at->parent().Get()) {
        for (const auto& component : at->components()) {
            if (dynamic_cast<const PhysicsActor*>(component.get())) return true;
        }
    }
    return false;
}

bool IsFigure(const Object& object, const std::vector<Ref<Object>>& roots) {
    return std::ranges::any_of(roots, [&](const Ref<Object>& root) { return root && object.IsWithin(*root); });
}

/// Whether the level hides the player behind it on purpose, as a pit's walls do: then only what else comes between
/// the camera and the player counts against the view.
bool IsHidingPlace(const MeshRenderer& model) {
    const auto place = model.object().FindInParents<Art::Level::HidingPlace>();
    return place && place->IsActiveAndEnabled();
}

/// Whether the game draws any of the figure at all: one it hides on purpose, or looks out of in the first person
/// with the camera leaving the player's layer out, is no view lost.
bool IsFigureDrawn(const std::vector<Ref<Object>>& roots, const Camera& camera) {
    for (const auto& root : roots) {
        for (const auto& renderer : root->FindAllInChildren<MeshRenderer>()) {
            if (renderer->IsActiveAndEnabled() && renderer->alpha() > 0 && renderer->mesh() &&
                camera.layers.Has(renderer->object().layer()))
                return true;
        }
    }
    return false;
}

/// The share of the figure's outline on the screen that lies within the screen's edges. The marked picture holds only
/// what is in it, so a figure half out past an edge would count as whole by its marks alone.
float ShareWithinScreen(const std::vector<Ref<Object>>& roots, const Camera& camera) {
    Area outline{Vec2(Infinity), Vec2(-Infinity)};
    for (const auto& root : roots) {
        for (const auto& renderer : root->FindAllInChildren<MeshRenderer>()) {
            if (!renderer->IsActiveAndEnabled() || renderer->alpha() <= 0 || !renderer->mesh() ||
                !camera.layers.Has(renderer->object().layer()))
                continue;
            const Bounds bounds = renderer->bounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                                 corner & 4 ? bounds.max.z : bounds.min.z};
                const Vec3 pixel = camera.WorldToScreenPoint(point);
                // Reaching behind the eye, its outline has no edge on the screen to be held against: the marks judge.
                if (pixel.z <= 0) return 1;
                outline.min = glm::min(outline.min, Vec2(pixel));
                outline.max = glm::max(outline.max, Vec2(pixel));
            }
        }
    }
    if (outline.IsEmpty()) return 1;
    const Area screen{Vec2(0), Screen::Size()};
    const Area within = screen.Intersection(outline);
    return within.IsEmpty() ? 0 : within.size().x * within.size().y / (outline.size().x * outline.size().y);
}

/// The controls that a thumb rests on: buttons a finger can reach, and the stick.
std::vector<std::pair<Area, std::string>> Controls() {
    const Vec2 screen = Screen::Size();
    const float largest = LargestControl * screen.x * screen.y;
    std::vector<std::pair<Area, std::string>> controls;
    for (const auto& button : Inspection::Buttons()) {
        const Area& area = button.area;
        if (button.scrolledAway || area.size().x * area.size().y > largest) continue;
        if (!Inspection::TouchPoint(button.button->object())) continue;
        controls.emplace_back(area, button.label.empty() ? button.button->object().name() : button.label);
    }
    for (const Joystick* stick : Roster<Joystick>::All()) {
        if (stick->object().FindInParents<WorldCanvas>()) continue;
        const Rect& seen = stick->base ? *stick->base : Rect::Of(stick->object());
        controls.emplace_back(seen.ScreenArea(), "the stick");
    }
    return controls;
}

float AreaOf(const Area& area) {
    return area.IsEmpty() ? 0 : area.size().x * area.size().y;
}

}  // namespace

ViewFigures LookAtView(Session& session) {
    ViewFigures figures;
    const auto camera = Camera::Main();
    const auto player = Scenes::FindWithTag("Player");
    bool worldHidden = false;
    DrawHooks::WorldHidden()(worldHidden);
    if (!camera || !player || worldHidden) return figures;
    figures.looked = true;

    const std::vector<Ref<Object>> roots = FigureRoots(*player);
    const Vec2 screen = Screen::Size();
    const float scale = std::min(1.0f, std::sqrt(MostPixels / (screen.x * screen.y)));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(screen * scale)), glm::ivec2(1));
    const Vec2 toPicture = Vec2(size) / screen;
    Renderer& renderer = session.renderer();
    // What has faded out of the camera's way, a wall or a rival, lets the eye through; the figure counts as it is
    // drawn, however faded, as fading is how a game keeps it in view behind something.
    bool hidingPlaceInView = false;
    const MarkOf seenAs = [&](const MeshRenderer& model) {
        if (IsFigure(model.object(), roots)) return int{FigureMark};
        if (model.alpha() < LeastHiding) return -1;
        hidingPlaceInView = hidingPlaceInView || IsHidingPlace(model);
        return int{OtherMark};
    };
    const MarkedPicture all = renderer.DrawMarks(*camera, size, seenAs, true);
    const MarkedPicture alone = renderer.DrawMarks(
        *camera, size,
        [&](const MeshRenderer& model) { return IsFigure(model.object(), roots) ? int{FigureMark} : -1; }, false);

    const float pixels = static_cast<float>(all.marks.size());
    auto shown = static_cast<float>(std::ranges::count(all.marks, FigureMark));
    const auto whole = static_cast<float>(std::ranges::count(alone.marks, FigureMark));
    // What hides the player on purpose is left out of what covers the figure; it still counts as near the camera, and
    // the letters of a text behind it stay hidden.
    if (hidingPlaceInView && shown < whole) {
        const MarkedPicture open = renderer.DrawMarks(
            *camera, size,
            [&](const MeshRenderer& model) {
                return !IsFigure(model.object(), roots) && IsHidingPlace(model) ? -1 : seenAs(model);
            },
            true);
        shown = static_cast<float>(std::ranges::count(open.marks, FigureMark));
    }
    int near = 0;
    for (std::size_t i = 0; i < all.marks.size(); ++i) {
        if (all.marks[i] != MarkedPicture::Sky && all.distances[i] < NearReach * 10) ++near;
    }
    figures.near = near / pixels;
    figures.figure = whole > 0                       ? shown / whole * ShareWithinScreen(roots, *camera)
                     : IsFigureDrawn(roots, *camera) ? 0
                                                     : 1;

    const View view = camera->view();
    const auto controls = Controls();
    for (const WorldText* text : Roster<WorldText>::All()) {
        const auto sighting = Sight(*text, view);
        if (!sighting || sighting->alpha * text->alpha() < LeastTextAlpha) continue;
        const auto [low, high] = text->Bounds();
        Area area{Vec2(Infinity), Vec2(-Infinity)};
        bool behind = false;
        for (const Vec2& corner : {low, high, Vec2{low.x, high.y}, Vec2{high.x, low.y}}) {
            const Vec3 pixel = camera->WorldToScreenPoint(sighting->plane(corner));
            behind = behind || pixel.z <= 0;
            area.min = glm::min(area.min, Vec2(pixel));
            area.max = glm::max(area.max, Vec2(pixel));
        }
        if (behind) continue;
        // In the picture's pixels, as far as the picture goes.
        const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(area.min * toPicture)), glm::ivec2(0), size);
        const glm::ivec2 to = glm::clamp(glm::ivec2(glm::ceil(area.max * toPicture)), glm::ivec2(0), size);
        if (from.x >= to.x || from.y >= to.y) continue;
        // The letters are drawn where nothing nearer stands; the figure shows through where it is nearer.
        const float at = sighting->distance;
        int acrossFigure = 0, seen = 0, letters = 0;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                ++letters;
                const std::uint8_t mark = all.MarkAt(x, y);
                const bool nearer = mark != MarkedPicture::Sky && all.DistanceAt(x, y) < at - 0.1f;
                if (!nearer) ++seen;
                if (mark == FigureMark && !nearer) ++acrossFigure;
            }
        }
        if (!figures.label && shown > 0 && acrossFigure >= LabelShare * shown && !IsFigure(text->object(), roots))
            figures.label = text->PlainText();
        // One that the labels' layout is taking out of the way is on its way out, whatever it shows at this frame; one
        // faded part way by its distance alone stands there to be read.
        const bool givingWay = Common::LabelLayout::IsGivingWay(*text);
        if (figures.covered || seen * 2 < letters || givingWay || IsCarried(text->object())) continue;
        for (const auto& [control, name] : controls) {
            if (AreaOf(control.Intersection(area)) >= CoveredShare * AreaOf(area)) {
                figures.covered = text->PlainText();
                figures.coveredBy = name;
                break;
            }
        }
    }
    return figures;
}

std::optional<std::string> Lost(const ViewFigures& figures) {
    if (!figures.looked) return std::nullopt;
    std::vector<std::string> broken;
    if (figures.figure < LeastFigureShown)
        broken.push_back(fmt::format("{:.0f}% of the player's figure shows", figures.figure * 100));
    if (figures.near > MostNearShare)
        broken.push_back(fmt::format("what is within {} m of the camera takes {:.0f}% of the screen", NearReach,
                                     figures.near * 100));
    if (figures.label) broken.push_back(fmt::format("the text '{}' lies across the player", *figures.label));
    if (figures.covered)
        broken.push_back(
            fmt::format("the sign '{}' lies under '{}'", *figures.covered, figures.coveredBy.value_or("")));
    if (broken.empty()) return std::nullopt;
    return fmt::format("{}", fmt::join(broken, "; "));
}

void WatchView(Session& session, bool on) {
    if (!on) {
        session.watch = nullptr;
        return;
    }
    struct Watch {
        double nextLook = 0;
        std::optional<double> lostSince;
    };
    session.watch = [&session, watch = Watch{session.time()}]() mutable {
        const double now = session.time();
        if (now + 1e-9 < watch.nextLook) return;
        watch.nextLook = now + LookEvery;
        const auto lost = Lost(LookAtView(session));
        if (!lost) {
            watch.lostSince.reset();
            return;
        }
        if (!watch.lostSince) watch.lostSince = now;
        const double lasted = now - *watch.lostSince;
        if (lasted + 1e-9 < LongestLoss) return;
        watch.lostSince.reset();
        const auto player = Scenes::FindWithTag("Player");
        const Vec3 at = player ? player->position() : Vec3(0);
        throw Failure("the view has been lost for {:.1f} s at {:.1f} {:.1f} {:.1f}: {}", lasted, at.x, at.y, at.z,
                      *lost);
    };
}

}  // namespace Playtest
