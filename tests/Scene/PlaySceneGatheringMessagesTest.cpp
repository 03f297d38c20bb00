// The server's gathering messages in the play scene (main 37): the objects it switches on, one after the other,
// and off, the local player's cast on one of them, its end and its refusal, over real interaction boxes whose
// interactive objects a world load built.
#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VInterActionBox.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using Testing::Payload;
// Row id of the plain interaction. AddBox uses it by default, so boxes 2, 3 and 4 share its 1500
// ms cast and only box 5 differs.
constexpr uint32_t kGatherInteraction = 1;
// An interaction whose object runs on while it is used.
constexpr uint32_t kRunnableInteraction = 2;
// Boxes 2 and 3 have their interactive objects; box 4 was added after the world load built them.
constexpr int32_t kGatherNear = 2;
constexpr int32_t kGatherFar = 3;
constexpr int32_t kGatherWithoutObject = 4;
constexpr int32_t kGatherRunnable = 5;

// Sets up four gathering boxes, three with an interactive object and one without, then delivers
// group 37 messages and reads the outcome from the box states, the player's interaction and the
// requests sent back. The boxes and objects hang on process-wide managers, so set-up and tear-down
// have to stay paired.
class PlaySceneGatheringMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        tb_Interaction_Object row{};
        row.id = kGatherInteraction;
        row.timeMs = 1500;
        row.range = 300;
        tb_Interaction_Object runnable = row;
        runnable.id = kRunnableInteraction;
        runnable.f2 = CInteractiveObject::kKindRunnable;
        // The rows have to be in the table before SetupInteractionBoxes runs below, because the
        // objects take their cast time and kind from them.
        characterTables->ReplaceTable("tb_Interaction_Object", std::vector<tb_Interaction_Object>{row, runnable});
        AddBox(kGatherNear);
        AddBox(kGatherFar);
        AddBox(kGatherRunnable, kRunnableInteraction);
        // Builds objects for the boxes added so far. Box 4 is added after this call on purpose:
        // moved above it, the box would gain an object and the list test would lose its stopping
        // point.
        ASSERT_TRUE(InterActionManager::GetInstance().SetupInteractionBoxes());
        AddBox(kGatherWithoutObject);
    }

    void TearDown() override
    {
        // The manager is a singleton that outlives the test, so it is reset here, before the base
        // fixture takes the scene down.
        InterActionManager::GetInstance().Reset();
        PlaySceneFixture::TearDown();
    }

    static void AddBox(int32_t id, uint32_t interaction = kGatherInteraction)
    {
        auto box = std::make_unique<VInterActionBox>();
        box->m_id = id;
        box->m_type = VEventBox::kInteraction;
        box->m_interactionId = interaction;
        // Ownership passes to the scene manager. The tests keep no pointer and look a box up again
        // by its id.
        VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
    }

    int32_t Me() const { return static_cast<int32_t>(player->GetObjectId()); }
    CInteractiveObject* Object(int32_t id) const { return objects->GetInteractiveObject(static_cast<uint32_t>(id)); }
    // State 2 is what a switch-off message sets and a list entry clears. The id must belong to a
    // box that was added, since the lookup's result is used directly.
    bool IsSwitchedOff(int32_t id) const
    {
        return VGamePlugInSceneManager::GetInstance().FindEventBox(id)->CheckState(2);
    }
};

TEST_F(PlaySceneGatheringMessagesTest, AListStopsAtAGatheringBoxWithoutItsObjectAndLeavesTheRestAsTheyWere)
{
    Payload(37, 18, STGatherObjectOut{kGatherNear, 0}).Deliver();
    ASSERT_TRUE(IsSwitchedOff(kGatherNear));
    Testing::LogCapture& log = CaptureLog();
    // The first entry has no object, so handling ends there: box 2 stays off although it is
    // listed, and the closing log line is not written.
    Payload(37, 19, STGatherObjectList{{{kGatherWithoutObject}, {kGatherNear}}}).Deliver();
    EXPECT_TRUE(IsSwitchedOff(kGatherNear)) << "the entry after the box without an object";
    EXPECT_FALSE(log.Contains("receive_eSUB_CMD_VACCUM_INFOS"));
    // No box has the id 99. That entry is skipped rather than ending the list, so box 2 is
    // switched on again and the log line appears.
    Payload(37, 19, STGatherObjectList{{{99}, {kGatherNear}}}).Deliver();
    EXPECT_FALSE(IsSwitchedOff(kGatherNear)) << "an id that is no gathering box is passed over";
    EXPECT_TRUE(log.Contains("receive_eSUB_CMD_VACCUM_INFOS"));
}

TEST_F(PlaySceneGatheringMessagesTest, TheLocalCastRunsTheObjectsTimeAndAnObjectSwitchedOffEndsItWithoutACancel)
{
    // The last field is the result. 0 starts the cast for the player named in the first field,
    // while a value such as 4001 refuses it.
    Payload(37, 1, STGatherClick{Me(), kGatherNear, 0}).Deliver();
    EXPECT_EQ(player->Interaction().GetInteractionObjectID(), static_cast<uint32_t>(kGatherNear));
    // The row holds milliseconds and the interaction runs in seconds: 1500 becomes 1.5.
    EXPECT_FLOAT_EQ(player->Interaction().GetTime(), 1.5f);
    Payload(37, 18, STGatherObjectOut{kGatherFar, 0}).Deliver();
    EXPECT_EQ(player->Interaction().GetInteractionObjectID(), static_cast<uint32_t>(kGatherNear)) << "another object";
    Payload(37, 18, STGatherObjectOut{kGatherNear, 0}).Deliver();
    EXPECT_EQ(player->Interaction().GetInteractionObjectID(), 0u);
    EXPECT_EQ(CountRequests(37, 2), 0u) << "the server switched it off: no cancel goes back";
}

TEST_F(PlaySceneGatheringMessagesTest, OnlyASuccessfulGatheringAsksForTheNextCast)
{
    Payload(37, 1, STGatherClick{Me(), kGatherNear, 0}).Deliver();
    Payload(37, 3, STGatherResult{Me(), kGatherNear, 0, {}, 0}).Deliver();
    EXPECT_EQ(CountRequests(37, 1), 0u) << "nothing gathered";
    // The third field is the success value. With 1 the client asks for another cast on the same
    // object, whose id leads the request; with 0, just above, it sent nothing.
    Payload(37, 3, STGatherResult{Me(), kGatherNear, 1, {}, 0}).Deliver();
    ASSERT_EQ(CountRequests(37, 1), 1u);
    const auto casts = Peer().ReceivedOf(37, 1);
    Testing::PeerReader cast = casts.front().Reader();
    EXPECT_EQ(static_cast<int32_t>(cast.U32()), kGatherNear);
}

// A runnable object runs on with a successful gathering and plays its hide-and-show run with a failed one.
TEST_F(PlaySceneGatheringMessagesTest, TheGatheringsSuccessDecidesHowTheObjectsInteractionRuns)
{
    // Only 1 counts as success in these cases: 0 and -1 both lead to the hide-and-show run. The
    // cases share one object, so each result also has to replace the state left by the one before.
    struct Case
    {
        int16_t success;
        int32_t state;
    };
    for (const Case& c : {Case{0, CInteractiveObject::kRunHideShow}, Case{1, CInteractiveObject::kInteracting},
                          Case{-1, CInteractiveObject::kRunHideShow}})
    {
        Payload(37, 3, STGatherResult{Me(), kGatherRunnable, c.success, {}, 0}).Deliver();
        EXPECT_EQ(Object(kGatherRunnable)->GetState(), c.state) << "success " << c.success;
    }
}

TEST_F(PlaySceneGatheringMessagesTest, ARefusedCastStopsTheLocalPlayersGatheringWithoutARequest)
{
    Payload(37, 1, STGatherClick{Me(), kGatherNear, 0}).Deliver();
    ASSERT_EQ(player->Interaction().GetInteractionObjectID(), static_cast<uint32_t>(kGatherNear));
    // The refusal clears the object id at once. The end message that follows then meets a player
    // who is no longer gathering, and it must not be answered with a cancel.
    Payload(37, 1, STGatherClick{Me(), kGatherNear, 4001}).Deliver();
    EXPECT_EQ(player->Interaction().GetInteractionObjectID(), 0u);
    Payload(37, 2, STGatherClick{Me(), kGatherNear, 0}).Deliver();
    EXPECT_EQ(CountRequests(37, 2), 0u);
}
} // namespace
