/*
 * Takes copies of a template from pools and returns them, checking which copy comes back, what it
 * is told and how long it lives. Sparks write "w" on waking, "+" when reused and "-" when
 * returned, so the trace tells a fresh copy from a recycled one. Pools belong to one shared
 * manager and are found by template or by number, and most are made on first use. The last test
 * covers the separate pool for plain objects.
 */
#include "core/pool/fast_pool_manager.h"
#include "core/pool/memory_pool.h"
#include "core/pool/universal_despawner.h"
#include "engine/audio/audio_source.h"
#include "tests/core/core_test.h"

namespace Core {
namespace {

struct Spark : Component, IFastPoolItem {
    explicit Spark(std::string& trace) : trace(trace) {}
    void OnWake() override { trace += "w"; }
    void OnFastInstantiate() override { trace += "+"; }
    void OnFastDestroy() override { trace += "-"; }
    std::string& trace;
};

struct Pools : CoreTest {
    Template<Spark> spark{"Spark", [this](Object& root) -> Spark& { return root.Add<Spark>(trace); }};
};

TEST_F(Pools, TheLastCopyReturnedIsTakenFirstAndOnlyOnce) {
    const auto first = FastInstantiate(spark, Vec3{1, 0, 0});
    const auto second = FastInstantiate(spark);
    // The second copy is returned twice but must be stored once, otherwise two later calls would
    // both receive it.
    for (const auto& copy : {first, second, second}) FastDestroy(copy, spark);
    EXPECT_FALSE(second->object().IsActive());

    Object& parent = NewObject("Parent", {0, 10, 0});
    EXPECT_EQ(FastInstantiate(spark, Vec3{0, 0, 2}, Quat{}, parent), second);
    EXPECT_TRUE(second->object().IsActive());
    // The position given is relative to the parent: {0, 0, 2} below {0, 10, 0} comes out at {0,
    // 10, 2}.
    EXPECT_TRUE(IsNear(second->transform().position(), {0, 10, 2}));
    EXPECT_EQ(FastInstantiate(spark, parent), first);
    // Both earlier copies are in use by now, so this one was not taken before, and it must be
    // placed in the same way as a reused one.
    EXPECT_TRUE(IsNear(FastInstantiate(spark, Vec3{0, 0, 3}, Quat{}, parent)->transform().position(), {0, 10, 3}));
}

TEST_F(Pools, PreloadedCopiesWakeWhenTakenUnlessTheyAreCold) {
    const auto pool = FastPoolManager::GetPool(static_cast<const AnyTemplate&>(spark));
    EXPECT_EQ(pool->Cached(), 5);
    EXPECT_EQ(Traced(), "");
    pool->FastInstantiate();
    EXPECT_EQ(Traced(), "w");
    // The template already has a pool, so that pool is returned and the new settings do not
    // matter.
    EXPECT_EQ(FastPoolManager::CreatePool(spark, true, 9, 0), pool);

    // A number of its own gives the same template a second pool. With false, both preloaded copies
    // wake as soon as they are made.
    FastPoolManager::CreatePool(7, spark, false, 2, 0);
    EXPECT_EQ(Traced(), "ww");
}

// The pool keeps at most one copy. Two fresh copies wake ("ww"), the first is told of its return
// ("-") and, when taken again, of its reuse ("+"). The surplus one hears nothing and is destroyed.
TEST_F(Pools, OnlyReusedCopiesAreToldAndSurplusOnesAreDestroyed) {
    const auto pool = FastPoolManager::CreatePool(
        {spark, true, 0, 1, {}, PoolItemNotificationType::Interface, /*ParentOnCache*/ true});
    const auto kept = pool->FastInstantiate(), surplus = pool->FastInstantiate();
    pool->FastDestroy(kept);
    pool->FastDestroy(surplus);
    RunFrames();
    EXPECT_FALSE(surplus);
    EXPECT_EQ(kept->parent(), &FastPoolManager::Instance()->object());
    pool->FastInstantiate();
    EXPECT_EQ(Traced(), "ww-+");
}

TEST_F(Pools, MistakesAreLoggedAndSkipped) {
    const auto lost = FastInstantiate(spark);
    FastDestroy(lost, spark);
    // The copy is destroyed while it lies in the pool. The next taker must get past the empty
    // entry and still receive a copy.
    lost->object().DestroyNow();
    EXPECT_TRUE(FastInstantiate(spark));
    EXPECT_TRUE(log.Has("The pool with the Spark prefab contains null entry."));
    FastDestroy(lost, spark);
    EXPECT_TRUE(log.Has("Attempt to destroy a null object"));
    // No pool has this number, and a number alone gives no template to build one from.
    FastDestroy(NewObject(), 404);
    EXPECT_TRUE(log.Has("Creating pool with null object"));
    EXPECT_FALSE(FastPoolManager::GetPool(AnyTemplate{}));
    EXPECT_TRUE(log.Has("Trying to get pool for null object"));
    NewObject().Add<FastPoolManager>();
    EXPECT_TRUE(log.Has("You cannot have more than one instance"));
}

TEST_F(Pools, PredefinedPoolsAreSetUpAndEmptiedACopyAFrame) {
    LoadScene([&](Scene& scene) {
        // The second entry repeats the ID of the first, and the third has no template. Both are
        // reported while the first still works.
        scene.Add("Pools").Add<FastPoolManager>().predefinedPools = {{spark, true, 3}, {spark}, {}};
    });
    EXPECT_TRUE(log.Has("several pools with the same ID"));
    EXPECT_TRUE(log.Has("Creating pool with null prefab!"));
    const auto pool = FastPoolManager::GetPool(spark);
    owner.Run(FastPoolManager::CoDestroyPoolSlowly());
    // Three copies less one a frame leaves 1. The pool is then destroyed outright while the slow
    // routine is still under way.
    RunFrames(2);
    EXPECT_EQ(pool->Cached(), 1);
    FastPoolManager::DestroyPool(pool);
    RunFrames();
    EXPECT_TRUE(FastPoolManager::Instance()->Pools().empty());
    EXPECT_TRUE(Scenes::FindAll<Spark>(Inactive::Include).empty());
}

TEST_F(Pools, TheSharedManagerOutlivesAnAdditiveSceneButNotASingleLoad) {
    LoadScene([](Scene&) {});
    LoadScene([](Scene&) {}, LoadMode::Additive);
    const auto pool = FastPoolManager::GetPool(spark);
    Scenes::Unload(Scenes::Current());
    RunFrames();
    EXPECT_TRUE(pool);
    LoadScene([](Scene&) {});
    EXPECT_FALSE(pool);
}

TEST_F(Pools, CopiesOutliveALevelLoadedBesideTheModeThatNamesItsScene) {
    // Naming the current scene keeps it apart from the level loaded later. Copies placed in the
    // latest scene instead would vanish when that level is unloaded below.
    LoadScene([](Scene& scene) { Scenes::SetCurrent(scene); });
    LoadScene([](Scene&) {}, LoadMode::Additive);
    const auto pool = FastPoolManager::GetPool(static_cast<const AnyTemplate&>(spark));
    const auto taken = pool->FastInstantiate<Spark>();
    const auto kept = pool->FastInstantiate<Spark>();
    pool->FastDestroy(kept);
    Scenes::Unload(Scenes::Latest());
    RunFrames();
    EXPECT_TRUE(taken && kept);
    EXPECT_EQ(pool->FastInstantiate<Spark>(), kept);
}

// Pool 1 returns its copy by delay, pool 2 when the audio source stops, and in both cases the copy
// is back between 0.9 and 1.1 seconds. The second use shows that the wait begins anew for a reused
// copy.
TEST_F(Pools, ADespawnerReturnsItsCopyEachTimeItIsTaken) {
    for (const int id : {1, 2}) {
        const AnyTemplate puff("Puff", [id](Object& root) {
            root.Add<AudioSource>();
            auto& despawner = root.Add<FPUniversalDespawner>();
            despawner.TargetPoolID = id;
            despawner.delay = 1;
            (id == 1 ? despawner.despawnDelayed : despawner.despawnOnAudioSourceStop) = true;
        });
        const auto pool = FastPoolManager::CreatePool({puff, true, 0, 0, id, PoolItemNotificationType::Interface});
        for (int use = 0; use < 2; ++use) {
            FastInstantiate(id, puff);
            RunSeconds(0.9f);
            EXPECT_EQ(pool->Cached(), 0);
            RunSeconds(0.2f);
            EXPECT_EQ(pool->Cached(), 1);
        }
    }
}

TEST(MemoryPools, AFreedObjectIsResetAndHandedOutAgain) {
    struct Note : IPoolable {
        void Reset() override { value = 0; }
        int value = 0;
    };
    MemoryPool<Note> pool(1);
    auto note = pool.Get();
    // The pool was made for one object, which is already out, so it has to supply more on demand.
    EXPECT_TRUE(pool.Get());
    const Note* const address = note.get();
    note->value = 5;
    pool.Free(std::move(note));
    note = pool.Get();
    EXPECT_EQ(note.get(), address);
    EXPECT_EQ(note->value, 0);
}

}  // namespace
}  // namespace Core
