#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/roster.h"
#include "engine/ui/world_text.h"
#include "hub/hub.h"

namespace Common {

/// Marks scenery that has no collider where a camera passes, such as a lintel over a door or the crown of a tree:
/// what is drawn of it and below it fades as thin things do, and what is written on it goes with it.
class SeeThrough : public Component {
public:
    /// Metres: above 0, what is drawn of it within this of the camera fades too, off the line of sight as well; for
    /// something so big that a part beside the camera fills much of the view.
    float nearTheEye = 0;
    /// Once any of its pieces stands in the way, all of them fade: one machine, not a body faded round solid parts.
    bool fadesWhole = false;

private:
    void OnEnable() override;
    void OnDisable() override { roster.Leave(); }

    friend class OccluderFade;
    Roster<SeeThrough> roster;
    std::vector<Ref<MeshRenderer>> drawn;  // scenery keeps its meshes
    std::vector<Ref<WorldText>> written;
};

/// The props whose crowns hang at a camera's height.
inline constexpr std::array<std::string_view, 6> CrownedProps{"tree",      "pine",    "palm",
                                                              "toadstool", "parasol", "lollipop"};

/// Marks every object of those names below `root`, fading near the eye within `nearTheEye` metres.
void MarkSeeThrough(Object& root, std::span<const std::string_view> names, float nearTheEye = 0);
inline void MarkSeeThrough(Object& root, std::initializer_list<std::string_view> names, float nearTheEye = 0) {
    MarkSeeThrough(root, std::span(names.begin(), names.size()), nearTheEye);
}

/// Fades the thin things that come between its camera and the player (the point that the camera turns about, its
/// parent, and the body below it), or that stand within a metre of the camera: ladders, rivals, guards. They move or
/// are climbed past, so pulling the camera in front of them would make it dart in and out; faded, they leave the player
/// in view and the framing as it was. The name over a faded character goes with it, so that it is not read as the
/// player's. Backed against a wall, the camera comes close to the player, whose own head would then fill the view: the
/// player fades too, less.
class OccluderFade : public Component {
public:
    LayerMask layers;      // of the colliders, triggers too, whose objects and all below them may fade
    LayerMask players{0};  // of the player's colliders; none for a camera that looks over the player's shoulder
    float fadedAlpha = 0.25f;
    float fadeTime = 0.15f;  // seconds from seen to faded, and back
    /// Metres from the point that the camera turns about down to the lowest point that it keeps in sight: the middle
    /// of a player on foot. One who rides something tall sits high over its body, which needs more.
    float bodyDrop = OnFootDrop;
    static constexpr float OnFootDrop = 1.2f;

private:
    template <class Drawn>
    struct Faded {
        Ref<Drawn> drawn;
        float alpha;  // its own
        bool inTheWay;
        float share;    // of its own alpha that it shows
        float shownAs;  // the alpha given it last, to tell whether something else has set one since
    };

    void OnEnable() override;
    void OnDisable() override;
    Task Keep();
    void Fade();
    void MarkInTheWay(const Object& actor, Vec3 eye, std::span<const Vec3> ends);
    void MarkThePlayer(Vec3 pivot);
    bool MarkInTheWay(const Ref<MeshRenderer>& renderer, Vec3 eye, std::span<const Vec3> ends);

    std::vector<Faded<MeshRenderer>> faded;
    std::vector<Faded<WorldText>> fadedLabels;
    std::vector<Faded<MeshRenderer>> fadedPlayer;
    TaskHandle keeping;
};

}  // namespace Common
