// A reload of the action-trigger files sets the local player's animations up again in the local simulation: the
// body is read anew from its model and animation files, the equipment reloads its animations and
// the motion starts afresh; online nothing changes, and the other characters are not set up again.
#include <gtest/gtest.h>

#include <fstream>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "tests/Support/TempDir.h"

namespace
{
class AnimationReloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vision::File.AddDataDirectory(root.Path());
        std::ofstream(root.File("Body.model")) << "bbox -30 -30 0 30 30 170\n";
        me = objects.CreatePlayer(hkvVec3(), "Me", 1, 5, true, 0);
        other = objects.CreatePlayer(hkvVec3(100.0f, 0.0f, 0.0f), "Other", 1, 6, false, 0);
        ASSERT_TRUE(me && other);
        for (CPlayer* character : {me.GetPtr(), other.GetPtr()})
        {
            character->SetMeshData("Body.model", "Body.anim", 0);
            character->CreateEquip();
            character->SetCurrentAnimKey(4);
        }
    }
    void TearDown() override
    {
        CGeneral::GetInstance()->m_iTestClient = 0;
        me = nullptr;
        other = nullptr;
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        Vision::File.RemoveDataDirectory(root.Path());
    }

    Testing::TempDir root;
    CObjectMng objects;
    VSmartPtr<CPlayer> me;
    VSmartPtr<CPlayer> other;
};

TEST_F(AnimationReloadTest, TheLocalSimulationSetsTheLocalPlayersAnimationsUpAgainAndOnlyThose)
{
    CGeneral::GetInstance()->m_iTestClient = 1;
    objects.ReloadAllActionTriggerFiles();
    ASSERT_NE(me->GetMesh(), nullptr);
    EXPECT_STREQ(me->GetMesh()->GetFilename(), "Body.model");
    EXPECT_EQ(me->GetMeshAnimPath(), "Body.anim");
    EXPECT_EQ(me->GetMeshUsesAnimation(), 1) << "outside world kind 3 the animation file is used";
    EXPECT_EQ(me->GetEquip()->GetAnimationReloadCount(), 1);
    EXPECT_NE(me->GetCurrentAnimKey(), 4) << "the motion starts afresh";
    EXPECT_EQ(me->m_sMotion, eMotion_Stand);
    EXPECT_EQ(other->GetEquip()->GetAnimationReloadCount(), 0);
    EXPECT_EQ(other->GetCurrentAnimKey(), 4);
}

TEST_F(AnimationReloadTest, OnlineTheAnimationsStayAsTheyAre)
{
    objects.ReloadAllActionTriggerFiles();
    EXPECT_EQ(me->GetEquip()->GetAnimationReloadCount(), 0);
    EXPECT_EQ(me->GetCurrentAnimKey(), 4);
}
} // namespace
