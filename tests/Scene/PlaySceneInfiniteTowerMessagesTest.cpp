// The infinite tower's stage reward and the day-event and coupon messages in the play scene: the reward reaches the
// tower panel with its clear time in the remaining-time form, the panel's way on and way out reach the server, the
// day-event boosts reach the maze entrance (an id listed twice keeps its first booster), and a coupon's answer is
// told in a box whose text follows the result code.
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Dungeon/InfiniteTowerDialog_cl.h"
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/System/CouponInputDialog_cl.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{
using Testing::Payload;

class PlaySceneInfiniteTowerMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        ShowMessageBoxes();
        uiText.texts = {{769, u"s"},
                        {770, u"m"},
                        {771, u"h"},
                        {18650, u"Registered"},
                        {18651, u"Not registered"},
                        {18652, u"You got {0}."},
                        {18654, u"That coupon was used."},
                        {18700, u"a tower key"},
                        {1, u"OK"}};
        uiText.Load();
        tower = FindDialog<InfiniteTowerDialog_cl>();
        ASSERT_NE(tower, nullptr);
    }
    void TearDown() override
    {
        UIManager::GetInstance().Deinit();
        PlaySceneFixture::TearDown();
    }
    // The title and text of the last box the container was asked to open.
    std::pair<std::u16string, std::u16string> LastBox() const
    {
        const VScaleformMovieInstance* movie =
            VScaleformManager::GlobalManager().GetMovieInstanceByFileName(panel->GetMovieFilePath());
        std::pair<std::u16string, std::u16string> box;
        if (!movie) return box;
        for (const auto& call : movie->GetCallLog())
            if (call.name == "OpenMessageBox" && call.args.size() > 1)
                box = {call.args[0].GetStringW(), call.args[1].GetStringW()};
        return box;
    }

    Testing::UITextRows uiText;
    InfiniteTowerDialog_cl* tower = nullptr;
};

TEST_F(PlaySceneInfiniteTowerMessagesTest, TheStageRewardReachesTheTowerPanelWithItsClearTime)
{
    STInfiniteTowerRewardInfo reward{1, 2, 3, 510002, 4, 75};
    Payload(40, 4, reward).Deliver();
    const STInfiniteTowerRewardInfo& kept = tower->GetStageReward();
    EXPECT_EQ(kept.value3, 510002) << "the clear-mission reward item";
    EXPECT_EQ(kept.short2, 4) << "its count";
    EXPECT_EQ(kept.value4, 75);
    EXPECT_EQ(tower->GetClearTimeText(), u"01m 15s ") << "75 s as 75,000 ms in the remaining-time form";
}

TEST_F(PlaySceneInfiniteTowerMessagesTest, TheAccountsBenefitSetsAndClearsTheFlagTheEntrancesCountExtraEntriesBy)
{
    CSharePointManager& sharePoints = CSharePointManager::GetInstance();
    for (const uint8_t flag : {uint8_t{1}, uint8_t{0}})
    {
        SCOPED_TRACE(static_cast<int>(flag));
        Payload(3, 84, STByteIntResult{flag, 7}).Deliver();
        EXPECT_EQ(sharePoints.GetExtraEntryFlag(), flag);
    }
}

TEST_F(PlaySceneInfiniteTowerMessagesTest, GoingOnAsksForTheNextStageAndLeavingAsksToExitTheMaze)
{
    tower->RequestNextStage();
    ASSERT_TRUE(Pump([&] { return !peer.ReceivedOf(40, 3).empty(); }));
    EXPECT_EQ(tower->GetCurrentStage(), 2);
    tower->ExitTower();
    ASSERT_TRUE(Pump([&] { return !peer.ReceivedOf(17, 35).empty(); }));
    Testing::PeerReader exit = peer.ReceivedOf(17, 35).front().Reader();
    exit.U32();
    exit.U64();
    EXPECT_EQ(exit.U32(), 0u);
    EXPECT_EQ(exit.U32(), 0u);
    EXPECT_EQ(exit.U32(), 0u);
    EXPECT_EQ(exit.U8(), 1u);
    EXPECT_EQ(CountRequests(40, 3), 1u);
    EXPECT_EQ(CountRequests(17, 35), 1u);
}

TEST_F(PlaySceneInfiniteTowerMessagesTest, TheDayEventBoostsReachTheMazeEntranceAndARepeatedMazeKeepsItsFirst)
{
    MazeEnterUI_cl* entrance = FindDialog<MazeEnterUI_cl>();
    ASSERT_NE(entrance, nullptr);
    Payload boosts(42, 32);
    const int16_t fields[] = {3, 20011, 5, 20012, 6, 20011, 9};
    for (int16_t field : fields)
        boosts.Put(field);
    boosts.Deliver();
    const std::map<int16_t, int16_t> expected = {{20011, 5}, {20012, 6}};
    EXPECT_EQ(entrance->GetEventBoostList(), expected);
    Payload(42, 32, STDayEventBoosterList{}).Deliver();
    EXPECT_TRUE(entrance->GetEventBoostList().empty()) << "a new list replaces the old";
}

TEST_F(PlaySceneInfiniteTowerMessagesTest, ACouponsAnswerIsToldByItsResultCode)
{
    struct Case
    {
        const char* name;
        STTwoIntInfo reply;
        std::u16string title;
        std::u16string text;
    };
    const Case cases[] = {
        {"a used coupon", {3, 0}, u"Not registered", u"That coupon was used."},
        {"an unknown code", {9, 0}, u"Not registered", u"Not registered"},
        {"a gift whose text exists", {0, 0x10000 + 18700}, u"Registered", u"You got a tower key."},
        {"a gift without a text", {0, 7}, u"Registered", u"String : 7"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Payload(42, 33, c.reply).Deliver();
        EXPECT_EQ(LastBox(), std::make_pair(c.title, c.text));
        GetMessageBox()->RemoveCurrentMessageBox();
    }
}
} // namespace
