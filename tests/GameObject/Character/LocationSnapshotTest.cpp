// The location snapshot over real zones of the world resource handler and the ground of the collision
// toolkit: the widened zone border, the wanted position, placement, the fall probe, the lock and the wait.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/VLocationSnapshot_cl.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/OS/Testing.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "Platform/Physics/vHavokCharacterController.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using State = VLocationSnapshot_cl::LocationState;

TEST(ZoneBoxContainsTest, TheBorderWidenedByTheMarginCountsAsInsideButZIsNotWidened)
{
    // With a margin of 10, x and y count from -10 to 110 with both ends included, so -10.5 is
    // outside. The height counts from 0 to 50 exactly, so half a unit beyond either end is already
    // outside.
    const hkvAlignedBBox box(hkvVec3(0, 0, 0), hkvVec3(100, 100, 50));
    struct Case
    {
        const char* name;
        hkvVec3 point;
        bool inside;
    };
    const Case cases[] = {
        {"min x - margin", hkvVec3(-10, 50, 10), true},   {"max x + margin", hkvVec3(110, 50, 10), true},
        {"min y - margin", hkvVec3(50, -10, 10), true},   {"max y + margin", hkvVec3(50, 110, 10), true},
        {"min z", hkvVec3(50, 50, 0), true},              {"max z", hkvVec3(50, 50, 50), true},
        {"beyond the margin", hkvVec3(-10.5f, 50, 10), false}, {"below the box", hkvVec3(50, 50, -0.5f), false},
        {"above the box", hkvVec3(50, 50, 50.5f), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ZoneBoxContains(box, 10.0f, c.point), c.inside);
    }
}

// A flat square 2000 units wide around the origin, larger than the zone of the fixture, so each
// position used here has ground below it while the surface exists.
VisGroundSurface Ground(float height)
{
    VisGroundSurface ground;
    ground.minX = ground.minY = -1000.0f;
    ground.maxX = ground.maxY = 1000.0f;
    ground.height = height;
    return ground;
}

// A character with a capsule over a world of one zone (loaded or not) with ground at height 0.
class LocationSnapshotTest : public ::testing::Test
{
protected:
    // Toolkit and world handler are singletons, so what an earlier test left is cleared before the
    // character is made. The physics setup provides the control that Place and the tests use
    // without checking for null.
    void SetUp() override
    {
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        VisCollisionToolkit_cl::GetInstance().AddSurface(Ground(0.0f));
        WorldResourceHandler::GetInstance().Reset();
        character = std::make_unique<CMoverEx>();
        character->SetupPhysicsAndBound(30, 180, 1);
    }
    // The character goes before the zones and surfaces it was placed on. The clocks are restored
    // because one test sets the tick count by hand.
    void TearDown() override
    {
        character.reset();
        WorldResourceHandler::GetInstance().GetZones().clear();
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        OS::Testing::UseSystemClocks();
    }
    // Puts the zone straight into the list without announcing it, so a test has to call a check or
    // send the event itself. The first zone added has index 0, the one used in the events.
    void AddZone(int32_t state)
    {
        WorldResourceHandler::Zone zone;
        zone.box = hkvAlignedBBox(hkvVec3(-500, -500, -100), hkvVec3(500, 500, 1000));
        zone.margin = 20.0f;
        zone.state = state;
        WorldResourceHandler::GetInstance().GetZones().push_back(zone);
    }
    // The character and its physics control each hold a position; both are set so that they start
    // out in agreement.
    void Place(const hkvVec3& position)
    {
        character->SetPosition(position);
        character->GetPhysicsControl()->SetPosition(position);
    }

    std::unique_ptr<CMoverEx> character;
};

TEST_F(LocationSnapshotTest, ALoadedZoneTakesTheCharacterOntoTheFloorAndReleasesIt)
{
    AddZone(WorldResourceHandler::kZoneUnloaded);
    Place(hkvVec3(10, 10, 50));
    // The unloaded zone covers the position, so the character is not placed: it stays at height 50
    // and gravity is off until the zone arrives.
    EXPECT_FALSE(character->CheckZoneLoaded());
    EXPECT_TRUE(character->HasLocationState(State::LOCATION_ZONE_MISSING));
    EXPECT_TRUE(character->GetPhysicsControl()->IsFlying()) << "frozen in the air meanwhile";
    EXPECT_EQ(character->GetPhysicsControl()->m_fGravityScale, 0.0f);

    // Writing the state informs nobody; the event that follows is what leads to the placement. The
    // character then drops from 50 to the ground at 0 and keeps its x and y.
    WorldResourceHandler::GetInstance().GetZones()[0].state = WorldResourceHandler::kZoneLoaded;
    VLocationSnapshotManager_cl::GetInstance().OnZoneStateChanged(0, true);
    EXPECT_EQ(character->GetLocationState(), State::LOCATION_PLACED);
    EXPECT_EQ(character->GetPosition(), hkvVec3(10, 10, 0));
    EXPECT_EQ(character->GetSafePos(), hkvVec3(10, 10, 0));
    EXPECT_FALSE(character->GetPhysicsControl()->IsFlying());
    EXPECT_EQ(character->GetPhysicsControl()->m_fGravityScale, 1.0f);
    EXPECT_EQ(character->GetPlacedZone(), 0);
}

TEST_F(LocationSnapshotTest, AZoneThatStreamsInPlacesTheCharacterWaitingOverIt)
{
    AddZone(WorldResourceHandler::kZoneUnloaded);
    Place(hkvVec3(10, 10, 50));
    EXPECT_FALSE(character->CheckZoneLoaded());
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    // The request alone does not load the zone, which takes the update below. The test sends no
    // event here: the handler itself has to tell the waiting character.
    world.StreamZoneAt(hkvVec3(10, 10, 50));
    world.Update(); // the zone's one frame of loading
    ASSERT_EQ(world.GetZones()[0].state, WorldResourceHandler::kZoneLoaded);
    EXPECT_EQ(character->GetLocationState(), State::LOCATION_PLACED) << "placed as the zone arrives";
    EXPECT_EQ(character->GetPosition(), hkvVec3(10, 10, 0));
}

TEST_F(LocationSnapshotTest, APendingZeroPositionIsIgnored)
{
    AddZone(WorldResourceHandler::kZoneLoaded);
    Place(hkvVec3(40, 40, 30));
    // An all-zero position counts as not given. Had it been taken, the character would stand at
    // (0, 0, 0), where there is ground too, rather than at (40, 40, 0).
    character->SetLocationPos(hkvVec3(0, 0, 0));
    EXPECT_TRUE(character->CheckZoneLoaded());
    EXPECT_EQ(character->GetPosition(), hkvVec3(40, 40, 0)) << "the current position, no safe one yet";

    // Any other position replaces the current one: x and y are taken over, the height drops from
    // 20 to the ground, and the pending position is used up.
    character->SetLocationPos(hkvVec3(70, 80, 20));
    EXPECT_TRUE(character->CheckZoneLoaded());
    EXPECT_EQ(character->GetPosition(), hkvVec3(70, 80, 0));
    EXPECT_FALSE(character->HasPendingPos());
}

TEST_F(LocationSnapshotTest, WithoutZonesTheCharacterIsDroppedAtTheWantedPositionDirectly)
{
    Place(hkvVec3(5, 5, 100));
    character->SetLocationPos(hkvVec3(5, 5, 100));
    // No zone was added, so there is nothing to wait for and a single update drops the character
    // from 100 to 0.
    character->Update();
    EXPECT_EQ(character->GetLocationState(), State::LOCATION_PLACED);
    EXPECT_EQ(character->GetPosition(), hkvVec3(5, 5, 0));

    // No ground under a new wanted position: the failed drop leaves the character where it was.
    VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
    character->SetLocationPos(hkvVec3(5, 5, 300));
    character->Update();
    // The state reads as a missing zone although the ground is what is missing. The physics
    // control keeps the result of the first drop and does not go up to 300.
    EXPECT_TRUE(character->HasLocationState(State::LOCATION_ZONE_MISSING));
    EXPECT_EQ(character->GetPhysicsControl()->GetPosition(), hkvVec3(5, 5, 0));
}

TEST_F(LocationSnapshotTest, ALockedSnapshotIsNeverMovedEvenByZoneEvents)
{
    AddZone(WorldResourceHandler::kZoneLoaded);
    Place(hkvVec3(10, 10, 300));
    // Locked 300 units above the ground, so a placement by any path would show as a change of
    // height.
    character->SetLocationState(State::LOCATION_LOCKED);
    character->SetLocationPos(hkvVec3(20, 20, 50));
    // The update reports success but leaves the wanted position (20, 20, 50) alone.
    EXPECT_TRUE(character->Update());
    VLocationSnapshotManager_cl::GetInstance().OnZoneStateChanged(0, true);
    // The unload event is sent as well because a missing zone would otherwise freeze the
    // character, which the check for flying below would show.
    VLocationSnapshotManager_cl::GetInstance().OnZoneStateChanged(0, false);
    EXPECT_EQ(character->GetPosition(), hkvVec3(10, 10, 300));
    EXPECT_TRUE(character->HasLocationState(State::LOCATION_LOCKED));
    EXPECT_FALSE(character->GetPhysicsControl()->IsFlying());
}

TEST_F(LocationSnapshotTest, TheFallProbeRunsFromAHundredUnitsBelowTheSafePosition)
{
    AddZone(WorldResourceHandler::kZoneLoaded);
    Place(hkvVec3(0, 0, 10));
    // This placement sets the safe height to 0, from which the 100 units are counted.
    ASSERT_TRUE(character->CheckZoneLoaded());
    ASSERT_EQ(character->GetSafePos().z, 0.0f);
    // Ground found above a character that sank 99.9 units is not looked for.
    VisCollisionToolkit_cl::GetInstance().AddSurface(Ground(-98.0f));
    // The new surface at -98 lies above both heights tried, so the two steps differ only in the
    // distance sunk: 99.9 is short of the limit, while 100 reaches it.
    character->SetPosition(hkvVec3(0, 0, -99.9f));
    EXPECT_TRUE(character->Update());
    EXPECT_EQ(character->GetSafePos().z, 0.0f);

    // At 100 units the probe finds the ground above the character, which becomes the safe position.
    character->SetPosition(hkvVec3(0, 0, -100.0f));
    EXPECT_TRUE(character->Update()) << "the first check without a wait gives one frame of grace";
    // The surface at 0 still exists, but the probe settles on the one at -98, 2 units above the
    // character.
    EXPECT_EQ(character->GetSafePos().z, -98.0f);
}

// A standing character learns its safe place from the floor below it; one that stands off the floor and does not
// move learns it once a floor comes under it, and learns the new place when it moves onto the floor.
TEST_F(LocationSnapshotTest, AStandingCharacterOffTheFloorLearnsItsSafePlaceWhenTheGroundChangesOrItMoves)
{
    AddZone(WorldResourceHandler::kZoneLoaded);
    Place(hkvVec3(10, 10, 0));
    ASSERT_TRUE(character->CheckZoneLoaded());
    ASSERT_EQ(character->GetSafePos(), hkvVec3(10, 10, 0));
    // The steps below rely on a character that stands, so this is made sure of first.
    ASSERT_TRUE(character->IsPhysicsControlStanding());

    character->SetPosition(hkvVec3(10, 10, 50));
    // Repeated frames with nothing changed must not turn the place in the air into a safe one.
    for (int32_t frame = 0; frame < 3; ++frame)
    {
        character->UpdateSafePosition();
        EXPECT_EQ(character->GetSafePos(), hkvVec3(10, 10, 0)) << "50 units above the floor is no safe place";
    }
    // The character has not moved, so a result remembered for its position alone would miss this
    // floor. The safe place becomes the character's own height of 50, not the 45 of the floor.
    VisCollisionToolkit_cl::GetInstance().AddSurface(Ground(45.0f));
    character->UpdateSafePosition();
    EXPECT_EQ(character->GetSafePos(), hkvVec3(10, 10, 50)) << "a floor 5 units below, put there meanwhile";

    VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
    VisCollisionToolkit_cl::GetInstance().AddSurface(Ground(0.0f));
    // The floor is 50 units below again. The old safe place stays, even though the surface that
    // made it safe is gone.
    character->SetPosition(hkvVec3(20, 20, 50));
    character->UpdateSafePosition();
    EXPECT_EQ(character->GetSafePos(), hkvVec3(10, 10, 50)) << "moved, but again off the floor";
    // 4 units above the floor is near enough, as 5 was before, and the character's own height is
    // stored again.
    character->SetPosition(hkvVec3(20, 20, 4));
    character->UpdateSafePosition();
    EXPECT_EQ(character->GetSafePos(), hkvVec3(20, 20, 4)) << "moved onto the floor";
}

TEST_F(LocationSnapshotTest, TheWaitMeasuresAcrossTheWrapOfTheTickCounter)
{
    // 256 ms before a 32-bit counter wraps. At the next reading such a counter shows 4000, less
    // than at the start, and just the unsigned difference gives 256 + 4000 = 4256 ms; comparing
    // the two readings directly would see time run backwards.
    OS::Testing::SetTickCount(0xFFFFFF00ull);
    character->StartWait(5000);
    OS::Testing::SetTickCount(0x100000000ull + 4000);
    EXPECT_TRUE(character->CheckWaitTime()) << "4256 ms of 5000 have passed";
    OS::Testing::SetTickCount(0x100000000ull + 5000);
    EXPECT_FALSE(character->CheckWaitTime()) << "5256 ms have passed";
}

TEST_F(LocationSnapshotTest, UnregisteringTwiceOrAfterTheWorldWentDoesNothing)
{
    VLocationSnapshotManager_cl& manager = VLocationSnapshotManager_cl::GetInstance();
    // A second character, so that the world's end has more than one snapshot to drop. Its
    // destructor runs after the list has been emptied.
    const auto other = std::make_unique<CMoverEx>();
    // The manager is called directly with an object that names the world's end as its sender, so
    // no real world has to be torn down.
    IVisCallbackDataObject_cl deinit(&Vision::Callbacks.OnWorldDeInit);
    manager.OnHandleCallback(&deinit);
    EXPECT_TRUE(manager.GetSnapshots().empty());
    // The list is already empty, so this must find nothing and change nothing.
    manager.Unregister(character.get());
    // Registering still works after the world's end. Of the two calls that follow, the first
    // removes the character and the second has nothing left to remove.
    manager.Register(character.get());
    manager.Unregister(character.get());
    manager.Unregister(character.get());
    EXPECT_TRUE(manager.GetSnapshots().empty());
}
} // namespace
