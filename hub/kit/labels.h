#pragma once

#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/roster.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "hub/hub.h"

namespace Common {

/// Turns its object, and so a sign of several pieces, to face the camera. A lone `WorldText` does that by itself.
/// It turns after the frame's moves, so that a label on something that turns, such as a rival's name, is not dragged
/// round behind it. Where the player comes from, and whether the text hides beyond `activeDistance`, the one that
/// places it chooses.
class CameraFoward : public TickableBehaviour {
public:
    Ref<Camera> main;
    Ref<WorldText> txtInfo;
    Ref<Transform> player;     // set by the one that places it, or found by `findPlayer`
    float activeDistance = 5;  // metres; 70 once enabled

    /// Where the scene's player is: asked a frame after the start, and again each tick while there is none, as a new
    /// outfit brings a new body. Unset, `player` is left to the one that places it.
    std::function<Ref<Transform>()> findPlayer;
    /// The text shows exactly while the player is within `activeDistance`, looked at each tick.
    bool hidesFar = false;

    /// Shows the text only while the player is within `activeDistance`.
    void Culling();

    void OnTickableEnabled() override;
    void OnTickableUpdated(float dt) override;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    Task TakePlayer();

    bool hasLooked = false;  // the first frame after the start has passed
};

/// Runs a texture, such as a rainbow, across the letters of a text.
class ScrolTextMesh : public TickableBehaviour {
public:
    float speed = 0.1f;  // repeats a second
    SharedTexture texture;
    Ref<WorldText> txPro;  // either text is optional
    Ref<Text> txProUI;

    void ChangedTexture(SharedTexture newTexture);
    void OnTickableUpdated(float dt) override;

private:
    void OnStart() override { ChangedTexture(texture); }

    float offset = 0;
};

/// A figure that the labels in the world keep off, such as the player's: a label that turns to the camera gives way
/// while its letters would lie across the box round the figure's drawn models on the screen, as it does to the HUD.
/// The figure is its object with all that hangs below it, such as what it carries; its own labels stay.
class KeepLabelsOff : public Component {
public:
    static const std::vector<KeepLabelsOff*>& All() { return Roster<KeepLabelsOff>::All(); }

private:
    void OnEnable() override { roster.Join(*this); }
    void OnDisable() override { roster.Leave(); }

    Roster<KeepLabelsOff> roster;
};

/// Keeps the labels in the world readable: each frame, a label that would lie over a nearer one, under the HUD's
/// buttons, stick, texts and images, across a figure that keeps labels off, or across the screen's edge, fades out of
/// the way, and comes back when the way is clear. Far labels fade before they go, and so does one behind a wall or
/// floor of the level.
/// Signs that do not turn to the camera, by themselves or by a `CameraFoward`, stand where they are, and nearer labels
/// may cover them; one made to give way goes only from under the HUD.
class LabelLayout : public Component {
public:
    float fadeTime = 0.2f;         // seconds to give way or come back
    float farFade = 0.2f;          // the last share of a label's distance over which it fades
    float margin = 6;              // pixels kept clear round each label
    float wallCheckEvery = 0.15f;  // seconds between two looks at whether a label is behind the level
    /// The share of a still sign's letters under the HUD at which it gives way: a button's corner over its last
    /// letter leaves it to be read.
    float stillSignShare = 0.05f;

    /// A label that others give way to, such as that of a zibbit about to be taken, for as long as it is favoured.
    static void Favour(const WorldText& label, bool favoured);

    static bool IsFavoured(const WorldText& label);

    /// A sign that stands still but gives way to the HUD where a part of its letters would lie under it: a banner
    /// that the camera comes to see from below, high at the screen's side where the HUD's buttons lie. Nearer labels
    /// and the screen's edge leave it standing, as they do any still sign.
    static void GivesWay(const WorldText& sign);
    /// Each lettering of a sign of several pieces, such as both faces of an arch.
    static void GivesWay(const Object& sign);

    /// Whether the layout is taking the label out of the way now, on its way out whatever it still shows.
    static bool IsGivingWay(const WorldText& label);

private:
    struct Candidate {
        WorldText* label;
        float distance;  // metres from the camera, less for a favoured one
        Area area;       // pixels
        bool turns;      // faces the camera
        bool yields;     // stands still, but gives way to the HUD
        const Object* group;
    };
    struct Taken {
        Area area;
        const Object* group;  // none for the HUD
    };

    /// The camera's frame, worked out once a frame.
    struct Viewpoint {
        explicit Viewpoint(const Camera& camera);

        /// Whether a ball lies wholly behind the camera or beyond one edge of its view, so that nothing in it can
        /// be on screen. Most labels out of view are passed over so, for the price of one point's turn.
        bool Beyond(Vec3 centre, float radius) const;

        const Camera& camera;
        const Transform& eye;
        Quat toEye;
        Vec3 from;
        Vec2 half;        // of the view, seen a metre ahead
        Vec2 edgeLength;  // of the normals of its edges' planes
    };

    void OnLateUpdate() override;
    void FindHud();
    std::optional<Area> ScreenArea(const WorldText& label, const Viewpoint& viewpoint, Vec2 screen) const;
    void FindFigures(const Camera& camera);
    bool BehindLevel(const WorldText& label, Vec3 eye);

    struct WallCheck {
        float age = 0;  // seconds since the last look
        bool hidden = false;
        bool seen = false;  // this frame, so that those gone are forgotten
    };

    std::vector<Area> hud;    // pixels
    float hudAge = Infinity;  // seconds since `hud` was found
    std::vector<Candidate> candidates;
    std::vector<Taken> taken;
    struct Figure {
        Area area;  // pixels
        const Object* holder;
    };
    std::vector<Figure> figures;
    std::unordered_map<const WorldText*, WallCheck> walls;
};

}  // namespace Common
