// The channel messages in the play scene: a move to another channel takes its number from the world key, tells
// the server that the world is ready (or reconnects, only to a configured server), and names the channel in the
// chat window once the fade turns; a refusal leaves the player where it is. A stance class comes back to the
// new channel in its first stance, its stance gauge empty.
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/ScreenFadeInOut.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/ServerPeerCheck.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Testing::Payload;

class PlaySceneChannelMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        EnterDistrict(2);
        // The camera has to exist before a test runs frames, since Frames() takes the screen fade
        // from its modifiers.
        camera = CLogicCamera_cl::CreateMainCamera();
        ServerPeerCheck::GetInstance().ClearConfiguredHosts();
        ServerPeerCheck::GetInstance().AddConfiguredHost("127.0.0.1");
        uiText.texts = {{861, u"Moved to channel {0}"}};
        uiText.Load();
        socket.SetChannel(1);
        // Kept for two uses: the tests compare with it to show that no reconnect was asked for,
        // and TearDown goes back to it.
        purposeBefore = socket.GetConnectPurpose();
    }
    void TearDown() override
    {
        // Only a test that really reconnected has changed the purpose. The way back is taken while
        // the loopback host is still configured and the peer still has its port, so before the
        // lines below.
        if (socket.GetConnectPurpose() != purposeBefore)
            socket.ConnectGame("127.0.0.1", Peer().Port(), 0, purposeBefore, false);
        ServerPeerCheck::GetInstance().ClearConfiguredHosts();
        CLogicCamera_cl::RemoveMainCamera();
        PlaySceneFixture::TearDown();
    }
    STWorldEnterInfo ChannelChange(uint8_t channel, uint8_t reconnect, int32_t result, const std::string& host) const
    {
        STWorldEnterInfo enter;
        // The district sits above bit 32 and the channel in bits 24 to 31; the low 24 bits are
        // filler that must not leak into the channel. Channel 5 gives 0x205123456. The operands
        // are widened to 64 bits first, because a shift by 32 does not fit an int.
        enter.head.worldKey = (int64_t{2} << 32) | (int64_t{channel} << 24) | 0x123456;
        enter.head.serverAddress = host;
        enter.head.serverPort = Peer().Port();
        enter.reconnect = reconnect;
        enter.result = result;
        return enter;
    }
    // The frames of the fade: the camera's modifiers, then the scene.
    void Frames(int32_t count)
    {
        auto* fade = camera->GetModifierAs<ScreenFadeInOut>(CAMERA_MODIFIER_SCREEN_FADE);
        for (int32_t i = 0; i < count; ++i)
        {
            // The modifier is advanced before the scene, so the scene sees a turn of the fade in
            // the same frame. Twelve frames of 0.1 make 1.2 seconds.
            if (fade->IsActive()) fade->Update(0.1f);
            scene.DoUpdateScene(0.1f);
        }
    }
    size_t ChannelLines(const ChattingDialog_cl& chat, const std::u16string& text) const
    {
        size_t count = 0;
        // Counts whole lines with exactly this text, so a line added twice is noticed as well as
        // one that is missing.
        for (const auto& line : chat.GetLines()) count += line.text == text ? 1 : 0;
        return count;
    }

    CLogicCamera_cl* camera = nullptr;
    Testing::UITextRows uiText;
    int32_t purposeBefore = 0;
};

TEST_F(PlaySceneChannelMessagesTest, AMoveTakesTheChannelOfTheWorldKeyAndNamesItAfterTheFade)
{
    SetCurrentPanel(panel.GetPtr()); // the line goes out only while the world's panel shows
    const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    // Entering the district may already have sent such a request, so only the difference is
    // checked.
    const size_t readyBefore = CountRequests(4, 6);
    Payload(241, 2, ChannelChange(5, 0, 0, "127.0.0.1")).Deliver();
    EXPECT_EQ(socket.GetChannel(), 5);
    EXPECT_EQ(socket.GetConnectPurpose(), purposeBefore) << "no reconnect asked for";
    EXPECT_EQ(CountRequests(4, 6), readyBefore + 1) << "the district's world is ready";
    EXPECT_EQ(ChannelLines(*chat, u"Moved to channel 5"), 0u) << "not before the fade turns";
    Frames(12);
    EXPECT_EQ(ChannelLines(*chat, u"Moved to channel 5"), 1u);
}

TEST_F(PlaySceneChannelMessagesTest, AMoveTakesAStanceClassBackToItsFirstStance)
{
    player->SetClassId(4);
    player->SetStance(1);
    player->SetStanceValue(35);
    // A result of 3 refuses the move, although the message also asks for a reconnect; stance 1 has
    // to survive it.
    Payload(241, 2, ChannelChange(3, 1, 3, "127.0.0.1")).Deliver();
    EXPECT_EQ(player->ClassStance().GetStance(), 1) << "a refused move keeps it";
    Payload(241, 2, ChannelChange(3, 0, 0, "127.0.0.1")).Deliver();
    EXPECT_EQ(player->ClassStance().GetStance(), 0);
    EXPECT_EQ(player->ClassStance().GetStanceValue(), 0);
    // The gauge is emptied only together with a change of stance: a player already in stance 0
    // keeps its 20.
    player->SetStance(0);
    player->SetStanceValue(20);
    Payload(241, 2, ChannelChange(4, 0, 0, "127.0.0.1")).Deliver();
    EXPECT_EQ(player->ClassStance().GetStance(), 0) << "the first stance stays";
    EXPECT_EQ(player->ClassStance().GetStanceValue(), 20) << "and keeps its gauge";
}

TEST_F(PlaySceneChannelMessagesTest, ARefusalOrAnUnknownServerConnectsNowhere)
{
    struct Case
    {
        const char* name;
        int32_t result;
        std::string host;
        // A refusal leaves channel 1 untouched. With an accepted result the channel is taken from
        // the key even when the host is turned down, hence the 7 in the other two rows.
        int32_t channel;
    };
    const Case cases[] = {
        {"a refused move", 3, "127.0.0.1", 1},
        {"a server outside the configuration", 0, "10.1.2.3", 7},
        {"a malformed server", 0, "127.0.0.1;rm", 7},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        socket.SetChannel(1);
        Payload(241, 2, ChannelChange(7, 1, c.result, c.host)).Deliver();
        EXPECT_EQ(socket.GetChannel(), c.channel);
        EXPECT_EQ(socket.GetConnectPurpose(), purposeBefore) << "no connection is asked for";
    }
    // The counterpart to the rows above: the same message with an accepted result and the
    // configured host does reconnect. It comes last because it changes the purpose that the loop
    // compares with.
    Payload(241, 2, ChannelChange(7, 1, 0, "127.0.0.1")).Deliver();
    EXPECT_EQ(socket.GetConnectPurpose(), 7) << "the game server is entered again";
    EXPECT_EQ(socket.GetChannel(), 7);
}
} // namespace
