/*
 * A follow rig with a touch field is dragged, blocked by solids and screened by things in its line
 * of sight, while the tests read the camera's distance and the alpha of what is drawn. Solids on
 * the ground layer bring the camera in; rivals, ladders and marked decorations fade instead and
 * leave it at its distance. The remaining tests cover panels created on first use, effects that
 * follow a hit, and box colliders fitted to meshes. Results are read only after enough frames for
 * movement, fading or delayed destruction to finish.
 */
#include "art/layers.h"
#include "art/model/model_builder.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "hub/content/kit.h"
#include "hub/kit/camera/occluder_fade.h"
#include "hub/kit/decorations.h"
#include "hub/kit/labels.h"
#include "hub/kit/number_format.h"
#include "hub/tables/tables.h"
#include "modes/shared/camera/follow_player.h"
#include "modes/shared/effects/hit_effects.h"
#include "modes/shared/hud/panel_spawning.h"
#include "modes/shared/map_tools.h"
#include "tests/support/engine_test.h"

// The pieces that the modes share and the hub does not need: the follow rig, panels made on demand, hit effects and
// the map tools.
namespace Common {
namespace {

using ModeKit = EngineTest;

// Builds the touch field before the rig, gives the rig a target at the origin and runs a frame.
// With no turn the camera hangs 10 metres back along negative z, which the positions in these
// tests rely on.
class FollowRig : public EngineTest {
protected:
    FollowRig() {
        Build([&] {
            AddTouchField(NewObject().Add<Canvas>().object());
            rig = Pavrel::AddFollowRig(NewObject());
        });
        rig->SetTarget(NewObject());
        RunFrames();
    }

    // The long wait after the finger is lifted lets the turn settle before a test reads the
    // angles.
    void Drag(Vec2 from, Vec2 by) {
        Input::Device::FingerDown(0, from);
        RunFrames();
        Input::Device::FingerMove(0, from + by);
        RunFrames(2);
        Input::Device::ReleaseAll();
        RunFrames(10);
    }

    Ref<Pavrel::pz_FollowPlayer> rig;
};

TEST_F(FollowRig, TurnsByTheRightHalfOnlyAndCrossesTheHorizonWithoutASnap) {
    Drag({300, 300}, {100, 0});
    EXPECT_NEAR(rig->transform().yaw(), 0, 0.01f);
    // The turn is 0.2 degrees a pixel: 100 to the side make a yaw of 20, and 25 up make a pitch of
    // -5, which reads as 355.
    Drag({900, 300}, {100, 25});
    EXPECT_TRUE(IsNear(rig->transform().eulerAngles(), {355, 20, 0}, 0.01f));
    // At that rate 300 pixels would be 60 degrees more, so the pitch stops at minY. It is a
    // negative angle, and 360 is added because Euler angles are read from 0 to 360.
    Drag({900, 300}, {0, 300});
    EXPECT_NEAR(rig->transform().eulerAngles().x, 360 + rig->minY, 0.01f);
}

TEST_F(FollowRig, ComesInFrontOfAWall) {
    NewObject("Wall", {0, 0, -3.5f}).SetLayer(Art::Layers::Ground).Add<BoxCollider>(Vec3{10, 10, 1});
    RunSeconds(2);
    // The near face of the wall is at z -3, and the camera stops 0.1 in front of it.
    EXPECT_NEAR(rig->cam->localPosition().z, -2.9f, 0.01f);
}

TEST_F(FollowRig, NeverStandsInOrBehindWhatIsSolidNotForAFrame) {
    // A wall that comes between at once, and a post just beside the line of sight, which a ray would miss.
    const std::pair<Vec3, Vec3> solids[] = {{{0, 0, -4}, {10, 10, 1}}, {{0.3f, 0, -5}, {0.4f, 10, 0.4f}}};
    for (const auto& [center, size] : solids) {
        // Three seconds let the camera settle at full distance, so that the new solid appears
        // between it and the target. The first frame after that is already checked: easing in
        // would leave the camera behind the solid for a while.
        RunSeconds(3);
        Object& solid = NewObject("Solid", center).SetLayer(Art::Layers::Ground);
        solid.Add<BoxCollider>(size);
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames();
            const Vec3 camera = rig->cam->position();
            // The post covers x from 0.1 to 0.5, so a ray along x 0 passes it by; the camera must
            // still come in front of its near face.
            ASSERT_GT(camera.z, center.z + size.z / 2) << "frame " << frame;
            ASSERT_FALSE(Physics::CheckSphere(camera, 0.09f, LayerMask::Of(Art::Layers::Ground)));
        }
        solid.Destroy();
    }
    RunSeconds(3);
    EXPECT_NEAR(rig->cam->localPosition().z, -10, 0.05f);  // and it eases back out
}

TEST_F(FollowRig, FadesARivalALadderOrALintelInTheWayInsteadOfComingIn) {
    const auto block = Art::ModelBuilder().Add(Art::Shapes::Box({3, 3, 0.5f}), {}).BuildMesh();
    struct Case {
        int layer;
        float beside;  // metres from the line of sight to the collider, which is smaller than what is drawn
        bool hasCollider;
    };
    // A rival's trigger is smaller than what is drawn of it; a ladder is only a trigger; a lintel has no collider.
    const Case cases[] = {
        {Art::Layers::Rival, 1.4f, true}, {Art::Layers::Ladder, 0, true}, {Art::Layers::Default, 0, false}};
    for (const auto [layer, beside, hasCollider] : cases) {
        // The object stands aside by `beside` and its model is shifted back by as much, so the
        // drawing is on the line of sight while the collider may be off it. For the rival, a
        // radius of 0.5 at 1.4 metres leaves a gap of 0.9.
        Object& thing = NewObject("Thing", {beside, 0, -5}).SetLayer(layer);
        auto& drawn = thing.AddChild("Model", {-beside, 0, 0}).Add<MeshRenderer>(block);
        if (hasCollider) {
            thing.Add<CapsuleCollider>(0.5f, 2.0f, Vec3{0, 1, 0}).SetTrigger();
        } else {
            MarkSeeThrough(thing, {"Lintel", "Thing"});
        }
        auto& name = thing.AddChild("Name", {-beside, 2.5f, 0}).Add<WorldText>("LemonLeo");
        RunSeconds(0.5f);
        EXPECT_LT(drawn.alpha(), 0.3f) << layer;
        if (hasCollider) EXPECT_EQ(name.alpha(), 0) << "a name over what is faded is not read as the player's";
        // The camera must not have moved in: these things are seen through, not avoided.
        EXPECT_NEAR(rig->cam->localPosition().z, -10, 0.05f);
        thing.SetPosition({20, 0, -5});
        RunSeconds(0.5f);
        EXPECT_FLOAT_EQ(drawn.alpha(), 1) << layer;
        EXPECT_FLOAT_EQ(name.alpha(), 1) << layer;
        thing.Destroy();
    }
}

/// Sets its text's alpha each frame, as a sign that fades by the camera's distance does.
struct FadesByItself : Component {
    Ref<WorldText> text;
    float alpha = 0.8f;
    // The alpha is written again each frame, so the fade cannot set the text once and leave it; it
    // has to reckon with a value that keeps coming back.
    void OnLateUpdate() override { text->SetAlpha(alpha); }
};

TEST_F(FollowRig, FadesASignBelowTheLineWithItsLettersOnceTheFigureReachesThatLow) {
    auto& fade = *rig->cam->object().Find<OccluderFade>();
    // Low between the camera and the point that it looks at: below the middle of one on foot, over a ride's body.
    Object& sign = NewObject("Sign", {0, -1.6f, -5});
    auto& board = sign.AddChild("Board").Add<MeshRenderer>(
        Art::ModelBuilder().Add(Art::Shapes::Box({1, 0.5f, 0.2f}), {}).BuildMesh());
    auto& letters = sign.AddChild("Lettering").Add<WorldText>("SLOW");
    auto& ownFade = sign.Add<FadesByItself>();
    ownFade.text = letters;
    MarkSeeThrough(sign, {"Sign"});
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(board.alpha(), 1) << "on foot";

    // bodyDrop sets how far below the target a thing still counts as in the way. The sign at -1.6
    // is too low for a figure on foot and is reached with a drop of 3.
    fade.bodyDrop = 3;  // metres down to the feet of a tall ride
    RunSeconds(0.5f);
    EXPECT_LT(board.alpha(), 0.3f);
    EXPECT_EQ(letters.alpha(), 0) << "letters left on a faded board would stand over the ride";

    fade.bodyDrop = OccluderFade::OnFootDrop;
    // The sign's own alpha changes from 0.8 to 0.3 while the letters are hidden. They must come
    // back to the new value; going back to one remembered from before the fade would end at 0.8.
    ownFade.alpha = 0.3f;  // the sign's own fade goes on meanwhile
    RunFrames(6);
    // Part of the way back, the letters are fainter than their own 0.3, so the two fades work
    // together and neither replaces the other.
    EXPECT_LT(letters.alpha(), 0.3f) << "on its way back";
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(board.alpha(), 1);
    EXPECT_FLOAT_EQ(letters.alpha(), 0.3f);
}

// A machine in the way fades whole, a part off the line and a part shown only later with it.
TEST_F(FollowRig, AMachineInTheWayFadesWholeWithAPartShownLater) {
    const auto block = Art::ModelBuilder().Add(Art::Shapes::Box(Vec3{1}), {}).BuildMesh();
    Object& machine = NewObject("Machine", {0, 0, -5});
    auto& body = machine.AddChild("Body").Add<MeshRenderer>(block);
    // The coin covers x from 2 to 3, well clear of the line of sight, so it can fade only by
    // belonging to the machine.
    auto& coin = machine.AddChild("Coin", {2.5f, 0, 0}).Add<MeshRenderer>(block);
    coin.object().SetActive(false);
    // SeeThrough is added while the coin is inactive. The coin must be found all the same, once it
    // is shown.
    machine.Add<SeeThrough>().fadesWhole = true;
    coin.object().SetActive(true);  // a coin brought after the machine was built
    RunSeconds(0.5f);
    EXPECT_LT(body.alpha(), 0.3f);
    EXPECT_LT(coin.alpha(), 0.3f) << "off the line, it fades with the machine";
    machine.SetPosition({20, 0, -5});
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(body.alpha(), 1);
    EXPECT_FLOAT_EQ(coin.alpha(), 1);
}

TEST_F(FollowRig, ThePlayerFadesALittleWhileAWallBringsTheCameraClose) {
    Object& player = NewObject("Player").SetTag("Player").SetLayer(Art::Layers::Player);
    // The capsule hangs below the target point, from y -1.8 to 0, so the camera looks at the top
    // of the player.
    player.Add<CapsuleCollider>(0.4f, 1.8f, Vec3{0, -0.9f, 0});
    auto& body =
        player.AddChild("Model").Add<MeshRenderer>(Art::ModelBuilder().Add(Art::Shapes::Box(Vec3{1}), {}).BuildMesh());
    rig->SetTarget(player);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(body.alpha(), 1) << "from ten metres";

    // The near face of the wall is at z -2, which brings the camera within about two metres of the
    // player; there the model goes to 0.4 and does not vanish.
    Object& wall = NewObject("Wall", {0, 0, -2.5f}).SetLayer(Art::Layers::Ground);
    wall.Add<BoxCollider>(Vec3{10, 10, 1});
    RunSeconds(0.5f);
    EXPECT_NEAR(body.alpha(), 0.4f, 0.01f);
    wall.Destroy();
    RunSeconds(3);
    EXPECT_FLOAT_EQ(body.alpha(), 1);
}

TEST_F(FollowRig, ZoomsAndComesBackToItsDistance) {
    auto& collider = rig->CameraCollider();
    collider.ZoomIn(true);
    RunSeconds(5.1f);
    EXPECT_FLOAT_EQ(collider.offer, -1);
    collider.ZoomOut();
    collider.SetDistancePlayerMax(6);
    RunSeconds(2);
    // With a maximum of 6 the camera comes to rest 7 metres back, in line with an offer of 1 added
    // to it.
    EXPECT_NEAR(rig->cam->localPosition().z, -7, 0.05f);

    collider.ZoomIn(false);
    RunFrames(5);
    EXPECT_LT(collider.offer, 0.8f);
    // The second call comes while the first has the offer below 0.8; six frames later it must be
    // at exactly 1, with nothing left over from the interrupted zoom.
    collider.ZoomIn(false);
    RunFrames(6);
    EXPECT_FLOAT_EQ(collider.offer, 1);
}

TEST_F(FollowRig, ASignFacesItsCameraAndHidesItsTextFromAfar) {
    auto& sign = NewObject().Add<CameraFoward>();
    sign.txtInfo = sign.object().AddChild("Text").Add<WorldText>();
    // The camera is turned first, so that a sign that merely kept its original direction would not
    // pass.
    Drag({900, 300}, {100, -100});
    EXPECT_TRUE(IsNear(sign.transform().forward(), rig->cam->forward(), 0.01f));
    for (const float distance : {71.0f, 69.0f}) {
        sign.player = NewObject("Player", {distance, 0, 0});
        // Culling is called directly, so the result does not wait for a frame; the text goes off
        // somewhere between 69 and 71 metres.
        sign.Culling();
        EXPECT_EQ(sign.txtInfo->IsActiveAndEnabled(), distance < 70);
    }
}

// Counts the calls of SetInfo, which is how a test tells that a panel was filled once and not at
// each access.
struct Filled : BaseUI {
    void SetInfo() override { ++fills; }
    int fills = 0;
};

struct Windows : UIManagerSingleton<Windows> {
    // Each lazy panel gets its manager and a function that supplies the template. The function
    // runs when the panel is wanted, not here; the one for `none` supplies an empty reference.
    Windows() : shop(*this, [this]() -> auto& { return shopTemplate; }), none(*this, [] { return Ref<Filled>(); }) {}

    Template<Filled> shopTemplate{"Shop", [](Object& root) -> Filled& { return AddPanel<Filled>(root, 10); }};
    LazyPanel<Filled> shop;
    LazyPanel<Filled> none;
};

TEST_F(ModeKit, ALazyPanelIsMadeUnderItsManagerAndFilledOnceAtItsFirstUse) {
    Windows& windows = NewObject("Windows").Add<Windows>();
    EXPECT_FALSE(windows.shop.IfMade());
    const int before = windows.object().childCount();

    Filled& shop = *windows.shop;
    EXPECT_EQ(&windows.shop.Get(), &shop);
    EXPECT_EQ(windows.shop->fills, 1);
    EXPECT_EQ(windows.object().childCount(), before + 1);
    // The cast turns the manager into the interface pointer that the panel holds, so that both
    // sides compare as the same type.
    EXPECT_EQ(shop.UiElement().UIManager.Get(), static_cast<IUiManager*>(&windows));

    shop.object().DestroyNow();  // it goes with its scene, say, and is made again when it is next wanted
    EXPECT_FALSE(windows.shop.IfMade());
    EXPECT_NE(&windows.shop.Get(), &shop);
    // The panel made anew is a fresh object and is filled again, so its own count is 1.
    EXPECT_EQ(windows.shop->fills, 1);

    // An access with no template throws, so callers do not get an empty panel back.
    EXPECT_THROW(windows.none.Get(), Fault);
}

TEST_F(ModeKit, AHitIsFollowedByItsExplosionEvenWhenTheVictimIsGone) {
    struct Pool : Component, Pavrel::IEffectPool {
        Ref<Object> InstantiateEffect(EffectType type, Vec3, Ref<Transform> parent) override {
            // Records the kind of effect and whether it was given a parent, which separates
            // effects that ride on the victim from those that stand alone.
            shown.emplace_back(type, static_cast<bool>(parent));
            return {};
        }
        std::vector<std::pair<EffectType, bool>> shown;
    };
    auto& pool = NewObject().Add<Pool>();
    auto& victim = NewObject().Add<Pavrel::PlayerEffectController>();
    victim.HandleEffectCombo(EffectType::BlackHolePull);
    victim.HandleEffectCombo(EffectType::FreezeExplosive);
    // The victim is destroyed after 3 seconds. The explosion that follows the pull has no parent,
    // so it can still appear; the freeze has no such follow-up.
    victim.object().Destroy(3);
    RunSeconds(4.1f);
    EXPECT_EQ(pool.shown, (decltype(pool.shown){{EffectType::BlackHolePull, true},
                                                {EffectType::FreezeExplosive, true},
                                                {EffectType::BlackHoleExplosive, false}}));
}

TEST_F(ModeKit, BoxCollidersFitTheirMeshAndAreAddedOnce) {
    Object& root = NewObject();
    Object& piece = root.AddChild("Piece");
    // The corners reach 2, 4 and 6 along the axes from the origin, so the middle of the box is {1,
    // 2, 3}.
    piece.Add<MeshRenderer>(MakeMesh({{{{0, 0, 0}}, {{2, 4, 0}}, {{0, 0, 6}}}, {0, 1, 2}}));
    Cobrin::AddBoxColliders(root);
    // The second pass must find the collider of the first and add no other.
    Cobrin::AddBoxColliders(root);
    ASSERT_EQ(root.FindAllInChildren<Collider>().size(), 1u);
    EXPECT_TRUE(IsNear(piece.Get<BoxCollider>().center(), {1, 2, 3}));
    Cobrin::DestroyAllBoxColliders(root);
    // A frame runs before the check, so that colliders whose removal waits for the end of a frame
    // are gone.
    RunFrames();
    EXPECT_FALSE(piece.Find<Collider>());
}

}  // namespace
}  // namespace Common
