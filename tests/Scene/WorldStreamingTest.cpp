// The world resource handler over real scene files in a temporary data root: the layer codes of mazes, the
// zone queries with their margin, the current maze kind, and the order of the three loading notifications.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/System/GameWorldManager.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisLightSource_cl.h"
#include "Platform/Engine/VisObject3D_cl.h"
#include "Platform/Engine/VisShaders_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/Physics/vHavokAiModule.h"
#include "Platform/Physics/vHavokPhysicsModule.h"
#include "Platform/Physics/vHavokRaycast.h"
#include "tests/Scene/SceneTestFixture.h"
#include "tests/Support/LogCapture.h"

namespace
{
using Testing::SceneTestFixture;

// Runs each code through DecodeLayerCode() and compares the mask with one built by hand. The codes
// are read as decimal digits: 503 gives layers 5 and 3, with 5 as the highest. The four-digit 1203
// is expected to show layer 0 as well, which the three-digit 503 is not.
TEST(LayerCodeTest, EachCodeGivesItsHighestLayerAndItsMask)
{
    struct Case
    {
        const char* name;
        int32_t code;
        // Filler where mask is -1, because the loop does not compare it there.
        int32_t highest;
        int32_t mask;
    };
    // Layer n sits at bit n + 1, since bit 0 is the base bit that goes with every decoded layer.
    // Layer 5 is 1 << 6, so its whole mask is 64 | 1 = 65, and layer 27 reaches bit 28.
    const auto bit = [](int32_t layer) { return 1 << (layer + 1); };
    const Case cases[] = {
        {"one layer with the base bit", 5, 5, bit(5) | 1},
        {"layer 0", 0, 0, bit(0) | 1},
        {"the highest layer", 27, 27, bit(27) | 1},
        {"layer 28 shows everything", 28, 0, -1},
        {"three layers: 3, 12 and 0", 1203, 12, bit(3) | bit(12) | bit(0) | 1},
        {"a pair beyond 27 shows everything", 2803, 0, -1},
        {"the last digit is a layer with the base bit", 503, 5, bit(3) | bit(5) | 1},
        {"a layer named twice sets its bit once", 303, 3, bit(3) | 1},
    };
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both outputs start at 0 for each case. The decoder adds its bits to the mask it is
        // given, so a mask carried over from the previous case would fail the comparison.
        int32_t highest = 0;
        int32_t mask = 0;
        world.DecodeLayerCode(c.code, highest, mask);
        EXPECT_EQ(mask, c.mask);
        // A mask of -1 has all bits set and shows everything, as for 28 and 2803. No single
        // highest layer is expected of such a code, so only the mask counts.
        if (c.mask != -1)
        {
            EXPECT_EQ(highest, c.highest);
        }
    }
}

TEST(LayerCodeTest, TheDecodedBitsAreAddedToTheCallersMask)
{
    int32_t highest = 0;
    // A bit that code 2 does not produce itself. Decoding adds bit 3 for layer 2 and the base bit,
    // and bit 20 must survive: 1048576 + 8 + 1.
    int32_t mask = 1 << 20;
    WorldResourceHandler::GetInstance().DecodeLayerCode(2, highest, mask);
    EXPECT_EQ(mask, (1 << 20) | (1 << 3) | 1);
}

// Init() and DeInit() must mirror each other: the three engine lists that hold the handler after
// the first no longer hold it after the second. This also leaves the singleton unregistered for
// the tests that follow.
TEST(WorldResourceHandlerLifeTest, StartUpRegistersForTheWorldTeardownAndShutdownLeavesIt)
{
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    world.Init();
    EXPECT_TRUE(Vision::Callbacks.OnWorldDeInit.IsRegistered(&world));
    EXPECT_TRUE(Vision::Callbacks.OnBeforeSceneLoaded.IsRegistered(&world));
    EXPECT_TRUE(Vision::Callbacks.OnAfterSceneLoaded.IsRegistered(&world));
    world.DeInit();
    EXPECT_FALSE(Vision::Callbacks.OnWorldDeInit.IsRegistered(&world));
    EXPECT_FALSE(Vision::Callbacks.OnBeforeSceneLoaded.IsRegistered(&world));
    EXPECT_FALSE(Vision::Callbacks.OnAfterSceneLoaded.IsRegistered(&world));
}

// The notices are handed to the handler alone: the engine's lists reach every other listener of the process.
TEST(WorldResourceHandlerLifeTest, ATornDownWorldDropsTheCompiledEffectsAndReadsTheAssignmentsAgain)
{
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    // The counters belong to the process and may already have moved, so the test compares against
    // their values from before instead of fixed numbers.
    const int resets = Vision::Shaders.GetEffectCacheResetCount();
    const int reloads = Vision::Shaders.GetAssignmentReloadCount();
    // The handler tells notices apart by the list named as sender, so a data object built on that
    // list is enough to stand for the event.
    IVisCallbackDataObject_cl sceneLoad(&Vision::Callbacks.OnBeforeSceneLoaded);
    world.OnHandleCallback(&sceneLoad);
    EXPECT_EQ(Vision::Shaders.GetAssignmentReloadCount(), reloads) << "a scene load is not acted on";
    IVisCallbackDataObject_cl teardown(&Vision::Callbacks.OnWorldDeInit);
    world.OnHandleCallback(&teardown);
    // One more reset than at the start also shows that the scene load above did not reset the
    // cache: had it done so, the difference would be 2.
    EXPECT_EQ(Vision::Shaders.GetEffectCacheResetCount(), resets + 1);
    EXPECT_EQ(Vision::Shaders.GetAssignmentReloadCount(), reloads + 1);
}

// SetVisibleLayers() takes the code and its decoded mask together. The mask is passed on to the
// scene manager, while the handler keeps the code and works out the highest layer from it, 12 for
// both 12 and 1203.
TEST(LayerCodeTest, TheVisibleLayersReachTheScenesLayerMask)
{
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    world.SetVisibleLayers(12, (1 << 13) | 1);
    EXPECT_EQ(world.m_highestLayer, 12);
    EXPECT_EQ(VGamePlugInSceneManager::GetInstance().GetVisibleLayerBitmask(), (1 << 13) | 1);
    // A code of several layers is kept as given, with its highest layer for the scene batch.
    world.SetVisibleLayers(1203, (1 << 13) | (1 << 4) | 1);
    EXPECT_EQ(world.m_layerCode, 1203);
    EXPECT_EQ(world.m_highestLayer, 12);
    // Both singletons outlive the test, so both are reset. Otherwise a later test would begin with
    // the layer filter set here; -1 is the mask with all layers shown.
    world.Reset();
    VGamePlugInSceneManager::GetInstance().Reset();
    EXPECT_EQ(VGamePlugInSceneManager::GetInstance().GetVisibleLayerBitmask(), -1) << "every layer by default";
}

// The fixture is its own listener: it registers with the handler's three notification lists and
// writes what arrives into one vector, so a single comparison checks the content and the order
// across the lists.
class WorldStreamingTest : public SceneTestFixture, public IVisCallbackHandler_cl
{
protected:
    // The process-wide handler, not one made for the test. Tests that read GetZones()[0] count on
    // its zone list being empty when they begin.
    WorldResourceHandler& resources = WorldResourceHandler::GetInstance();
    std::vector<std::string> notices;

    void SetUp() override
    {
        SceneTestFixture::SetUp();
        resources.OnWorldStreamingProgress += this;
        resources.OnWorldStreamingFinished += this;
        resources.OnSceneLoaded += this;
    }
    // Leaves the lists before the base class tears down. The lists live in the singleton and
    // outlast this object, so an entry left behind would point at a destroyed fixture.
    void TearDown() override
    {
        resources.OnWorldStreamingProgress -= this;
        resources.OnWorldStreamingFinished -= this;
        resources.OnSceneLoaded -= this;
        SceneTestFixture::TearDown();
    }
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override
    {
        // The address of the sending list decides the type of the data. The cast to
        // WorldStreamingProgressData holds only for the progress list, so it must stay inside this
        // branch. The progress is cut to a whole number, which gives texts such as "progress 25".
        if (data->m_pSender == &resources.OnWorldStreamingProgress)
            notices.push_back("progress " + std::to_string(static_cast<int>(
                                                static_cast<WorldStreamingProgressData*>(data)->m_progress)));
        else if (data->m_pSender == &resources.OnWorldStreamingFinished)
            notices.push_back("LoadEnd");
        else if (data->m_pSender == &resources.OnSceneLoaded)
            notices.push_back("SceneLoaded");
    }
    // Builds a zone that already counts as loaded, without a scene file or any streaming frames.
    // Tests push it straight into GetZones() and change its state first where they need another
    // one.
    static WorldResourceHandler::Zone LoadedZone(const hkvVec3& min, const hkvVec3& max, float margin)
    {
        WorldResourceHandler::Zone zone;
        zone.box = hkvAlignedBBox(min, max);
        zone.margin = margin;
        zone.state = WorldResourceHandler::kZoneLoaded;
        return zone;
    }
};

TEST_F(WorldStreamingTest, AStreamedSceneReportsProgressEachFrameThenItsEndThenTheLoadedSceneOnce)
{
    // "streaming 4" spreads the load over four frames, so each Update() adds 100 / 4 = 25 to the
    // progress.
    root.Write("World/Scenes/Slow.vscene", "streaming 4\n");
    ASSERT_TRUE(resources.LoadScene("World/Scenes/Slow.vscene", true));
    EXPECT_TRUE(notices.empty()) << "nothing is reported before the first frame";
    // Two updates more than the four the scene needs: they would bring out a second "LoadEnd" or
    // "SceneLoaded" if the handler reported the end again.
    for (int frame = 0; frame < 6; ++frame)
        resources.Update();
    EXPECT_EQ(notices, (std::vector<std::string>{"progress 25", "progress 50", "progress 75", "progress 100", "LoadEnd",
                                                 "SceneLoaded"}));
}

TEST_F(WorldStreamingTest, ANewSceneStartsWithoutTheLightsNothingHoldsAndWithoutTheNavigationMesh)
{
    root.Write("World/Scenes/Next.vscene", "scene\n");
    // Three lights, of which only the middle one is held by a smart pointer. The other two are
    // there to be dropped by the scene change.
    VisLightSource_cl::Create();
    const VSmartPtr<VisLightSource_cl> held = VisLightSource_cl::Create();
    VisLightSource_cl::Create();
    // Gives the old scene a navigation mesh to lose; without it the HasNavMesh() check below would
    // hold trivially.
    vHavokAiModule::GetInstance().AddNavArea({.minX = 0, .minY = 0, .maxX = 100, .maxY = 100, .height = 0});
    ASSERT_TRUE(resources.LoadScene("World/Scenes/Next.vscene", true));
    // Of the three entries the last is cut off, while the first stays as a null entry, because the
    // held light keeps its index 1. Code walking the element manager must therefore expect null
    // entries.
    EXPECT_EQ(VisLightSource_cl::ElementManagerGetSize(), 2u) << "the empty entries behind the held light are gone";
    EXPECT_EQ(VisLightSource_cl::ElementManagerGet(0), nullptr);
    EXPECT_EQ(VisLightSource_cl::ElementManagerGet(1), held.GetPtr()) << "a light held elsewhere stays";
    EXPECT_FALSE(vHavokAiModule::GetInstance().HasNavMesh()) << "the old scene's navigation mesh is gone";
    // The element manager is shared by the whole process, so the test disposes of its remaining
    // light and then compacts the list to drop the entries it left.
    held->DisposeObject();
    VisLightSource_cl::ElementManagerCompact();
}

TEST_F(WorldStreamingTest, ASceneLoadedAtOnceReportsOnlyTheLoadedScene)
{
    // The same four-frame content as in the streamed test. Passing false to LoadScene() is what
    // suppresses the progress and the "LoadEnd" notice.
    root.Write("World/Scenes/Quick.vscene", "streaming 4\n");
    ASSERT_TRUE(resources.LoadScene("World/Scenes/Quick.vscene", false));
    resources.Update();
    EXPECT_EQ(notices, std::vector<std::string>{"SceneLoaded"});
}

TEST_F(WorldStreamingTest, AMissingSceneFileIsRefusedAndReportsNothing)
{
    EXPECT_FALSE(resources.LoadScene("World/Scenes/Nowhere.vscene", true));
    // A refused load must leave nothing pending, and the next update is where a pending one would
    // show itself.
    resources.Update();
    EXPECT_TRUE(notices.empty());
}

// A scene file is text: one that is empty or holds bytes no text holds is named once, and still loads for what
// lines it has; a file of the engine's own lines, or of comments only, is no damage.
TEST_F(WorldStreamingTest, AnEmptyOrNonTextSceneFileIsNamedOnceAndStillLoads)
{
    struct Case
    {
        const char* name;
        std::string content;
        // The complaint expected in the log, or null for a file that must load without one.
        const char* line;
    };
    // The byte content is given with an explicit length because it starts with a zero byte, where
    // a plain C string would end and turn the case into another empty file.
    const Case cases[] = {
        {"empty", "", "WorldResourceHandler::LoadScene>> Empty scene file(World/Scenes/Case.vscene)"},
        {"blank lines", "\n  \r\n", "WorldResourceHandler::LoadScene>> Empty scene file(World/Scenes/Case.vscene)"},
        {"random bytes", std::string("\x00\x93zone\x07\xff\x01", 8),
         "WorldResourceHandler::LoadScene>> Not a text scene file(World/Scenes/Case.vscene)"},
        {"the engine's lines", "scene\n", nullptr},
        {"comments only", "# a world without zones\n", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        root.Write("World/Scenes/Case.vscene", c.content);
        // All cases write to the same path, so the capture is taken again for each one. With the
        // lines of an earlier case still in it, the count below would exceed one.
        Testing::LogCapture& log = CaptureLog();
        EXPECT_TRUE(resources.LoadScene("World/Scenes/Case.vscene", false));
        size_t named = 0;
        // The closing parenthesis is part of the search. It matches the complaints, which put the
        // path in parentheses, and passes over the "scene loaded." line, which names the same
        // path.
        for (const std::string& line : log.Lines())
            if (line.find("World/Scenes/Case.vscene)") != std::string::npos) ++named;
        EXPECT_EQ(named, c.line ? 1u : 0u);
        if (c.line)
        {
            EXPECT_TRUE(log.Contains(c.line));
        }
        EXPECT_TRUE(log.Contains("WorldResourceHandler: World/Scenes/Case.vscene scene loaded."));
    }
}

// What the engine tells around a load: the world before goes and a new one begins, the scene's objects are
// announced, and their arrival follows once the load has finished, before the handler's own notice.
class EngineSceneRecorder : public IVisCallbackHandler_cl
{
public:
    // Lists() reads m_resources, which the initializer list has set before this body runs.
    explicit EngineSceneRecorder(WorldResourceHandler& resources) : m_resources(resources)
    {
        for (const auto& [list, name] : Lists()) *list += this;
    }
    // Tests keep the recorder as a local variable while the engine's lists live on, so it has to
    // take itself out of all five before it goes.
    ~EngineSceneRecorder() override
    {
        for (const auto& [list, name] : Lists()) *list -= this;
    }
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override
    {
        // The suspension is read at the moment of the notice and kept in the text. The recorded
        // calls thus show between which two notices the player's messages were held and released,
        // which a check after the load could not tell.
        for (const auto& [list, name] : Lists())
            if (data->m_pSender == list)
                calls.push_back(std::string(name) + (CMyPlayer::IsMessageSuspended() ? " (suspended)" : ""));
    }
    std::vector<std::string> calls;

private:
    // One table serves registration, removal and naming, so a list added here is handled in all
    // three places.
    std::vector<std::pair<VisCallback_cl*, const char*>> Lists() const
    {
        return {{&Vision::Callbacks.OnWorldDeInit, "world torn down"},
                {&Vision::Callbacks.OnWorldInit, "world begun"},
                {&Vision::Callbacks.OnBeforeSceneLoaded, "before scene"},
                {&Vision::Callbacks.OnAfterSceneLoaded, "after scene"},
                {&m_resources.OnSceneLoaded, "scene loaded"}};
    }
    // The handler must outlive the recorder, whose destructor still reaches into its OnSceneLoaded
    // list.
    WorldResourceHandler& m_resources;
};

TEST_F(WorldStreamingTest, AStreamedLoadReplacesTheWorldAndTheLocalPlayersMessagesWaitUntilItHasFinished)
{
    root.Write("World/Scenes/Slow.vscene", "streaming 2\n");
    // Gives the load a world to replace. It comes before the recorder registers, so the recorded
    // calls start with what LoadScene() causes.
    Vision::InitWorld();
    EngineSceneRecorder engine(resources);
    ASSERT_TRUE(resources.LoadScene("World/Scenes/Slow.vscene", true));
    // The old world goes within the LoadScene() call itself, not in the first frame. The messages
    // are suspended after the new world has begun and before the scene is announced, so only the
    // third notice carries the mark.
    EXPECT_EQ(engine.calls, (std::vector<std::string>{"world torn down", "world begun", "before scene (suspended)"}));
    EXPECT_TRUE(Vision::IsWorldInitialized());
    EXPECT_TRUE(CMyPlayer::IsMessageSuspended()) << "the player's messages wait while the scene streams in";
    resources.Update();
    EXPECT_TRUE(CMyPlayer::IsMessageSuspended());
    // The second of two streaming frames finishes the load. "after scene" is recorded without the
    // mark, so the suspension has been lifted by the time listeners hear of the arrived scene.
    resources.Update();
    EXPECT_EQ(engine.calls, (std::vector<std::string>{"world torn down", "world begun", "before scene (suspended)",
                                                      "after scene", "scene loaded"}));
    EXPECT_FALSE(CMyPlayer::IsMessageSuspended());
    resources.Update();
    EXPECT_EQ(engine.calls.size(), 5u) << "one load, one end";
}

TEST_F(WorldStreamingTest, ALoadAtOnceBracketsItselfWithinTheCallAndAMissingSceneKeepsTheWorld)
{
    root.Write("World/Scenes/Lobby.vscene", "streaming 3\n");
    Vision::InitWorld();
    EngineSceneRecorder engine(resources);
    // The file is looked for before the world is torn down. In the opposite order a wrong scene
    // name would leave the game without any world.
    EXPECT_FALSE(resources.LoadScene("World/Scenes/Nowhere.vscene", false));
    EXPECT_TRUE(engine.calls.empty()) << "a scene that is not there replaces nothing";
    EXPECT_TRUE(Vision::IsWorldInitialized());
    // With false the three streaming frames are not waited for: all five notices arrive inside
    // this call, with no Update().
    ASSERT_TRUE(resources.LoadScene("World/Scenes/Lobby.vscene", false));
    EXPECT_EQ(engine.calls, (std::vector<std::string>{"world torn down", "world begun", "before scene (suspended)",
                                                      "after scene", "scene loaded"}));
    EXPECT_FALSE(CMyPlayer::IsMessageSuspended());
}

TEST_F(WorldStreamingTest, ASceneWithoutZonesHasEveryPositionLoaded)
{
    // With no zones there is nothing to stream in, so even a far-off position counts as loaded,
    // and "all zones loaded" holds for the empty list.
    EXPECT_TRUE(resources.IsPositionLoaded(hkvVec3(12345, -999, 40)));
    EXPECT_TRUE(resources.AreAllZonesLoaded());
    EXPECT_FALSE(resources.IsZoneLoadingAt(hkvVec3(0, 0, 0)));
}

TEST_F(WorldStreamingTest, TheMarginBesideALoadedZoneCountsButAboveOrBelowItDoesNot)
{
    // A margin of 10 widens the box sideways, to -10..110 in x and y. It does not apply to z,
    // which stays 0..50: y = 109 is in and x = -11 is out, while z = 51 is out although it lies
    // just 1 above the box.
    resources.GetZones().push_back(LoadedZone(hkvVec3(0, 0, 0), hkvVec3(100, 100, 50), 10.0f));
    struct Case
    {
        const char* name;
        hkvVec3 position;
        bool loaded;
    };
    const Case cases[] = {
        {"inside the box", hkvVec3(50, 50, 10), true},
        {"inside the margin beside the box", hkvVec3(-5, 50, 10), true},
        {"inside the margin beyond the far side", hkvVec3(50, 109, 10), true},
        {"beyond the margin", hkvVec3(-11, 50, 10), false},
        {"above the box", hkvVec3(50, 50, 51), false},
        {"below the box", hkvVec3(50, 50, -1), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resources.IsPositionLoaded(c.position), c.loaded);
    }
}

TEST_F(WorldStreamingTest, TheZonesOfASceneFileReadTheirMargin)
{
    // A zone line holds the zone file, the two corners of its box, then the margin and the number
    // of frames it takes to load.
    root.Write("World/Scenes/Margin.vscene", "zone World/Zones/A.vzone 0 0 0 100 100 50 margin=25 frames=2\n");
    ASSERT_TRUE(resources.LoadScene("World/Scenes/Margin.vscene", false));
    ASSERT_EQ(resources.GetZones().size(), 1u);
    EXPECT_EQ(resources.GetZones()[0].margin, 25.0f);
    EXPECT_EQ(resources.GetZones()[0].loadFrames, 2);
    // Loading the scene at once does not load its zones: the zone is known from the file but still
    // has to be streamed in.
    EXPECT_FALSE(resources.AreAllZonesLoaded());
}

TEST_F(WorldStreamingTest, ASceneFilesWallsStopRaysUntilTheNextSceneReplacesThem)
{
    // The ray runs along y at x = 0 and z = 100. The first wall covers x -100..100 and z 0..300
    // and is hit; the second begins at x = 400 and is missed.
    root.Write("World/Scenes/Walled.vscene", "wall -100 -10 0 100 10 300\nwall 400 -10 0 500 10 300\n");
    root.Write("World/Scenes/Open.vscene", "scene\n");
    const auto hitsAlong = []
    {
        vHavokRaycast ray;
        ray.m_vStart = hkvVec3(0.0f, -500.0f, 100.0f);
        ray.m_vEnd = hkvVec3(0.0f, 500.0f, 100.0f);
        return vHavokPhysicsModule::GetInstance().PerformRaycast(ray);
    };
    ASSERT_TRUE(resources.LoadScene("World/Scenes/Walled.vscene", false));
    ASSERT_EQ(hitsAlong(), 1) << "the wall across the line; the other stands beside it";
    ASSERT_TRUE(resources.LoadScene("World/Scenes/Open.vscene", false));
    EXPECT_EQ(hitsAlong(), 0);
}

// The scene's named objects stand once it has loaded, found by their keys, and go with the next scene; a line
// that does not read leaves the rest of the scene as it reads.
TEST_F(WorldStreamingTest, TheScenesNamedObjectsStandOnceItHasLoadedAndGoWithTheNextScene)
{
    root.Write("World/Models/Door.model", "bbox -50 -5 0 50 5 200\n");
    // An entity line gives the key, the model and the position, with "-" in place of the model for
    // an object without a mesh.
    root.Write("World/Scenes/Room.vscene",
               "entity FrontDoor_A World/Models/Door.model 0 -230 0\nentity Flowerpot_Normal_A - 100 0 0\n");
    root.Write("World/Scenes/Bad.vscene", "entity Lonely\n");
    ASSERT_TRUE(resources.LoadScene("World/Scenes/Room.vscene", true));
    EXPECT_EQ(Vision::Game.SearchEntity("FrontDoor_A"), nullptr) << "not before the scene has loaded";
    // The file has no streaming line, and a single update completes the load and creates the
    // entities.
    resources.Update();
    const VisBaseEntity_cl* door = Vision::Game.SearchEntity("FrontDoor_A");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->GetPosition(), hkvVec3(0.0f, -230.0f, 0.0f));
    ASSERT_NE(door->GetMesh(), nullptr);
    const VisBaseEntity_cl* pot = Vision::Game.SearchEntity("Flowerpot_Normal_A");
    ASSERT_NE(pot, nullptr);
    EXPECT_EQ(pot->GetMesh(), nullptr) << "an object without a model";

    // The line has a key and nothing after it, so no entity is made from it, yet the load succeeds
    // and still clears the previous scene's objects.
    EXPECT_TRUE(resources.LoadScene("World/Scenes/Bad.vscene", false));
    EXPECT_EQ(Vision::Game.SearchEntity("FrontDoor_A"), nullptr);
    EXPECT_EQ(Vision::Game.SearchEntity("Flowerpot_Normal_A"), nullptr);
    EXPECT_EQ(Vision::Game.SearchEntity("Lonely"), nullptr);
    // Frees the entities the scene change removed. The door and pot pointers must not be used from
    // here on.
    Vision::Game.FreeRemovedEntities();
}

TEST_F(WorldStreamingTest, StreamingAZoneThatIsLoadedAlreadyDoesNothing)
{
    resources.GetZones().push_back(LoadedZone(hkvVec3(0, 0, 0), hkvVec3(100, 100, 50), 0.0f));
    // A recognizable value, so that a change made by either StreamZoneAt() call would show. The
    // first call asks for a loaded zone, the second for a spot outside the only zone.
    resources.SetStreamingReference(hkvVec3(1, 2, 3));
    resources.StreamZoneAt(hkvVec3(50, 50, 10));
    EXPECT_EQ(resources.GetZones()[0].state, WorldResourceHandler::kZoneLoaded);
    EXPECT_EQ(resources.GetZones()[0].reloadCount, 0);
    EXPECT_EQ(resources.GetStreamingReference(), hkvVec3(1, 2, 3)) << "the streaming reference stays";
    resources.StreamZoneAt(hkvVec3(500, 50, 10));
    EXPECT_EQ(resources.GetStreamingReference(), hkvVec3(1, 2, 3)) << "nor does it move where no zone is";
}

TEST_F(WorldStreamingTest, StreamingAZoneTouchesItNowAndMovesTheStreamingReferenceThere)
{
    WorldResourceHandler::Zone zone = LoadedZone(hkvVec3(0, 0, 0), hkvVec3(100, 100, 50), 0.0f);
    zone.state = WorldResourceHandler::kZoneUnloaded;
    resources.GetZones().push_back(zone);
    // A time unlike the default, so that lastUseTime can be recognized as taken from this timer.
    // It is put back to 0 after the call because the timer is shared.
    Vision::GetTimer()->SetTime(42.0f);
    resources.StreamZoneAt(hkvVec3(50, 50, 10));
    Vision::GetTimer()->SetTime(0.0f);
    // The zone changes to loading within the call, without waiting for an Update().
    EXPECT_EQ(resources.GetZones()[0].state, WorldResourceHandler::kZoneLoading);
    EXPECT_EQ(resources.GetZones()[0].lastUseTime, 42.0f) << "last used now";
    EXPECT_EQ(resources.GetStreamingReference(), hkvVec3(50, 50, 10));
}

TEST_F(WorldStreamingTest, OnlyMazesOfKinds5And11And12ShowEveryPlayer)
{
    // Gives each kind its own row, id 20100 + kind, so 20105 is a maze of kind 5. The kinds 4 and
    // 13 lie next to the accepted ones and check that the test is not a simple range.
    for (uint16_t kind : {4, 5, 11, 12, 13})
        mazes[static_cast<uint16_t>(20100 + kind)] =
            MazeRow(static_cast<uint16_t>(20100 + kind), static_cast<uint8_t>(kind), u"M");
    WriteWorldTables();
    resources.m_zoneKind = GameWorldManager::kMaze;
    GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze;
    for (const auto& [kind, shown] :
         std::vector<std::pair<int32_t, bool>>{{4, false}, {5, true}, {11, true}, {12, true}, {13, false}})
    {
        SCOPED_TRACE(kind);
        resources.m_currentWorldId = 20100 + kind;
        EXPECT_EQ(resources.IsAllPlayersMaze(), shown);
    }
    GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
    // 20105 is the maze of kind 5 that was accepted in the loop, and m_zoneKind still says maze,
    // so the current world kind alone turns the answer to false.
    resources.m_currentWorldId = 20105;
    EXPECT_FALSE(resources.IsAllPlayersMaze()) << "not while the world is no maze";
}

TEST_F(WorldStreamingTest, AnObjectCountsAsLoadedWhereItsPositionDoes)
{
    // With a margin of 0 the box itself is the limit: x = 50 lies inside 0..100 and x = 500 does
    // not.
    resources.GetZones().push_back(LoadedZone(hkvVec3(0, 0, 0), hkvVec3(100, 100, 50), 0.0f));
    VisObject3D_cl object;
    object.SetPosition(hkvVec3(50, 50, 10));
    EXPECT_TRUE(resources.IsObjectInLoadedZone(object));
    object.SetPosition(hkvVec3(500, 50, 10));
    EXPECT_FALSE(resources.IsObjectInLoadedZone(object));
}

TEST_F(WorldStreamingTest, TheMazeKindIsTheMazeRowsInAMazeAnd14Elsewhere)
{
    mazes[20005] = MazeRow(20005, 7, u"Deep");
    WriteWorldTables();
    struct Case
    {
        const char* name;
        int32_t locationKind;
        int32_t id;
        uint8_t kind;
    };
    // The district uses the id of an existing maze row of kind 7. It must still give 14, which
    // shows that the location kind is looked at and not just the id.
    const Case cases[] = {
        {"a maze with its row", GameWorldManager::kMaze, 20005, 7},
        {"a maze without a row", GameWorldManager::kMaze, 20006, 14},
        {"a district", GameWorldManager::kDistrict, 20005, 14},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        resources.m_zoneKind = c.locationKind;
        resources.m_currentWorldId = c.id;
        EXPECT_EQ(resources.GetMazeKind(), c.kind);
    }
}
} // namespace
