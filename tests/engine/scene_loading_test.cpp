/*
 * Checks how scenes are loaded, woken and unloaded, and which scene the objects made along the way
 * belong to. A test gives Scenes a catalogue of named recipes, asks for a load, runs frames until
 * the handle it got back is done, and then looks at the scene through that handle. Additive loads
 * finish within a frame, while Beside loads are built over several frames as play goes on, and
 * both have to end in the same result. The recipes plant small components that record what they
 * saw, and the order of waking goes into one list that PerRun hands to components and tests alike.
 */
#include "engine/scene/scene_loading.h"

#include "engine/nav/nav_surface.h"
#include "engine/nav/navigation.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using SceneLoading = EngineTest;

/// Counts the frames that it is updated in.
struct Ticker final : Component {
    void OnUpdate() override { ++frames; }
    int frames = 0;
};

/// What it saw of its scene when it woke.
struct Observer final : Component {
    void OnWake() override {
        roots = object().scene().rootCount();
        // The point is in the middle of AddLevel's floor, between the crates, so it is found if
        // the navigation mesh is in place by the time of waking.
        footing = Navigation::NearestPoint({60, 0, 60}, 1).has_value();
        order.push_back(object().name());
    }
    int roots = 0;
    bool footing = false;
    // The same list as the one the tests fetch by this type, so it collects names across all
    // observers and has to be cleared between loads.
    std::vector<std::string>& order = PerRun<std::vector<std::string>>();
};

const Template<Ticker> Spark("Spark", [](Object& root) -> Ticker& { return root.Add<Ticker>(); });

TEST_F(SceneLoading, ThePlayerAndSpawnsOutliveALevelLoadedAfterThem) {
    Ref<Object> player, levelProp;
    Scenes::SetCatalogue({
        {.name = "Mode",
         .recipe =
             [&](Scene& scene) {
                 Scenes::SetCurrent(scene);
                 player = scene.Add("Player");
             }},
        {.name = "Level", .recipe = [&](Scene&) { levelProp = Spark.Instantiate().object(); }},
        {.name = "Other", .recipe = [](Scene&) {}},
    });
    Scenes::Load("Mode", LoadMode::Single);
    const auto level = Scenes::Load("Level", LoadMode::Additive);
    RunFrames();
    EXPECT_EQ(&levelProp->scene(), level.scene().Get()) << "what a level's recipe spawns belongs to the level";

    const Ref<Ticker> spawned = Spark.Instantiate();  // as a pool makes a copy
    EXPECT_EQ(spawned->object().scene().name(), "Mode");
    Scenes::Unload(level.scene());
    RunFrames();
    // A Ref turns false when its object is destroyed, so this tells who went with the level and
    // who stayed.
    EXPECT_TRUE(player && spawned);
    EXPECT_FALSE(levelProp);

    // Without a named scene, spawns join the latest one, as they always did; and a name ends with its scene.
    Scenes::Unload(Scenes::Named("Mode"));
    Scenes::Load("Other", LoadMode::Additive);
    RunFrames();
    EXPECT_EQ(Spark.Instantiate().object().scene().name(), "Other");
}

/// Puts up a flag of its own, without a parent, as it wakes.
struct FlagRaiser final : Component {
    // Asks for the current scene, which "Mode" has claimed for itself. While a level wakes, the
    // answer has to be that level, or the flag would outlive it.
    void OnWake() override { flag = Scenes::Current().Add("Flag"); }
    Ref<Object> flag;
};

TEST_F(SceneLoading, WhatALevelMakesAsItWakesIsTheLevelsHoweverItIsLoaded) {
    Scenes::SetCatalogue({
        {.name = "Mode", .recipe = [](Scene& scene) { Scenes::SetCurrent(scene); }},
        {.name = "Level",
         .recipe = [](Scene& scene) { scene.AddTree("Post", [](Object& root) { root.Add<FlagRaiser>(); }); }},
    });
    Scenes::Load("Mode", LoadMode::Single);
    for (const LoadMode mode : {LoadMode::Additive, LoadMode::Beside}) {
        const auto level = Scenes::Load("Level", mode);
        // The cap turns a load that never ends into a failed check below instead of a test that
        // hangs.
        for (int frame = 0; frame < 10 && !level.IsDone(); ++frame) RunFrames();
        ASSERT_TRUE(level.Succeeded());
        const auto raiser = Scenes::Find<FlagRaiser>();
        ASSERT_TRUE(raiser && raiser->flag);
        // Copied out, because the raiser itself is destroyed with the level.
        const Ref<Object> flag = raiser->flag;
        EXPECT_EQ(flag->scene().name(), "Level") << static_cast<int>(mode);
        Scenes::Unload(level.scene());
        RunFrames();
        EXPECT_FALSE(flag) << "it goes with its level";
    }
}

TEST_F(SceneLoading, ALevelLoadedAheadCanBeSwitchedOffBeforeAnythingInItStarts) {
    Scenes::SetCatalogue({{.name = "Next", .recipe = [](Scene& scene) {
                               scene.AddTree("Map", [](Object& root) { root.AddChild("Spark").Add<Ticker>(); });
                           }}});
    // This handler runs once the scene is built but before its components start, so switching off
    // the root here keeps the Ticker below it from a single update.
    Scenes::Loaded().Add(&owner, [](Scene& scene) { scene.root(0).SetActive(false); });
    const auto next = Scenes::Load("Next", LoadMode::Beside);
    for (int frame = 0; frame < 10 && !next.IsDone(); ++frame) RunFrames();
    ASSERT_TRUE(next.Succeeded());
    RunFrames(3);
    // The object is switched off, so a plain search would pass it by.
    const auto ticker = Scenes::Find<Ticker>(Inactive::Include);
    ASSERT_TRUE(ticker);
    EXPECT_EQ(ticker->frames, 0);
    ticker->object().root().SetActive(true);
    RunFrames();
    EXPECT_EQ(ticker->frames, 1) << "switched on, it plays";
}

/// A level of many small trees on a floor, with its navigation mesh.
void AddLevel(Scene& scene) {
    // Centred at 60 with a thickness of 1, the floor covers 0 to 120 on x and z, and its top is at
    // y = 0.
    scene.AddTree("Floor", [](Object& root) { root.Add<BoxCollider>(Vec3{120, 1, 120}); }, {60, -0.5f, 60});
    for (int i = 0; i < 100; ++i) {
        const int row = i / 10, column = i % 10;
        // Crates stand 12 m apart, ten to a row. Number 37 is in row 3, column 7, and so at (90,
        // 1, 42), and its height of 2 puts its underside on the floor.
        const Vec3 place{12.0f * static_cast<float>(column) + 6, 1, 12.0f * static_cast<float>(row) + 6};
        scene.AddTree(
            fmt::format("Crate{}", i),
            [](Object& root) {
                root.Add<BoxCollider>(Vec3{3, 2, 3});
                root.AddChild("Lid", {0, 1, 0}).Add<BoxCollider>(Vec3{2, 0.5f, 2});
                root.Add<Observer>();
            },
            place);
    }
    // Brings the level to 102 roots: the floor, 100 crates and this one. The tests count on that
    // number.
    scene.Add("Navigation").Add<NavSurface>();
}

TEST_F(SceneLoading, ALevelBesidePlayIsBuiltOverFramesAndWakesWhole) {
    Scenes::SetCatalogue({{.name = "Level", .recipe = AddLevel}, {.name = "Empty", .recipe = [](Scene&) {}}});
    auto& ticker = NewObject("Play").Add<Ticker>();
    const auto& order = PerRun<std::vector<std::string>>();

    const auto besides = Scenes::Load("Level", LoadMode::Beside);
    RunFrames();
    const auto after = Scenes::Load("Empty", LoadMode::Additive);
    // Starts at 1 for the frame already run above, so that it can be compared with the Ticker's
    // own count.
    int frames = 1, lastRoots = 0;
    bool grewInSteps = false;
    while (!besides.IsDone() && frames < 200) {
        RunFrames();
        ++frames;
        const int roots = besides.scene() ? besides.scene()->rootCount() : 0;
        // True if the count rose when some roots were already there and others still to come. The
        // jump from nothing to the first roots doesn't count, nor does a jump straight to 102.
        grewInSteps |= roots > lastRoots && roots < 102 && lastRoots > 1;
        lastRoots = roots;
        // Once the load is done the observers have woken, so the two checks below no longer hold.
        if (besides.IsDone()) break;
        EXPECT_TRUE(order.empty()) << "the game's components wait for the whole scene";
        EXPECT_FALSE(after.IsDone()) << "a later operation waits for the load";
    }
    ASSERT_TRUE(besides.Succeeded());
    EXPECT_TRUE(grewInSteps);
    EXPECT_GT(frames, 5);
    // One update for each frame run: the load neither held play up nor made it run twice.
    EXPECT_EQ(ticker.frames, frames) << "play went on";
    ASSERT_EQ(order.size(), 100u);
    EXPECT_EQ(order.front(), "Crate0");
    EXPECT_EQ(order.back(), "Crate99");
    const auto observers = Scenes::FindAll<Observer>();
    // Each crate saw all the roots and a finished mesh as it woke, including the first to wake.
    EXPECT_TRUE(std::ranges::all_of(observers, [](const auto& seen) { return seen->roots == 102 && seen->footing; }));
    // Kept to compare with the path over the mesh of the one-frame load further down.
    const NavPath stepwise = Navigation::FindPath({1, 0, 1}, {119, 0, 119});
    ASSERT_FALSE(stepwise.empty());

    EXPECT_TRUE(after.Succeeded());
    Scenes::Unload(besides.scene());
    RunFrames();
    // The mesh goes with its scene. Otherwise the path below might be found on the old one.
    EXPECT_FALSE(Navigation::NearestPoint({60, 0, 60}, 5));

    // The same scene loaded in one frame has the same mesh, whatever the threads and slices did.
    PerRun<std::vector<std::string>>().clear();
    const auto atOnce = Scenes::Load("Level", LoadMode::Additive);
    RunFrames();
    ASSERT_TRUE(atOnce.Succeeded());
    EXPECT_EQ(order.size(), 100u);
    const NavPath oneGo = Navigation::FindPath({1, 0, 1}, {119, 0, 119});
    ASSERT_EQ(oneGo.size(), stepwise.size());
    for (std::size_t i = 0; i < oneGo.size(); ++i) {
        // Compared exactly, polygon numbers included, so tiles have to be joined in a fixed order
        // and not as threads happen to finish them.
        EXPECT_EQ(oneGo[i].place.point, stepwise[i].place.point);
        EXPECT_EQ(oneGo[i].place.polygon, stepwise[i].place.polygon);
    }
}

TEST_F(SceneLoading, TheGroundOfALevelBesidePlayMayGoWhileItBakes) {
    const auto bare = [](Scene& scene) { scene.Add("Navigation").Add<NavSurface>(); };
    Scenes::SetCatalogue({{.name = "Level", .recipe = AddLevel}, {.name = "Bare", .recipe = bare}});
    // Loads a scene and destroys its NavSurface just before frame stopAt is run, with -1 for
    // never. It returns the number of frames taken and whether there was ground to stand on, and
    // unloads the scene so that the next call starts without a mesh.
    const auto load = [this](const std::string& name, int stopAt) {
        const auto loading = Scenes::Load(name, LoadMode::Beside);
        int frames = 0;
        for (; !loading.IsDone() && frames < 200; ++frames) {
            // The surface has not woken yet, so the search has to include what is inactive. It
            // must exist after the first frame already, which is why the loop below starts at 1.
            if (frames == stopAt) Scenes::Find<NavSurface>(Inactive::Include)->object().DestroyNow();
            RunFrames();
        }
        // Losing the surface leaves the scene without ground but must not make the load fail.
        EXPECT_TRUE(loading.Succeeded());
        const bool ground = Navigation::NearestPoint({60, 0, 60}, 5).has_value();
        Scenes::Unload(loading.scene());
        RunFrames();
        return std::pair{frames, ground};
    };
    // An undisturbed load comes first, since its frame count sets how far the loop below goes.
    const auto [frames, ground] = load("Level", -1);
    ASSERT_TRUE(ground);
    // Gone at each frame of the load, while its trees are built and while its tiles bake on other threads.
    for (int stopAt = 1; stopAt < frames; ++stopAt) EXPECT_EQ(load("Level", stopAt).second, false) << stopAt;
    EXPECT_EQ(load("Bare", -1).second, false) << "nothing to walk on";
}

/// A tower whose floors are pieces of the recipe, with a piece that asks for a piece of its own, and a tree after them.
void AddTowerLevel(Scene& scene) {
    Object& tower = scene.Add("Tower");
    for (int floor = 0; floor < 6; ++floor) {
        // The piece may run long after this loop has ended, so floor is copied. The tower is an
        // object of the scene and is still there, so a reference will do.
        scene.AddPart([&tower, floor] {
            Object& level = tower.AddChild(fmt::format("Floor{}", floor));
            for (int i = 0; i < 50; ++i) level.AddChild("Block").Add<Ticker>();
            level.Add<Observer>();
        });
    }
    scene.AddPart([&scene, &tower] {
        tower.AddChild("Roof").Add<Observer>();
        // Asked for while another piece runs, so it has to be made straight after that piece and
        // ahead of the tree that the recipe asked for later.
        scene.AddPart([&tower] { tower.AddChild("Spire").Add<Observer>(); });
    });
    scene.AddTree("Gate", [](Object& root) { root.Add<Observer>(); });
}

TEST_F(SceneLoading, PiecesOfARecipeAreMadeInTheSameOrderOverFramesAsAtOnce) {
    Scenes::SetCatalogue({{.name = "Tower", .recipe = AddTowerLevel}});
    auto& order = PerRun<std::vector<std::string>>();
    // The order in which the recipe asks, with the Spire right behind the Roof that asked for it.
    // Blocks have no Observer and leave no names.
    const std::vector<std::string> expected{"Floor0", "Floor1", "Floor2", "Floor3", "Floor4",
                                            "Floor5", "Roof",   "Spire",  "Gate"};
    for (const LoadMode mode : {LoadMode::Additive, LoadMode::Beside}) {
        order.clear();
        const auto load = Scenes::Load("Tower", mode);
        int frames = 0;
        while (!load.IsDone() && frames < 50) {
            RunFrames();
            ++frames;
        }
        ASSERT_TRUE(load.Succeeded());
        EXPECT_EQ(order, expected) << static_cast<int>(mode);
        Object& tower = load.scene()->root(0);
        // Six floors, the Roof and the Spire. The floors take places 0 to 5, which puts the Roof
        // at 6.
        ASSERT_EQ(tower.childCount(), 8);
        EXPECT_EQ(tower.child(6).name(), "Roof");
        EXPECT_EQ(load.scene()->root(1).name(), "Gate");
        if (mode == LoadMode::Beside) EXPECT_GT(frames, 2) << "the floors are spread over frames";
        Scenes::Unload(load.scene());
        RunFrames();
    }
}

/// Counts what its trigger hears.
struct Doorway final : Component {
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerStay(Collider&) override { ++stays; }
    int enters = 0, stays = 0;
};

TEST_F(SceneLoading, AHeldLoadBesidePlayBuildsBehindAndWakesOnlyWhenLetGo) {
    Scenes::SetCatalogue({{.name = "Level",
                           .recipe =
                               [](Scene& scene) {
                                   AddLevel(scene);
                                   // A doorway with a loose box in it, as a zone stands over a spawn point.
                                   scene.AddTree("Door",
                                                 [](Object& root) {
                                                     // Reaches from y = -1 to 3, and the box put at y =
                                                     // 2.6 hangs inside it, 0.1 m above the lid of the
                                                     // first crate. It would therefore fall, and the
                                                     // doorway would hear it, as soon as the scene was
                                                     // awake.
                                                     root.Add<BoxCollider>(Vec3{4, 4, 4}).SetTrigger();
                                                     root.Add<Doorway>();
                                                 },
                                                 {6, 1, 6});
                                   scene.AddTree("Box",
                                                 [](Object& root) {
                                                     root.Add<BoxCollider>(Vec3{0.5f, 0.5f, 0.5f});
                                                     root.Add<Body>();
                                                 },
                                                 {6, 2.6f, 6});
                               }},
                          {.name = "Empty", .recipe = [](Scene&) {}}});
    const auto& order = PerRun<std::vector<std::string>>();
    // Hold stops the load short of waking, not of building, so the scene can be complete and still
    // count as not done.
    const auto held = Scenes::Load("Level", LoadMode::Beside).Hold();
    const auto after = Scenes::Load("Empty", LoadMode::Additive);
    RunFrames(200);
    ASSERT_TRUE(held.scene());
    // The 102 roots of AddLevel, the door and the box.
    EXPECT_EQ(held.scene()->rootCount(), 104) << "it was built while held";
    EXPECT_FALSE(Scenes::IsWhole(*held.scene()));
    EXPECT_FALSE(held.IsDone());
    EXPECT_TRUE(order.empty()) << "nothing of the game's woke";
    EXPECT_FALSE(after.IsDone()) << "later operations wait for it";
    const auto door = Scenes::Find<Doorway>(Inactive::Include);
    ASSERT_TRUE(door);
    // Neither an enter nor a stay, after far more frames than the build needs.
    EXPECT_EQ(door->enters + door->stays, 0) << "a trigger of the scene hears nothing before it wakes";
    const auto box = Scenes::Find<Body>(Inactive::Include);
    ASSERT_TRUE(box);
    // Exactly the height it was given, which a single step of gravity would change.
    EXPECT_EQ(box->transform().position().y, 2.6f) << "nor does a body fall";

    held.Hold(false);
    RunFrames();
    EXPECT_TRUE(held.Succeeded());
    EXPECT_TRUE(Scenes::IsWhole(*held.scene()));
    EXPECT_EQ(order.size(), 100u);
    RunFrames(2);
    // A single enter: the box was inside all along, yet the meeting is reported once, after
    // waking, and not skipped as something that was already so.
    EXPECT_EQ(door->enters, 1) << "it meets the box that stands in it, as after a load in one frame";
    EXPECT_TRUE(after.Succeeded());
}

// As start-up does: the hub's load is asked for ahead of the mode's and held, and the mode is built behind it.
TEST_F(SceneLoading, AnOperationAskedForAheadOfAHeldLoadGoesFirstAndTheHeldOneCountsAsLoadedWhenItWakes) {
    Scenes::SetCatalogue({{.name = "Hub", .recipe = [](Scene& scene) { scene.Add("Panels"); }},
                          {.name = "Mode", .recipe = [](Scene& scene) { scene.Add("Course"); }}});
    // Both loads are held, and the hub is first in line. The mode is built all the same, so a held
    // load doesn't stop the building of the one behind it.
    const auto hub = Scenes::Load("Hub", LoadMode::Additive).Hold();
    const auto mode = Scenes::Load("Mode", LoadMode::Beside).Hold();
    RunFrames(5);
    ASSERT_TRUE(mode.scene());
    EXPECT_FALSE(hub.IsDone());
    // The hub is not loaded yet, so the mode's scene is the latest although it has not woken.
    EXPECT_EQ(&Scenes::Latest(), mode.scene().Get());

    hub.Hold(false);
    RunFrames();
    EXPECT_TRUE(hub.Succeeded()) << "it does not wait for the held load behind it";
    // The hub was asked for first but completed later, and it is completion that makes it the
    // latest.
    EXPECT_EQ(&Scenes::Latest(), hub.scene().Get());
    EXPECT_FALSE(mode.IsDone());

    mode.Hold(false);
    RunFrames();
    ASSERT_TRUE(mode.Succeeded());
    // Waking moves the mode ahead of the hub again, although its scene was built before the hub
    // completed.
    EXPECT_EQ(&Scenes::Latest(), mode.scene().Get()) << "it counts as loaded when it wakes";
    const Ref<Ticker> spawned = Spark.Instantiate();
    EXPECT_EQ(&spawned->object().scene(), mode.scene().Get()) << "so spawns join it, as after a load at that moment";
}

}  // namespace
}  // namespace Engine
