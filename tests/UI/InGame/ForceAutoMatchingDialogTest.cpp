// The force's automatic-matching window over its shipped movie: a player still queued leaves the matching when
// the window closes, a window the server has closed sends nothing more, and the cancel button leaves at once
// outside a party or force and asks first inside one.
#include <gtest/gtest.h>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Party/ForceAutoMatchingDialog_cl.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

// A namespace of its own: the unity build compiles this file beside the other party tests.
namespace ForceAutoMatchingDialogTests
{
class ForceAutoMatchingDialogTest : public Testing::DialogFixture<ForceAutoMatchingDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        uiStrings[90] = u"Leave?";
        uiStrings[91] = u"Yes";
        uiStrings[92] = u"No";
        popups[60294] = Testing::PopUpRow(60294, 2, 90, 90, {91, 92});
        uiText.Load();
        ASSERT_TRUE(Testing::ConnectToPeer(socket, peer));
        window = Open();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->IsOpen());
        window->SetMode(ForceAutoMatchingDialog_cl::kWaiting);
    }
    void TearDown() override
    {
        CParty::GetInstance().DeleteParty();
        Testing::GiveBackSocket(socket);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    size_t ExitsSent()
    {
        size_t exits = 0;
        for (const auto& message : Testing::SentBeforeMarker(socket, peer))
            exits += message.Main() == 46 && message.Sub() == 49 ? 1 : 0;
        return exits;
    }
    void Toggle() const { panel->Toggle(ForceAutoMatchingDialog_cl::kDialogType, nullptr); }

    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 42, "Rowan");
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    Testing::ProtocolPeer peer;
    ForceAutoMatchingDialog_cl* window = nullptr;
};

TEST_F(ForceAutoMatchingDialogTest, ClosingWhileQueuedLeavesTheMatchingAndAWindowTheServerClosedSendsNothing)
{
    window->SetCancelEnabled(false);
    Toggle();
    ASSERT_FALSE(window->IsOpen());
    EXPECT_EQ(ExitsSent(), 1u) << "the player closed the window while still queued";
    EXPECT_TRUE(window->IsCancelEnabled()) << "a closed window's cancel button is enabled again";
    EXPECT_EQ(window->GetMode(), ForceAutoMatchingDialog_cl::kClosed);
    ASSERT_NE(Open(), nullptr);
    window->SetMode(ForceAutoMatchingDialog_cl::kWaiting);
    // The server's exit, a formed force or a missed confirmation mark the window closed before they close it.
    window->SetMode(ForceAutoMatchingDialog_cl::kClosed);
    Toggle();
    ASSERT_FALSE(window->IsOpen());
    EXPECT_EQ(ExitsSent(), 0u) << "the queue has already ended";
}

TEST_F(ForceAutoMatchingDialogTest, TheCancelLeavesAtOnceAloneAndAsksFirstInAParty)
{
    window->OnClickCancel();
    EXPECT_EQ(ExitsSent(), 1u);
    EXPECT_TRUE(window->IsOpen()) << "the server's answer closes the window";
    SPartyInfo member;
    member.entry = SPartyInfo::kMessageEntry;
    member.memberId = 9;
    CParty::GetInstance().AddMember(member);
    window->OnClickCancel();
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), 60294);
    EXPECT_EQ(ExitsSent(), 0u) << "nothing before the answer";
    GetMessageBox()->AnswerCurrent(false);
    EXPECT_EQ(ExitsSent(), 0u) << "the second button keeps the player queued";
    window->OnClickCancel();
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_EQ(ExitsSent(), 1u);
}
} // namespace ForceAutoMatchingDialogTests
