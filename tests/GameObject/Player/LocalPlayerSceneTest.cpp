// The local player as the play scene takes it up: what the scene's activation does to it.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/EntityVisibility.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameWorldManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/GamePlugin/FlareHole_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
// Checks two moments in the life of a local player: the scene's activation, which has to bring it
// into a usable state from whatever it was in, and its destruction, which has to empty the parts
// it is made of. Each test first puts the player into a state that differs from the expected one,
// so that a call that did nothing would fail. The player lives inside the object manager and is
// gone once TearDown has run.
class LocalPlayerSceneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        player.RegisterAnimInfo(eMotion_Stand, 0, "N_Stand", 0);
        player.RegisterAnimInfo(eMotion_Run, 0, "N_Run", 0);
    }
    void TearDown() override
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }

    Testing::CharacterTables tables{{}};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
};

TEST_F(LocalPlayerSceneTest, TheActivationStandsThePlayerShowsItOrFadesAnInvisibleOneInAndGivesInputBack)
{
    struct Case
    {
        const char* name;
        bool invisible;
    };
    const Case cases[] = {{"visible", false}, {"invisible", true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Testing::LogCapture log;
        // Both cases use the same player, so a fade left over from one must not count for the
        // other.
        player.Fade().ResetAlphaFade();
        // Shown in no context at first, so the full mask expected of the visible player can only
        // come from the activation.
        player.SetVisibleBitmask(0u);
        if (c.invisible)
            player.SetStatus(OBJ_STATUS_INVISIBLE);
        else
            player.ClearStatus(OBJ_STATUS_INVISIBLE);
        // Running and with input locked: the opposite of what the activation has to leave behind.
        player.ChangeMotion(eMotion_Run, 1, 1);
        player.InputLock().SetEnableInputProcess(0);
        player.Jump().SetVelocity(0.0f);
        player.OnActivateScene();
        EXPECT_FLOAT_EQ(player.Jump().GetVelocity(), 0.0f) << "a player no one holds is not let go of";
        EXPECT_EQ(player.m_sMotion, eMotion_Stand);
        EXPECT_TRUE(player.InputLock().IsInputEnabled());
        EXPECT_TRUE(log.Contains("GetMyPlayer()->SetEnableInputProcess(TRUE) => from 'PlayScene::ActivateScene()' "));
        EXPECT_EQ(player.Fade().IsBodyFadeRunning(), c.invisible);
        // An invisible player fades in only to 0.5, half visible, while a visible one gets its
        // full mask at once without a fade.
        if (c.invisible)
            EXPECT_FLOAT_EQ(player.Fade().GetBodyRun().to, 0.5f);
        else
            EXPECT_EQ(player.GetVisibleBitmask(), EntityVisibility::kAllContexts);
    }
}

TEST_F(LocalPlayerSceneTest, ADestroyedPlayerEndsItsAimMarkerAndLetsGoOfItsTrapsSeeThroughObjectsAndFpValues)
{
    // The test holds its own reference, so the effect can still be asked whether it has finished
    // after the player has dropped it.
    VSmartPtr<VisParticleEffect_cl> marker = new VisParticleEffect_cl({}, hkvVec3(), hkvVec3(0.0f, 0.0f, -1.0f), 0, 0);
    player.SkillTargetPoint().Marker() = marker;
    // Two traps fill both slots, so the checks below show that each slot is emptied and not just
    // the first.
    player.OwnTraps().Add(*new FlareHole_cl());
    player.OwnTraps().Add(*new FlareHole_cl());
    player.OutOfView().AddZombie(41);
    player.OutOfView().AddZombie(42);
    player.AlphaObjects().AddAlphaObject(Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3(300.0f, 0.0f, 0.0f)));
    player.EvadeInput().RememberKey(30);
    player.EvadeInput().ArmDash();
    player.Status().Fp().SetFPInfo(12, 0, 0, 0);
    player.Permission().SetLevel(3);
    // Resets the player without freeing it, which is why its parts can still be read below;
    // TearDown lets go of the object itself.
    player.Destroy();
    EXPECT_TRUE(marker->IsFinished()) << "the aim marker does not stay in the world";
    EXPECT_FALSE(player.SkillTargetPoint().HasMarker());
    EXPECT_EQ(player.OwnTraps().Get(0), nullptr);
    EXPECT_EQ(player.OwnTraps().Get(1), nullptr);
    EXPECT_TRUE(player.OutOfView().ZombieList().empty());
    EXPECT_EQ(player.AlphaObjects().GetCount(), 0u);
    EXPECT_EQ(player.EvadeInput().GetKey(), 0);
    EXPECT_EQ(player.EvadeInput().IsDashArmed(), 0);
    // The values fall back to -1 and not to 0, since 0 is a value SetFPInfo can set, as it just
    // did for the bonus.
    EXPECT_EQ(player.Status().Fp().GetBase(), -1);
    EXPECT_EQ(player.Status().Fp().GetBonus(), -1);
    EXPECT_EQ(player.Status().Fp().GetBooster(), -1);
    EXPECT_EQ(player.Status().Fp().IsChanged(), 0);
    EXPECT_EQ(player.Permission().GetLevel(), 0);
}
} // namespace
