// The server's stat messages in the play scene: stat lists and base stats of a mover, the local player's single
// stat and experience, and the kick-out's text.
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Scene/KickOutText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{
using Testing::Payload;

class PlaySceneStatMessagesTest : public Testing::PlaySceneFixture
{
protected:
    uint32_t Me() const { return player->GetID(); }
    std::u16string LastChatLine() const
    {
        const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        return chat && !chat->GetLines().empty() ? chat->GetLines().back().text : std::u16string();
    }
};

TEST_F(PlaySceneStatMessagesTest, AnIndexPastTheStatsIsLoggedAndSkippedWhileTheRestOfTheListApplies)
{
    Testing::LogCapture log;
    Payload(3, 52, STStatListInfo{1, Me(), {{5.0f, 76}, {9.0f, 77}, {3.0f, 5}}}).Deliver();
    EXPECT_EQ(player->GetStat(76), 5.0f);
    EXPECT_EQ(player->GetStat(5), 3.0f);
    EXPECT_TRUE(log.Contains("Wrong Stat index >> 77 : 9.00"));
}

// Players die in mazes only.
constexpr uint16_t kDeathMaze = 20001;

TEST_F(PlaySceneStatMessagesTest, HitPointsOfZeroKillALivingMoverWithoutADeathMessage)
{
    EnterMaze(kDeathMaze, 1);
    player->SetHP(100.0f);
    ASSERT_FALSE(player->IsStatus(OBJ_STATUS_DEATH | OBJ_STATUS_DIE));
    Testing::LogCapture log;
    Payload(3, 52, STStatListInfo{1, Me(), {{0.0f, 1}}}).Deliver();
    EXPECT_TRUE(player->IsStatus(OBJ_STATUS_DEATH | OBJ_STATUS_DIE));
    EXPECT_EQ(player->GetHP(), 0.0f);
    EXPECT_TRUE(log.Contains("Yet died that stat is hp 0>> " + player->GetName() + "(" + std::to_string(Me()) + ")"));
}

TEST_F(PlaySceneStatMessagesTest, AStatListOfAnUnknownMoverChangesNothingAndSaysWhose)
{
    Testing::LogCapture log;
    Payload(3, 52, STStatListInfo{0, Me() + 999, {{7.0f, 5}}}).Deliver();
    EXPECT_TRUE(log.Contains("Wrong Stat User[CHARACTER_UPDATE_STAT_LIST] >> " + std::to_string(Me() + 999) + " "));
    Payload(3, 81, STOriginStatInfo{Me() + 999, {{7.0f, 5}}}).Deliver();
    EXPECT_TRUE(log.Contains("Wrong Stat User[CHARACTER_UPDATE_ORIGIN_STAT] >> " + std::to_string(Me() + 999) + " "));
}

TEST_F(PlaySceneStatMessagesTest, BaseStatsAreKeptApartFromTheCurrentOnes)
{
    player->SetStat(5, 1.0f);
    Payload(3, 81, STOriginStatInfo{Me(), {{42.0f, 5}, {1.0f, 80}}}).Deliver();
    EXPECT_EQ(player->GetBaseStat(5), 42.0f);
    EXPECT_EQ(player->GetStat(5), 1.0f);
}

TEST_F(PlaySceneStatMessagesTest, ASingleStatOfTheLocalPlayerIsStoredAndItsZeroHitPointsKill)
{
    EnterMaze(kDeathMaze, 1);
    player->SetHP(50.0f);
    Payload(3, 53, STStatEntry{12.5f, 20}).Deliver();
    EXPECT_EQ(player->GetStat(20), 12.5f);
    Testing::LogCapture log;
    Payload(3, 53, STStatEntry{0.0f, 1}).Deliver();
    EXPECT_TRUE(player->IsStatus(OBJ_STATUS_DEATH | OBJ_STATUS_DIE));
    EXPECT_TRUE(log.Contains("Yet died that stat is hp 0(2)>> " + player->GetName() + "(" + std::to_string(Me()) + ")"));
}

TEST_F(PlaySceneStatMessagesTest, TheChatShowsTheGainWithItsBonusApartAndTheTotalIsKept)
{
    struct Case
    {
        int32_t gained;
        int32_t bonus;
        std::u16string line;
    };
    const Case cases[] = {{100, 30, u"70 (+30)"}, {100, 0, u"100"}};
    for (const Case& test : cases)
    {
        Payload(3, 55, STExperienceInfo{5000, test.gained, test.bonus}).Deliver();
        EXPECT_EQ(LastChatLine(), test.line);
    }
    EXPECT_EQ(player->GetExp(), 5000u);
    const std::u16string before = LastChatLine();
    Payload(3, 55, STExperienceInfo{6000, 0, 0}).Deliver();
    EXPECT_EQ(LastChatLine(), before) << "no gain, no line";
    EXPECT_EQ(player->GetExp(), 6000u);
}

TEST(KickOutTextTest, AReasonGivesItsTextTheServersOwnOrTheUnknownTextWithTheReason)
{
    struct Case
    {
        int32_t reason;
        std::u16string carried;
        std::u16string shown;
    };
    const Case cases[] = {
        {0, u"ignored", GetUIString(49614)},
        {33, u"", GetUIString(50024)},
        {6, u"Server closing", u"Server closing"},
        {5, u"", GetUIString(49613) + u"-[5]"},
        {9, u"Bye", u"Bye-[9]"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(KickOutText(test.reason, test.carried), test.shown) << "reason " << test.reason;
}
} // namespace
