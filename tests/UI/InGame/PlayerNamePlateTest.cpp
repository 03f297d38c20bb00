// A player's name plate on the head-up display: another player gets one as its class row arrives, filled with its
// marks, titles, name, league, relation and echelon icon; the local player gets none that way; the fight values of
// player-fight areas reach the plate's gauge and point; and the plate goes with the player.
#include "tests/UI/InGame/InGamePanelFixture.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/InGame/CharacterHeadUpDisplay.h"
#include "GameClient/UI/InGame/EntityHeadUpDisplayMgr.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PlateShaders.h"

#include <gtest/gtest.h>

namespace
{
constexpr uint32_t kPlateOwnerId = 7;
constexpr uint32_t kPlatedPlayerId = 77;

class PlayerNamePlateTest : public Testing::InGamePanelFixture
{
protected:
    // The panel has to be active and updated once before the display is looked up, because the
    // plates need its movie to be ready. The local player exists before any other player is made,
    // and the height of 170 is set before a test hands out the row.
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        hud = panel->Find<HeadUpDisplay_cl>();
        ASSERT_NE(hud, nullptr);
        ASSERT_TRUE(hud->IsMovieReady());
        Testing::MakeLocalPlayer(objects, kPlateOwnerId);
        row.overheadHeight = 170;
    }
    // The players were given the address of the fixture's row, so they are deleted here, while the
    // row and the panel with its plates still exist.
    void TearDown() override
    {
        objects.DeleteAll();
        InGamePanelFixture::TearDown();
    }
    // The plate comes from SetCharacterInfo, the step in which the class row arrives. The result
    // is null when the player could not be created, so the tests check it first.
    CPlayer* MakeOther()
    {
        CPlayer* other = objects.CreatePlayer(hkvVec3(), "Wren", 1, kPlatedPlayerId, false, 0).GetPtr();
        if (other) other->SetCharacterInfo(&row);
        return other;
    }

    // Declared before the objects, so the shaders are set up first and are released only after the
    // objects are gone.
    const Testing::PlateShaders plateShaders;
    CObjectMng objects;
    HeadUpDisplay_cl* hud = nullptr;
    tb_Character_Info row{};
};

TEST_F(PlayerNamePlateTest, AnotherPlayersClassRowMakesItsPlateWithItsNameAsAStranger)
{
    ASSERT_NE(MakeOther(), nullptr);
    const CharacterHeadUpDisplay* plate = hud->FindCharacterHeadUpDisplay(kPlatedPlayerId);
    ASSERT_NE(plate, nullptr);
    EXPECT_FLOAT_EQ(plate->GetHeight(), 170.0f) << "the class row's overhead height";
    EXPECT_EQ(plate->GetStat().text5, u"Wren");
    EXPECT_EQ(plate->GetStat().relation, 1) << "a stranger";
    EXPECT_EQ(plate->GetStat().text1, u"");
    EXPECT_EQ(plate->GetStat().text3, u"") << "no title";
    EXPECT_FALSE(plate->GetStat().gaugeVisible) << "no fight values outside player-fight areas";
}

TEST_F(PlayerNamePlateTest, ThePlateStandsAtThePlayersOverheadPositionNotAtTheRowsHeight)
{
    CPlayer* other = MakeOther();
    ASSERT_NE(other, nullptr);
    other->SetPosition(hkvVec3(30, 40, 5));
    // The plate's update runs with a main camera whose eye is placed at the origin. That camera is
    // shared by the whole process, so the test removes it again at its end.
    CLogicCamera_cl::CreateMainCamera();
    CLogicCamera_cl::GetMainCamera()->m_vEyePos = hkvVec3();
    CharacterHeadUpDisplay* plate = hud->FindCharacterHeadUpDisplay(kPlatedPlayerId);
    ASSERT_NE(plate, nullptr);
    plate->Update();
    ASSERT_NE(plate->GetMeshObject(), nullptr);
    // The player stands at height 5 and the plate at 5 + 160 = 165. Using the row's height would
    // give 175, so the two sources cannot be confused.
    EXPECT_EQ(plate->GetMeshObject()->GetPosition(), hkvVec3(30, 40, 165)) << "raised by 160, not by the row's 170";
    CLogicCamera_cl::RemoveMainCamera();
}

TEST_F(PlayerNamePlateTest, TheLocalPlayersClassRowMakesNoPlate)
{
    CMyPlayer* me = objects.GetMyPlayer();
    ASSERT_NE(me, nullptr);
    // The same call that makes a plate for another player in MakeOther; here it must make none.
    me->SetCharacterInfo(&row);
    EXPECT_EQ(hud->FindCharacterHeadUpDisplay(kPlateOwnerId), nullptr);
}

TEST_F(PlayerNamePlateTest, TheFightValuesReachThePlatesGaugeAndPoint)
{
    CPlayer* other = MakeOther();
    ASSERT_NE(other, nullptr);
    other->SetHeadUpFlag(1);
    // The first value switches the point on or off and the second is the number it shows.
    other->SetHeadUpValues(1, 5);
    other->SetHeadUpGauges(0.5f, 0.25f);
    // Held as a reference on purpose: the change made further down must show through it without
    // looking the plate up again.
    const HeadUpStatRecord& stat = hud->FindCharacterHeadUpDisplay(kPlatedPlayerId)->GetStat();
    EXPECT_TRUE(stat.gaugeVisible);
    EXPECT_TRUE(stat.pointVisible);
    EXPECT_EQ(stat.pointValue, 5);
    // 0.5 and 0.25 are exact in a float, so comparing them as doubles is not disturbed by
    // rounding.
    EXPECT_DOUBLE_EQ(stat.gaugeValue1, 0.5);
    EXPECT_DOUBLE_EQ(stat.gaugeValue2, 0.25);
    other->SetHeadUpValues(0, 0);
    EXPECT_FALSE(stat.pointVisible) << "a first value of 0 hides the point";
}

TEST_F(PlayerNamePlateTest, ThePlateGoesWithThePlayer)
{
    ASSERT_NE(MakeOther(), nullptr);
    ASSERT_NE(hud->FindCharacterHeadUpDisplay(kPlatedPlayerId), nullptr);
    objects.DestroyPlayer(kPlatedPlayerId);
    // Destroying the player only marks it for removal in the engine. The removed entities are
    // freed here, and the plate is looked up after that.
    Vision::Game.FreeRemovedEntities();
    EXPECT_EQ(hud->FindHeadUpDisplayByKey(kPlatedPlayerId), nullptr);
}
} // namespace
