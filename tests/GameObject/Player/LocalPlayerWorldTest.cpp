// The local player's own world bookkeeping: class 2 keeps two traps of trap skills, the social item in use
// ends by its id or by 0, the movement report mode follows the map, the safe-area boxes it collected answer
// for a position (those of the new scene after a world change), collected portals light their effect by their
// episodes, a player running a shop is shown as a stall that stays when the shop closes, and a world change
// forgets what was near the player, the gesture asked of the server and the movement reported.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerWorldInteractions.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CPersonalShopObject.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
constexpr uint32_t kKeptTrapSkill = 3001;
constexpr uint32_t kPlainSkill = 3002;

using Testing::SkillOfKind;

// Each test gets a fresh object manager and a local player with id 7, while the scene manager and
// the game are singletons that outlive the test. Whatever a test leaves in those two must
// therefore be taken out by the destructor.
class LocalPlayerWorldTest : public ::testing::Test
{
protected:
    // The body runs before the members are destroyed, so the tables and the object manager still
    // exist while the objects are being deleted.
    ~LocalPlayerWorldTest() override
    {
        // A box left behind would be collected by the next test too, and the checks that expect
        // exactly one nearby box would then fail.
        VGamePlugInSceneManager::GetInstance().ClearEventBoxes();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        // This comes last because it frees the entities that the two calls above have removed.
        Vision::Game.FreeRemovedEntities();
    }

    // Declared first so that the skill rows are in place before the manager and the player are
    // built, and are dropped after both.
    Testing::CharacterTables tables{{.skills = {SkillOfKind(kKeptTrapSkill, 2), SkillOfKind(kPlainSkill, 0)}}};
    CObjectMng objects;
    // A reference to a player that the manager holds. It is initialised from objects and so has to
    // stay declared below it.
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
};

TEST_F(LocalPlayerWorldTest, TheSocialItemInUseEndsByItsIdOrByZero)
{
    player.LocalSocialItem().SetId(90);
    // Id 91 does not match the 90 in use, so the call must leave the item as it is.
    player.WorldInteractions().EndSocialItemUse(91, 1);
    EXPECT_EQ(player.LocalSocialItem().GetId(), 90u) << "another item";
    // Id 0 ends whatever item is in use. The second argument is what GetEnded returns afterwards,
    // here 0 and in the matching call below 1.
    player.WorldInteractions().EndSocialItemUse(0, 0);
    EXPECT_EQ(player.LocalSocialItem().GetId(), 0u);
    EXPECT_EQ(player.LocalSocialItem().GetEnded(), 0);
    player.LocalSocialItem().SetId(92);
    player.WorldInteractions().EndSocialItemUse(92, 1);
    EXPECT_EQ(player.LocalSocialItem().GetId(), 0u);
    EXPECT_EQ(player.LocalSocialItem().GetEnded(), 1);
}

TEST_F(LocalPlayerWorldTest, TheSocialItemInUseEndsWhenTheSocialItemsGo)
{
    player.LocalSocialItem().SetId(90);
    // Destroying the social item objects has to clear the player's own record as well, with the
    // same result as ending the item by its id with 1.
    objects.DestroyAllSocialItemObject();
    EXPECT_EQ(player.LocalSocialItem().GetId(), 0u);
    EXPECT_EQ(player.LocalSocialItem().GetEnded(), 1);
}

TEST_F(LocalPlayerWorldTest, TheMovementReportModeFollowsTheMap)
{
    // The same player goes through all three maps, so each call must replace the mode of the map
    // before: 1, then 3, then 2.
    const struct
    {
        uint16_t map;
        int32_t mode;
    } kCases[] = {{30021, 1}, {30031, 3}, {10001, 2}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.map);
        player.WorldInteractions().SetMoveReportModeByMap(c.map, 0);
        EXPECT_EQ(player.MoveReport().GetMode(), c.mode);
    }
    EXPECT_FALSE(player.Status().WorldState().IsMoveBlockedMarker());
}

TEST_F(LocalPlayerWorldTest, CollectedSafeAreaBoxesAnswerForAPositionAndAreListedOnce)
{
    // A box of type 20 is the kind that IsInEventBox20 looks for. It is filled in before the move
    // below, after which this pointer is null and the scene manager owns the box.
    auto box = std::make_unique<VEventBox>();
    box->m_id = 3;
    box->m_type = 20;
    box->m_box = hkvAlignedBBox(hkvVec3(-10, -10, -10), hkvVec3(10, 10, 10));
    VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
    player.WorldInteractions().CollectNearbyEventBoxes();
    // The second collection finds the same box again. The list must still hold one entry, not two.
    player.WorldInteractions().CollectNearbyEventBoxes();
    EXPECT_EQ(player.LocalEventBoxes().Nearby().size(), 1u);
    // The point (5, 5, 0) lies within -10 to 10 on every axis, while (50, 5, 0) leaves the box on
    // x alone.
    EXPECT_TRUE(player.LocalEventBoxes().IsInEventBox20(hkvVec3(5, 5, 0)));
    EXPECT_FALSE(player.LocalEventBoxes().IsInEventBox20(hkvVec3(50, 5, 0)));
}

TEST_F(LocalPlayerWorldTest, ACollectedPortalLightsItsEffectByTheEpisodesItNames)
{
    constexpr uint32_t kHeld = 501;
    constexpr uint32_t kDone = 502;
    constexpr uint32_t kUntaken = 503;
    tb_Quest_Episode held;
    held.id = kHeld;
    // Episode 501 alone gets a table row. Episode 502 is marked completed by its id, and 503 stays
    // unknown to the quest manager.
    tables.ReplaceTable("tb_Quest_Episode", std::vector<tb_Quest_Episode>{held});
    CQuestMgr& quests = CQuestMgr::GetInstance();
    ASSERT_NE(quests.AddEpisode(kHeld, CQuestMgr::kEpisodeProgress), nullptr);
    quests.MarkEpisodeCompleted(kDone);
    // With only an opening episode, the effect is 1 while that episode is untaken and 0 once it is
    // held or done. With only a completing episode, it is 1 once that one is done. When both are
    // named the completing one decides: 503/503 gives 0 although 503 alone as the opener gives 1,
    // and 502/502 gives 1 although 502 alone as the opener gives 0.
    const struct
    {
        uint32_t open;
        uint32_t complete;
        int32_t effect;
    } kCases[] = {{kHeld, 0, 0},    {kDone, 0, 0},           {kUntaken, 0, 1},  {0, kDone, 1},
                  {0, kUntaken, 0}, {kUntaken, kUntaken, 0}, {kDone, kDone, 1}, {0, 0, 7}};
    int32_t id = 0;
    std::vector<VEventBox*> portals;
    for (const auto& c : kCases)
    {
        auto box = std::make_unique<VEventBox>();
        // The ids run from 1 to 8, so no two portals share one.
        box->m_id = ++id;
        box->m_type = VEventBox::kPortal;
        box->m_box = hkvAlignedBBox(hkvVec3(-10, -10, -10), hkvVec3(10, 10, 10));
        box->m_openEpisode = c.open;
        box->m_completeEpisode = c.complete;
        // The starting effect 7 is neither 0 nor 1, so a portal the collection has set can be told
        // from one it left alone.
        box->m_effectType = 7;
        // The returned pointer is the box the scene manager now owns. It stays valid for the
        // checks because the boxes are cleared in the destructor.
        portals.push_back(VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box)));
    }
    player.WorldInteractions().CollectNearbyEventBoxes();
    for (size_t i = 0; i < portals.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(portals[i]->GetEffectType(), kCases[i].effect) << "a portal naming no episode keeps its effect";
    }
    // The quest manager is a singleton. Without the release, later tests would find 501 in
    // progress and 502 completed.
    quests.Release();
}

TEST_F(LocalPlayerWorldTest, AWorldChangeCollectsTheNewScenesBoxesInPlaceOfTheOldOnes)
{
    auto box = std::make_unique<VEventBox>();
    box->m_id = 3;
    box->m_type = 20;
    box->m_box = hkvAlignedBBox(hkvVec3(-10, -10, -10), hkvVec3(10, 10, 10));
    VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
    player.WorldInteractions().CollectNearbyEventBoxes();
    // The old scene's box goes before the new one is added, so box 4 is the one box left to
    // collect.
    VGamePlugInSceneManager::GetInstance().ClearEventBoxes();
    auto next = std::make_unique<VEventBox>();
    next->m_id = 4;
    next->m_type = 20;
    next->m_box = hkvAlignedBBox(hkvVec3(90, 90, -10), hkvVec3(110, 110, 10));
    VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(next));
    // No collection is asked for after box 4 was added, so the reset itself must replace the
    // player's list.
    objects.ResetSceneObjects();
    ASSERT_EQ(player.LocalEventBoxes().Nearby().size(), 1u);
    EXPECT_EQ(player.LocalEventBoxes().Nearby()[0]->GetID(), 4);
    // The point lies inside 90 to 110, far outside the old box, which ended at 10.
    EXPECT_TRUE(player.LocalEventBoxes().IsInEventBox20(hkvVec3(100, 100, 0)));
}

TEST_F(LocalPlayerWorldTest, AnOpenShopShowsAStallThatStaysWhenTheShopCloses)
{
    // The 20 is the seller's id, and its stall is looked up by the same number below.
    VSmartPtr<CPlayer> seller = objects.CreatePlayer(hkvVec3(30, 40, 0), "seller", 1, 20, false, 0);
    ASSERT_NE(seller, nullptr);
    // Preparing already counts as open but not yet as selling, and the stall appears with selling.
    seller->SetPersonalShopInfo(PlayerShopStall::kPreparing, u"Fine swords");
    EXPECT_TRUE(seller->ShopStall().IsPersonalShopOpen());
    EXPECT_FALSE(seller->ShopStall().IsPersonalShopSelling());
    EXPECT_EQ(objects.GetPersonalShopObject(20), nullptr) << "preparing shows no stall";
    // The cut falls inside a word: "Fine swords and a " is 18 characters, which leaves room for
    // the "ti" of "title".
    seller->SetPersonalShopInfo(PlayerShopStall::kSelling, u"Fine swords and a title far too long");
    EXPECT_EQ(seller->ShopStall().GetTitle(), u"Fine swords and a ti") << "at most 20 characters";
    CPersonalShopObject* stall = objects.GetPersonalShopObject(20);
    ASSERT_NE(stall, nullptr);
    EXPECT_EQ(stall->GetPosition(), hkvVec3(30, 40, 0));
    // The pointer is compared, not just checked for null, so a stall destroyed and made anew would
    // not pass.
    seller->ShowAsShopStall(0);
    EXPECT_EQ(objects.GetPersonalShopObject(20), stall) << "kept for the next opening";
    seller->SetPersonalShopInfo(0, u"");
    EXPECT_FALSE(seller->ShopStall().IsPersonalShopOpen());
}

TEST_F(LocalPlayerWorldTest, AWorldChangeForgetsTheOldWorldsDoorFlowerpotGestureRequestAndMovementReport)
{
    // The yaw is set before the reset because the cleared movement report must start from the way
    // the player faces, the 90 checked at the end.
    player.SetOrientation(90.0f, 0.0f, 0.0f);
    player.Nearby().SetDoor(2);
    player.Nearby().SetPollen(0);
    player.GestureRequest().Ask(hkvVec3(1.0f, 2.0f, 3.0f));
    player.MoveReport().Open();
    objects.ResetSceneObjects();
    EXPECT_EQ(player.Nearby().GetDoor(), LocalPlayerNearby::kNoDoor);
    EXPECT_EQ(player.Nearby().GetPollen(), LocalPlayerNearby::kNoPollen);
    EXPECT_FALSE(player.GestureRequest().IsWaiting());
    EXPECT_FALSE(player.MoveReport().IsOpen());
    EXPECT_EQ(player.MoveReport().GetYaw(), 90);
}
} // namespace
