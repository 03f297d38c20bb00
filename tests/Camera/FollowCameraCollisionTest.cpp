/*
 * Tests how the follow camera deals with things between the player and its eye: solid obstacles
 * pull the eye in, while see-through meshes and personal room furniture are faded instead. In each
 * frame the camera updates first and the physics step then runs the cast it queued, so what a cast
 * sees is acted on one frame later. Many frame counts in the tests come from this delay and from
 * the time the eye needs to settle. The fixtures build on each other: colliders and gates, then a
 * personal room, then a furnished room with a current play scene. Colliders are registered by
 * pointer, so they have to leave the physics module before they are destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VAlphaStaticEntity_cl.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VGateEntity_cl.h"
#include "Platform/Physics/vHavokAiModule.h"
#include "Platform/Physics/vHavokPhysicsModule.h"
#include "Platform/Engine/VisFile.h"
#include "tests/Camera/CurrentPlayScene.h"
#include "tests/Camera/FollowCameraFixture.h"
#include "tests/Support/TableFiles.h"

namespace
{
using Look = VisStaticMeshInstance_cl::SurfaceLook;
using Testing::ExpectNear;
using Testing::kFollowed;
using Testing::kFrame;

constexpr uint32_t kSolid = 0x01;
// The solid bit with 0x20 added, which marks a mesh as one to fade and not to stop at.
constexpr uint32_t kSeeThrough = 0x21;
const hkvVec3 kRaise(0.0f, 0.0f, 135.0f);
// The default orbit facing +y: the eye 350 behind, 50 to the side, 135 up; the look-at point beside the player.
const hkvVec3 kOrbitEye = kFollowed + hkvVec3(50.0f, -350.0f, 135.0f);
const hkvVec3 kOrbitTarget = kFollowed + hkvVec3(50.0f, 0.0f, 135.0f);

// A slab across the view between the player (y 200) and the eye (y -150), at y -60 to -50.
hkvAlignedBBox Slab(float minX, float maxX)
{
    // The fixed height of 0 to 300 covers the ray's 145, so just the x range decides whether the
    // view is blocked.
    return hkvAlignedBBox(hkvVec3(minX, -60.0f, 0.0f), hkvVec3(maxX, -50.0f, 300.0f));
}

// The follow camera with the physics module's colliders; each frame the camera updates, then the physics step
// runs the queued cast.
class FollowCameraCollisionTest : public Testing::FollowCameraTest
{
protected:
    void SetUp() override
    {
        FollowCameraTest::SetUp();
        physics.Reset();
        scene.Reset();
        // Starts the follow after both modules are emptied, so the first cast meets nothing but
        // what the test adds.
        camera->SetFollowTarget(followed, 0, true);
    }
    void TearDown() override
    {
        // The wall and the glass are members of this fixture and go after TearDown; the module
        // must let go of their pointers before.
        physics.Reset();
        scene.Reset();
        FollowCameraTest::TearDown();
    }
    void Frames(int32_t count)
    {
        // The order matters: the cast run at the end of one frame is read by the update of the
        // next, so a new obstacle takes two frames to be noticed.
        for (int32_t i = 0; i < count; ++i)
        {
            lookAt->Update(kFrame);
            physics.RunQueuedRaycasts();
        }
    }

    vHavokPhysicsModule& physics = vHavokPhysicsModule::GetInstance();
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    VisStaticMeshInstance_cl wall{Slab(0.0f, 300.0f), kSolid, {Look{0, "Stone"}}};
    // Narrower than the wall, but still in the way: the ray crosses the slab's depth at x 135.7 to
    // 137.1, within 120 to 145. It has two surfaces, so the saving of more than one look is
    // tested.
    VisStaticMeshInstance_cl glass{Slab(120.0f, 145.0f), kSeeThrough, {Look{0, "Glass"}, Look{1, "Frame"}}};
};

// From the raised player (100, 200, 145) to the eye (150, -150, 145) the ray meets the slab's face y -50 at x
// 100 + 50 x 250/350.
const float kHitX = 100.0f + 50.0f * 250.0f / 350.0f;

TEST_F(FollowCameraCollisionTest, ASolidWallPullsTheEyeInFrontOfItAndLetsItOutAgain)
{
    physics.AddStaticMesh(&wall);
    Frames(1);
    ExpectNear(camera->m_vEyePos, kOrbitEye); // the queued cast has not reported yet
    Frames(1);
    EXPECT_TRUE(lookAt->m_bCollisionActive);
    // The pull is on after two frames; three more let the eye arrive at its place.
    Frames(3);
    // 25 units from the hit point towards the look-at point, which moved onto the line from the raised player.
    ExpectNear(camera->m_vEyePos, hkvVec3(kHitX, -25.0f, 145.0f));
    ExpectNear(camera->m_vTargetPos, hkvVec3(kHitX, 200.0f, 145.0f));

    // A value the camera did not set, so the return to 1 can be seen.
    followed->SetAlpha(0.25f);
    physics.RemoveStaticMesh(&wall);
    // One frame is enough, although the last queued cast still met the wall: while pulled in, the
    // camera makes a trace of its own in its update.
    Frames(1);
    EXPECT_FALSE(lookAt->m_bCollisionActive);
    EXPECT_EQ(followed->GetAlpha(), 1.0f) << "the player is drawn opaque again";
    // The pull is off at once, but the eye still needs some frames to move back out.
    Frames(4);
    ExpectNear(camera->m_vEyePos, kOrbitEye);
    ExpectNear(camera->m_vTargetPos, kOrbitTarget);
}

// An invisible player keeps the transparency its invisibility gave it when the wall lets the eye out.
TEST_F(FollowCameraCollisionTest, AnInvisiblePlayerStaysSeeThroughWhenTheWallLetsTheEyeOut)
{
    physics.AddStaticMesh(&wall);
    Frames(2);
    ASSERT_TRUE(lookAt->m_bCollisionActive);
    // Set while the eye is pulled in, so that the restore meets an alpha that belongs to the
    // status. A visible player would be set to 1 here.
    followed->SetStatus(OBJ_STATUS_INVISIBLE);
    followed->SetAlpha(0.5f);
    physics.RemoveStaticMesh(&wall);
    Frames(1);
    EXPECT_FALSE(lookAt->m_bCollisionActive);
    EXPECT_EQ(followed->GetAlpha(), 0.5f);
}

TEST_F(FollowCameraCollisionTest, ASeeThroughMeshIsFadedOnceAndRestoredWhenClear)
{
    physics.AddStaticMesh(&glass);
    Frames(2);
    EXPECT_FALSE(lookAt->m_bCollisionActive);
    // 0x40 is added to the mesh's own bits as the mark of a faded mesh: 0x21 becomes 0x61.
    EXPECT_EQ(glass.GetCollisionBitmask(), kSeeThrough | 0x40u);
    EXPECT_EQ(glass.GetSurfaceLook(0), (Look{2, ""}));
    EXPECT_EQ(glass.GetSurfaceLook(1), (Look{2, ""}));
    ASSERT_EQ(lookAt->m_FadedMeshes.size(), 1u);
    // Further casts meet the glass again. Taking it a second time would save the faded look as the
    // original one, and the restore would then bring back the wrong surfaces.
    Frames(4);
    EXPECT_EQ(lookAt->m_FadedMeshes.size(), 1u);
    ExpectNear(camera->m_vEyePos, kOrbitEye);

    physics.RemoveStaticMesh(&glass);
    // A cast made before the removal still reports the glass, so clearing takes more than one
    // frame.
    Frames(3);
    EXPECT_TRUE(lookAt->m_FadedMeshes.empty());
    EXPECT_EQ(glass.GetCollisionBitmask(), kSeeThrough);
    // Each surface gets back its own look, not a common one.
    EXPECT_EQ(glass.GetSurfaceLook(0), (Look{0, "Glass"}));
    EXPECT_EQ(glass.GetSurfaceLook(1), (Look{1, "Frame"}));
}

TEST_F(FollowCameraCollisionTest, OnceAWallPullsTheEyeInAMeshThisCameraFadedStopsItToo)
{
    // The glass sits nearer the player than the wall: the queued cast fades it and meets the wall; from then on
    // the pull's own trace stops at the glass the camera has faded, 25 in front of its face y 70.
    VisStaticMeshInstance_cl nearGlass{
        hkvAlignedBBox(hkvVec3(0.0f, 60.0f, 0.0f), hkvVec3(300.0f, 70.0f, 300.0f)), kSeeThrough, {Look{0, "Glass"}}};
    physics.AddStaticMesh(&nearGlass);
    physics.AddStaticMesh(&wall);
    Frames(5);
    EXPECT_EQ(lookAt->m_FadedMeshes.size(), 1u);
    // The glass face at y 70 is 130 of the 350 units from the player, so x is 100 + 50 x 130/350,
    // about 118.6, and y is 70 + 25 = 95.
    ExpectNear(camera->m_vEyePos, hkvVec3(100.0f + 50.0f * 130.0f / 350.0f, 95.0f, 145.0f));
}

TEST_F(FollowCameraCollisionTest, ASeeThroughMeshMetWhilePulledInHoldsThePullOnlyWhenItWasFadedBefore)
{
    struct Case
    {
        const char* name;
        uint32_t bits;
        bool stillPulled;
    };
    // The only difference is the 0x40 mark before the frame begins. A mark that the frame itself
    // adds comes too late to hold the pull.
    const Case cases[] = {
        {"faded now, by this camera: nothing holds the pull", kSeeThrough, false},
        {"faded already by another: it holds the pull", kSeeThrough | 0x40u, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        VisStaticMeshInstance_cl pane{Slab(120.0f, 145.0f), c.bits, {Look{0, "Glass"}}};
        // The wall brings the camera into the pulled state first; the pane then takes its place in
        // the same slab.
        physics.AddStaticMesh(&wall);
        Frames(3);
        ASSERT_TRUE(lookAt->m_bCollisionActive);
        physics.RemoveStaticMesh(&wall);
        physics.AddStaticMesh(&pane);
        Frames(1);
        // Both panes end with the same bits, so the bits alone do not tell the cases apart; the
        // pull does.
        EXPECT_EQ(pane.GetCollisionBitmask(), kSeeThrough | 0x40u);
        EXPECT_EQ(lookAt->m_bCollisionActive, c.stillPulled);
        physics.RemoveStaticMesh(&pane);
        // The pane is destroyed at the end of this round. The camera must have dropped it from its
        // list by then, or it would keep a pointer to a mesh that is gone.
        Frames(6);
        ASSERT_FALSE(lookAt->m_bCollisionActive);
        ASSERT_TRUE(lookAt->m_FadedMeshes.empty()) << "the pane leaves with the case";
    }
}

TEST_F(FollowCameraCollisionTest, CharactersNeverPullTheCameraIn)
{
    // Both entities get the same box and bits below, so the class of the entity is the only thing
    // that can make the difference.
    VisBaseEntity_cl* character = Vision::Game.CreateEntity("CMover", hkvVec3());
    VisBaseEntity_cl* crate = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3());
    const struct
    {
        const char* name;
        VisBaseEntity_cl* entity;
        bool pulls;
    } cases[] = {{"a character", character, false}, {"another object", crate, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Drops the collider of the case before. The character comes first, so the eye is still
        // out when the crate's case begins.
        physics.Reset();
        physics.AddEntityCollider(c.entity, Slab(0.0f, 300.0f), kSolid);
        Frames(5);
        EXPECT_EQ(lookAt->m_bCollisionActive, c.pulls);
        ExpectNear(camera->m_vEyePos, c.pulls ? hkvVec3(kHitX, -25.0f, 145.0f) : kOrbitEye);
    }
    Vision::Game.RemoveEntity(character);
    Vision::Game.RemoveEntity(crate);
}

TEST_F(FollowCameraCollisionTest, GatesAreShownFaintAndOnlyClosedStoppingOnesPullTheEyeIn)
{
    // The model flag 0x80 makes a gate stop the camera, but not while the gate is open: the first
    // and third cases share the flag and differ in the pull. The alpha depends on being open
    // alone, 0.3 against 0.01.
    const struct
    {
        const char* name;
        bool opened;
        uint32_t modelFlags;
        float alpha;
        bool pulls;
    } cases[] = {
        {"an opened gate", true, 0x80, 0.3f, false},
        {"a closed gate", false, 0x00, 0.01f, false},
        {"a closed gate that stops cameras", false, 0x80, 0.01f, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto* gate = static_cast<VGateEntity_cl*>(Vision::Game.CreateEntity("VGateEntity_cl", hkvVec3()));
        ASSERT_NE(gate, nullptr);
        gate->SetOpened(c.opened);
        VDynamicMesh* model = new VDynamicMesh("Gate");
        model->SetMeshFlags(c.modelFlags);
        gate->SetMesh(model);
        // The gates are met through the scene manager, not through the physics module's colliders.
        scene.AddCollisionGate(gate, Slab(0.0f, 300.0f));
        Frames(5);
        EXPECT_FLOAT_EQ(gate->GetAlpha(), c.alpha);
        EXPECT_EQ(scene.GetTargetGate(), gate);
        ExpectNear(camera->m_vEyePos, c.pulls ? hkvVec3(kHitX, -25.0f, 145.0f) : kOrbitEye);

        // Adding the same gate again gives it a new box. It stays registered, so this tests a gate
        // that is no longer hit, not one that was removed.
        scene.AddCollisionGate(gate, Slab(400.0f, 500.0f)); // out of the way
        Frames(5);
        EXPECT_FLOAT_EQ(gate->GetAlpha(), 1.0f);
        EXPECT_EQ(scene.GetTargetGate(), nullptr);
        EXPECT_FALSE(lookAt->m_bCollisionActive);
        ExpectNear(camera->m_vEyePos, kOrbitEye);
        // The scene manager lets go of the gate before the entity itself is removed.
        scene.RemoveCollisionGate(gate);
        Vision::Game.RemoveEntity(gate);
    }
}

// In the personal room (maze type 6): the world manager's current world is such a maze.
class PersonalRoomCollisionTest : public FollowCameraCollisionTest
{
protected:
    void SetUp() override
    {
        FollowCameraCollisionTest::SetUp();
        // The maze's row must be written and loaded before ChangeMaze, since the maze type is read
        // from it.
        Testing::WriteTable(root, "tb_Maze_Info", std::vector<tb_Maze_Info>{{.id = kRoomId, .kind = 6}});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        GameWorldManager::GetInstance().ChangeMaze(kRoomId);
        GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze;
        // Without type 6 the furniture would be treated as an ordinary obstacle, and the tests
        // would fail for a reason that is hard to see.
        ASSERT_EQ(GameWorldManager::GetInstance().GetCurrentMazeType(), 6);
    }
    void TearDown() override
    {
        // The kind is static and outlives the test; left as it is, later tests would still find
        // themselves in a maze.
        GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
        WorldResourceHandler::GetInstance().Reset();
        vHavokAiModule::GetInstance().Reset();
        FollowCameraCollisionTest::TearDown();
    }
    VAlphaStaticEntity_cl* AddFurniture(const hkvAlignedBBox& box)
    {
        auto* furniture = static_cast<VAlphaStaticEntity_cl*>(Vision::Game.CreateEntity("VAlphaStaticEntity_cl", {}));
        // Furniture has the bits of a solid wall, so it is the room and not the bits that makes
        // the camera fade it.
        physics.AddEntityCollider(furniture, box, kSolid);
        return furniture;
    }

    static constexpr uint16_t kRoomId = 60;
};

TEST_F(PersonalRoomCollisionTest, FurnitureTurnsHalfSeeThroughAndBothPiecesClearInOneFrame)
{
    VAlphaStaticEntity_cl* table = AddFurniture(Slab(0.0f, 300.0f));
    VAlphaStaticEntity_cl* shelf =
        AddFurniture(hkvAlignedBBox(hkvVec3(0.0f, 60.0f, 0.0f), hkvVec3(300.0f, 70.0f, 300.0f)));
    // The table stands behind the shelf as seen from the player, so both being faded shows that
    // the ray goes on through the first piece.
    Frames(3);
    for (VAlphaStaticEntity_cl* furniture : {table, shelf})
    {
        EXPECT_FLOAT_EQ(furniture->GetAlpha(), 0.5f);
        EXPECT_TRUE(furniture->IsActive());
        EXPECT_EQ(furniture->GetCollisionLayer(), 0x40u);
    }
    EXPECT_EQ(lookAt->m_FadedEntities.size(), 2u);
    ExpectNear(camera->m_vEyePos, kOrbitEye);

    physics.RemoveEntityCollider(table);
    physics.RemoveEntityCollider(shelf);
    Frames(2); // the casts queued before still saw them
    EXPECT_EQ(lookAt->m_FadedEntities.size(), 2u);
    // The first cast made without the furniture is read in this frame, and both pieces are
    // restored in it together.
    Frames(1);
    EXPECT_TRUE(lookAt->m_FadedEntities.empty());
    for (VAlphaStaticEntity_cl* furniture : {table, shelf})
    {
        EXPECT_FLOAT_EQ(furniture->GetAlpha(), 1.0f);
        EXPECT_FALSE(furniture->IsActive());
        // The 0x40 layer given with the fade has to go with it.
        EXPECT_EQ(furniture->GetCollisionLayer(), 0u);
    }
    Vision::Game.RemoveEntity(table);
    Vision::Game.RemoveEntity(shelf);
}

// A furnished personal room: the play scene is current and its furnishing layer holds a chair the camera
// fades and a table it does not.
class FurnishedRoomCollisionTest : public PersonalRoomCollisionTest
{
protected:
    static constexpr int64_t kChair = 1;
    static constexpr int64_t kTable = 2;

    void SetUp() override
    {
        PersonalRoomCollisionTest::SetUp();
        tb_Item chairItem;
        chairItem.id = 500;
        // The item names its furniture row, and that row says whether the camera fades it: item
        // 500 leads to row 50 with 1, item 600 to row 60 with 0.
        chairItem.furnitureId = 50;
        tb_Item tableItem;
        tableItem.id = 600;
        tableItem.furnitureId = 60;
        Testing::WriteTable(root, "tb_Item", std::vector<tb_Item>{chairItem, tableItem});
        tb_Myroom_Furniture chairRow;
        chairRow.id = 50;
        chairRow.modelName = u"Chair";
        chairRow.category = 1;
        chairRow.cameraFade = 1;
        // A copy, so the two rows differ in id, model and the fade mark and in nothing else.
        tb_Myroom_Furniture tableRow = chairRow;
        tableRow.id = 60;
        tableRow.modelName = u"Table";
        tableRow.cameraFade = 0;
        Testing::WriteTable(root, "tb_Myroom_Furniture", std::vector<tb_Myroom_Furniture>{chairRow, tableRow});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        Vision::File.AddDataDirectory(root.Path());
        // The models have to be on disk before PlaceItem below makes entities from them.
        root.Write("Chair.model", "bbox 0 0 0 50 50 100\n");
        root.Write("Table.model", "bbox 0 0 0 50 50 100\n");

        // The scene must be current and its layout applied before the placement layer is asked
        // for; the layout count is set ahead of that.
        Testing::CurrentPlayScene& play = Testing::CurrentPlayScene::MakeCurrent();
        objects.GetMyPlayer()->MyRoom().SetLayoutCount(1);
        play.ApplyMyRoomLayout();
        layer = play.GetPlacementLayer();
        ASSERT_NE(layer, nullptr);
        layer->PlaceItem(kChair, chairItem.id, 0, 0);
        layer->PlaceItem(kTable, tableItem.id, 0, 0);
    }
    void TearDown() override
    {
        // Ends the scene, and with it the placed furniture's layer, while the world and the tables
        // below are still there.
        Testing::CurrentPlayScene::End();
        Vision::File.RemoveAllDataDirectories();
        PersonalRoomCollisionTest::TearDown();
    }
    // Null when the layer holds no object with this serial, so the test asserts on the result
    // before using it.
    VAlphaStaticEntity_cl* Placed(int64_t serial) const
    {
        const CBatchObject* object = layer->GetBatchObject(serial);
        return object ? static_cast<VAlphaStaticEntity_cl*>(object->GetEntity()) : nullptr;
    }

    // Belongs to the play scene and is not to be used after TearDown has ended that scene.
    CBatchLayer* layer = nullptr;
};

TEST_F(FurnishedRoomCollisionTest, OnlyFurnitureTheRoomMarksFadesAndTheRestIsPassedOver)
{
    VAlphaStaticEntity_cl* chair = Placed(kChair);
    VAlphaStaticEntity_cl* table = Placed(kTable);
    ASSERT_NE(chair, nullptr);
    ASSERT_NE(table, nullptr);
    // From the player the ray meets the stray piece first (y 140), then the table (y 70) and last
    // the chair (y -50). The chair can fade only if the other two are passed over.
    physics.AddEntityCollider(chair, Slab(0.0f, 300.0f), kSolid);
    physics.AddEntityCollider(table, hkvAlignedBBox(hkvVec3(0.0f, 60.0f, 0.0f), hkvVec3(300.0f, 70.0f, 300.0f)),
                              kSolid);
    // Furniture the room's layer does not hold counts as not marked.
    VAlphaStaticEntity_cl* stray =
        AddFurniture(hkvAlignedBBox(hkvVec3(0.0f, 130.0f, 0.0f), hkvVec3(300.0f, 140.0f, 300.0f)));
    Frames(3);
    EXPECT_FLOAT_EQ(chair->GetAlpha(), 0.5f);
    EXPECT_TRUE(chair->IsActive());
    EXPECT_EQ(chair->GetCollisionLayer(), 0x40u);
    for (VAlphaStaticEntity_cl* passed : {table, stray})
    {
        EXPECT_FLOAT_EQ(passed->GetAlpha(), 1.0f);
        EXPECT_FALSE(passed->IsActive());
        EXPECT_EQ(passed->GetCollisionLayer(), 0u);
    }
    // Just the chair is remembered, so there is nothing to restore on the other two later.
    EXPECT_EQ(lookAt->m_FadedEntities.size(), 1u);
    ExpectNear(camera->m_vEyePos, kOrbitEye); // nothing pulls the eye in
    // No layer owns the stray piece, so the test takes it out itself, the collider before the
    // entity.
    physics.RemoveEntityCollider(stray);
    Vision::Game.RemoveEntity(stray);
}

TEST_F(FollowCameraCollisionTest, WithoutCollisionTheEyeGoesThroughWalls)
{
    physics.AddStaticMesh(&wall);
    // Switched off before the first frame. The five frames are as many as the wall needs to pull
    // the eye fully in when collision is on.
    lookAt->SetFlag(CameraLookAtInputModifier::LOOKAT_COLLISION, false);
    Frames(5);
    ExpectNear(camera->m_vEyePos, kOrbitEye);
}

TEST_F(FollowCameraCollisionTest, ClearingTheObjectsDropsTheQueuedCast)
{
    physics.AddStaticMesh(&glass);
    // Just the update, without the physics step of Frames, so the cast is still waiting in the
    // queue.
    lookAt->Update(kFrame);
    ASSERT_TRUE(lookAt->m_bRaycastPending);
    lookAt->OnObjectsCleared();
    EXPECT_FALSE(lookAt->m_bRaycastPending);
    // The step runs after the clearing. A cast that was still queued would write its result into
    // the camera's m_Raycast and mark it done.
    physics.RunQueuedRaycasts();
    EXPECT_FALSE(lookAt->m_Raycast.m_bDone);
}
} // namespace
