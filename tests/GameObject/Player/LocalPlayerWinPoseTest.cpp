// The local player's win pose: nothing to do when dead, no start off the ground or in the air (input stays off),
// the pose struck where the player last stood on the ground, an attack motion is stopped first, the second pose
// plays the "_B_Win02" camera file, the pose plays on while its motion or its camera runs, and its end gives the
// input back.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerWinPose.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "tests/Support/LocalPlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// The last ground position is the mover's own to keep (its pre-think writes it); the test names its place.
struct LastGroundAccess : CMyPlayer
{
    static constexpr hkvVec3 VLocationSnapshot_cl::*kLastGround = &LastGroundAccess::m_vSafePos;
};

class LocalPlayerWinPoseTest : public ::testing::Test
{
protected:
    LocalPlayerWinPoseTest()
    {
        VisGroundSurface ground;
        ground.minX = ground.minY = -1000.0f;
        ground.maxX = ground.maxY = 1000.0f;
        ground.height = 0.0f;
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        VisCollisionToolkit_cl::GetInstance().AddSurface(ground);
        player.RegisterAnimations();
        player.SetPosition(hkvVec3(10.0f, 20.0f, -30.0f));
        player.m_sMotion = eMotion_Stand;
    }
    ~LocalPlayerWinPoseTest() override
    {
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        objects.DestroyMyPlayer();
    }

    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
};

TEST(LocalPlayerWinPoseCamera, EachPoseHasItsClassCameraFile)
{
    EXPECT_EQ(LocalPlayerWinPose::CameraFile("Knight", false), "Camera/Knight/Knight_B_Win.CAM");
    EXPECT_EQ(LocalPlayerWinPose::CameraFile("Knight", true), "Camera/Knight/Knight_B_Win02.CAM");
}

TEST_F(LocalPlayerWinPoseTest, AStartOnTheGroundStandsThePlayerThereInOneOfTheTwoPoses)
{
    ASSERT_EQ(player.StartWinPose(), 1);
    EXPECT_TRUE(player.WinPose().IsRunning());
    EXPECT_FLOAT_EQ(player.GetPosition().z, 0.0f) << "put on the ground found above its last ground position";
    EXPECT_TRUE(player.m_sMotion == eMotion_Win || player.m_sMotion == eMotion_Win02);
    EXPECT_FALSE(player.InputLock().IsInputEnabled());
}

// A player carried off its feet (by a blow, a jump) strikes the pose where it last stood on the ground, with its
// motion's root movement, its pitch blend and the upper-body flinch of a hit dropped.
TEST_F(LocalPlayerWinPoseTest, ThePoseStartsWhereThePlayerLastStoodOnTheGround)
{
    player.*LastGroundAccess::kLastGround = hkvVec3(10.0f, 20.0f, 0.0f);
    player.SetPosition(hkvVec3(300.0f, 20.0f, 90.0f));
    player.SetMotionDelta(hkvVec3(5.0f, 0.0f, 0.0f));
    player.UpdatePitchBlendWeight(0.7f);
    player.UpperDamageAnimation(0.4f, 0); // the flinch of a hit taken just before
    ASSERT_EQ(player.StartWinPose(), 1);
    EXPECT_FLOAT_EQ(player.GetPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(player.GetPosition().y, 20.0f);
    EXPECT_FLOAT_EQ(player.GetPosition().z, 0.0f);
    EXPECT_TRUE(player.GetMotionDelta().isZero());
    EXPECT_EQ(player.GetHeadLook().GetPitchBlendWeight(), 0.0f);
    EXPECT_EQ(player.GetUpperDamageTime(), 0.0f) << "no flinch plays over the pose";
}

TEST_F(LocalPlayerWinPoseTest, AStartThatCannotBeDoneYetReturnsZero)
{
    player.SetFlying(true);
    EXPECT_EQ(player.StartWinPose(), 0);
    EXPECT_FALSE(player.InputLock().IsInputEnabled()) << "input stays off for the next attempt";
    EXPECT_FALSE(player.WinPose().IsRunning());
    player.SetFlying(false);

    player.m_sMotion = eMotion_DamageL;
    EXPECT_EQ(player.StartWinPose(), 0);
    EXPECT_EQ(player.m_sMotion, eMotion_Stand) << "a motion other than stand to run end is stopped first";
    EXPECT_EQ(player.StartWinPose(), 1);

    VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
    EXPECT_EQ(player.StartWinPose(), 0) << "no ground below";
}

TEST_F(LocalPlayerWinPoseTest, ADeadPlayerHasNothingToDo)
{
    player.SetStatus(OBJ_STATUS_DEATH);
    EXPECT_EQ(player.StartWinPose(), 1);
    EXPECT_FALSE(player.WinPose().IsRunning());
    EXPECT_TRUE(player.InputLock().IsInputEnabled());
}

TEST_F(LocalPlayerWinPoseTest, ThePosePlaysUntilItsMotionEndsAndItsEndGivesTheInputBack)
{
    ASSERT_EQ(player.StartWinPose(), 1);
    player.m_fAnimLength = 2.0f;
    player.m_fAnimTime = 1.0f;
    EXPECT_TRUE(player.IsPlayingWinPose());
    player.m_fAnimTime = 2.0f;
    EXPECT_FALSE(player.IsPlayingWinPose()) << "no camera file plays";
    player.EndWinPose();
    EXPECT_FALSE(player.WinPose().IsRunning());
    EXPECT_EQ(player.m_sMotion, eMotion_Stand);
    EXPECT_TRUE(player.InputLock().IsInputEnabled());
    EXPECT_FALSE(player.IsPlayingWinPose());
}

TEST_F(LocalPlayerWinPoseTest, TheTestClientsEscEndsThePoseOnlyOnceItsMotionHasEnded)
{
    CGeneral::GetInstance()->m_iTestClient = 1;
    constexpr int32_t kEsc = CKeyboardBuffer::kKeyCodeEsc;
    ASSERT_EQ(player.StartWinPose(), 1);
    player.m_fAnimLength = 2.0f;
    player.m_fAnimTime = 1.0f;
    player.KeyInput().InputProcess(kEsc, CKeyboardBuffer::kKeyStatePress);
    EXPECT_TRUE(player.WinPose().IsRunning()) << "the pose still plays";
    player.m_fAnimTime = 2.0f;
    EXPECT_EQ(player.KeyInput().InputProcess(kEsc, CKeyboardBuffer::kKeyStatePress), 0);
    EXPECT_FALSE(player.WinPose().IsRunning());
    EXPECT_TRUE(player.InputLock().IsInputEnabled());
    CGeneral::GetInstance()->m_iTestClient = 0;
}
} // namespace
