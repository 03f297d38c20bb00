// The quest tracker's answer to the compass: the portal to go through towards an episode's open quest from the
// player's place, over real warp, episode and quest tables in a temporary data root and the scene's event boxes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/QuestNavigator.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "tests/Support/ClientStateFixture.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

namespace
{
constexpr uint32_t kTrackerEpisode = 9001;
constexpr uint32_t kTrackerQuest = 701;
constexpr int32_t kTrackerPortal = 31;   // the warp from district 1 to district 2
constexpr int32_t kTrackerQuestBox = 55; // the quest's goal in district 2

// Fields not named here stay zero through the value initialisation.
tb_Navigation_Warpmap TrackerWarp(uint32_t id, uint16_t portal, uint16_t fromDistrict, uint16_t toDistrict)
{
    tb_Navigation_Warpmap row{};
    row.id = id;
    row.portalId = portal;
    row.sourceDistrict = fromDistrict;
    row.destDistrict = toDistrict;
    return row;
}

NaviLocation TrackerDistrict(uint16_t id)
{
    return {id, 0, 0, 0};
}

// Sets up one route: a single warp from district 1 to district 2, and an episode in progress whose
// only quest has its goal box in district 2.
class QuestTrackerCompassTest : public Testing::ClientStateFixture
{
protected:
    void SetUp() override
    {
        ClientStateFixture::SetUp();
        // The empty tables go first, because the three tables with rows are written over theirs;
        // in the other order the rows would be lost.
        Testing::WriteEmptyTables(root);
        Testing::WriteTable(root, "tb_Navigation_Warpmap",
                            std::vector<tb_Navigation_Warpmap>{TrackerWarp(1, kTrackerPortal, 1, 2)});
        tb_Quest_Condition quest{};
        quest.id = kTrackerQuest;
        quest.naviDistrict = 2;
        quest.naviEventBoxId = kTrackerQuestBox;
        Testing::WriteTable(root, "tb_Quest_Condition", std::vector<tb_Quest_Condition>{quest});
        tb_Quest_Episode episode{};
        episode.id = kTrackerEpisode;
        episode.questIds[0] = kTrackerQuest;
        Testing::WriteTable(root, "tb_Quest_Episode", std::vector<tb_Quest_Episode>{episode});
        // The tables are loaded before the episode is handed to the quest manager, so its row can
        // already be found.
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        CQuestMgr::GetInstance().AddEpisode(kTrackerEpisode, CQuestMgr::kEpisodeProgress);
        AddBox(kTrackerPortal);
        AddBox(kTrackerQuestBox);
    }

    void TearDown() override
    {
        // The scene manager is shared by the whole process, so boxes left behind would show up in
        // later tests.
        VGamePlugInSceneManager::GetInstance().ClearEventBoxes();
        ClientStateFixture::TearDown();
    }

    // The scene takes ownership of the box, so the returned reference holds only until the boxes
    // are cleared. The goal box gets the portal type as well.
    static VEventBox& AddBox(int32_t id)
    {
        auto box = std::make_unique<VEventBox>();
        box->m_id = id;
        box->m_type = VEventBox::kPortal;
        return *VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
    }

    // Turns a missing box into 0, which is no id used here, so a table can state "nowhere" as a
    // number.
    int32_t PortalFrom(uint16_t district, uint32_t episode = kTrackerEpisode)
    {
        const VEventBox* box = tracker.QuestNavi(episode, TrackerDistrict(district));
        return box ? box->GetID() : 0;
    }

    Testing::TempDir root;
    QuestAlramDialog_cl tracker;
};

TEST_F(QuestTrackerCompassTest, TheCompassIsLedToTheRoutesFirstPortalOrInTheQuestsPlaceToItsGoal)
{
    // From district 1 the answer is the warp's portal, 31. In district 2 the player is already in
    // the quest's place and gets its goal box, 55. No warp leaves district 3, so there is no route
    // and the answer is 0.
    const struct
    {
        uint16_t district;
        int32_t portal;
    } cases[] = {{1, kTrackerPortal}, {2, kTrackerQuestBox}, {3, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PortalFrom(c.district), c.portal) << "from district " << c.district;
    EXPECT_EQ(PortalFrom(1, kTrackerEpisode + 1), 0) << "an episode the quest manager does not hold";
}

TEST_F(QuestTrackerCompassTest, APortalTheSceneLacksIsLoggedAndLeadsNowhere)
{
    // The warp table still gives portal 31 for the route, but the scene no longer has a box with
    // that id. The answer is then null, and the log names the portal.
    VGamePlugInSceneManager::GetInstance().ClearEventBoxes();
    // The capture starts before the look-up, whose message it has to catch.
    Testing::LogCapture& log = CaptureLog();
    EXPECT_EQ(PortalFrom(1), 0);
    EXPECT_TRUE(log.Contains("QuestNavi>> Not exist portal ID : 31"));
}
} // namespace
