// The server's quest messages in the play scene when one ends before its record does: nothing of it is applied, so
// a cut-short failure or completion neither changes the quests nor answers the server.
#include "GameClient/System/GameSoundSystem.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Testing::Payload;

bool Mentions(const Testing::LogCapture& log, const std::string& text)
{
    const std::vector<std::string> lines = log.Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

class PlaySceneQuestMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        SetCurrentPanel(panel.GetPtr());
        GameSoundSystem::GetInstance().RegisterCallbacks();
    }
    void TearDown() override
    {
        GameSoundSystem::GetInstance().Release();
        PlaySceneFixture::TearDown();
    }
};

TEST_F(PlaySceneQuestMessagesTest, AQuestMessageThatEndsBeforeItsRecordIsNotApplied)
{
    const struct
    {
        const char* name;
        Payload message;
        const char* absentLine;
    } cases[] = {
        {"completion bitmap", Payload(21, 1).Put(int32_t{1}).Put(int32_t{0}), "receive_eSUB_CMD_QUEST_COMPLETE_LIST"},
        {"episodes in progress", Payload(21, 2).Put(int16_t{1}).Put(int32_t{9001}).Put(uint8_t{1}),
         "receive_eSUB_CMD_QUEST_LIST"},
        {"accept", Payload(21, 3).Put(int16_t{9001}), "receive_eSUB_CMD_QUEST_ACCEPT"},
        {"episode complete", Payload(21, 5).Put(int32_t{9001}).Put(int32_t{50}), "Quest_Success"},
        {"give up", Payload(21, 6).Put(int16_t{9001}), "receive_eSUB_CMD_QUEST_GIVE_UP"},
        {"progress", Payload(21, 7).Put(int16_t{2}).Put(int32_t{7}).Put(uint8_t{1}), "receive_eSUB_CMD_QUEST_UPDATE"},
        {"failure", Payload(21, 17).Put(int16_t{9002}), "receive_eSUB_CMD_QUEST_FAIL"},
        {"episode reset", Payload(21, 18).Put(int16_t{9001}), "receive_eSUB_CMD_QUEST_EPISODE_RESET"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Testing::LogCapture log;
        c.message.Deliver();
        EXPECT_FALSE(Mentions(log, c.absentLine));
    }
    EXPECT_EQ(CountRequests(21, 17), 0u) << "a cut-short failure is not answered";

    Testing::LogCapture log;
    Payload(21, 17).Put(int32_t{9002}).Deliver();
    EXPECT_TRUE(Mentions(log, "receive_eSUB_CMD_QUEST_FAIL")) << "the whole failure is applied";
    EXPECT_EQ(CountRequests(21, 17), 1u);
}
} // namespace
