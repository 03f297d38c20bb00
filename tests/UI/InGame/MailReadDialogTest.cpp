// The mail reading window over the shipped "mailRead" movie: large money is shown in full, a date the calendar
// cannot hold shows its fallback, taking the attachments stops at a full inventory kind and at the money cap
// without sending and otherwise asks the server, a saved mail shows no time left, and a reply marks the title
// once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"
#include "GameClient/UI/Mail/MailReadDialog_cl.h"
#include "GameClient/UI/Mail/MailWriteDialog_cl.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
MailEntry ReadMail(int64_t money)
{
    MailEntry mail;
    mail.mailId = 41;
    mail.name = u"Ash";
    mail.title = u"Hello";
    mail.body = u"A gift";
    mail.money = money;
    return mail;
}

class MailReadDialogTest : public Testing::DialogFixture<MailReadDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        uiStrings[2219] = u"{0}-{1}-{2} {3}:{4}";
        uiStrings[2230] = u"Re: ";
        for (const uint16_t id : {52053, 52055})
            popups[id] = Testing::PopUpRow(id, 1);
        uiText.Load();
        ASSERT_TRUE(Testing::ConnectToPeer(socket, peer));
        reader = Open();
        ASSERT_NE(reader, nullptr);
        inventory = FindDialog<InventoryDialog_cl>();
        ASSERT_NE(inventory, nullptr);
    }
    void TearDown() override
    {
        inventory->SetMoney(0);
        Testing::GiveBackSocket(socket);
        DialogFixture::TearDown();
    }

    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    Testing::ProtocolPeer peer;
    MailReadDialog_cl* reader = nullptr;
    InventoryDialog_cl* inventory = nullptr;
};

TEST_F(MailReadDialogTest, ThreeBillionMoneyIsShownInFullAndASavedMailShowsNoTimeLeft)
{
    reader->SetMode(MailMainDialog_cl::kReceivedTab);
    reader->ShowMail(ReadMail(3'000'000'000));
    EXPECT_EQ(LastCall("SetSendMoney"), (std::vector<std::string>{"3000000000"}));
    EXPECT_EQ(LastCall("SetAcceptAttatchItem"), (std::vector<std::string>{"false"}));
    reader->SetMode(MailMainDialog_cl::kSavedTab);
    reader->ShowSavedMail(ReadMail(3'000'000'000));
    EXPECT_EQ(LastCall("SetSendMoney"), (std::vector<std::string>{"3000000000"})) << "not wrapped to 32 bits";
    EXPECT_EQ(LastCall("SetStoreTime"), (std::vector<std::string>{"0"}));
}

TEST_F(MailReadDialogTest, TheDateShowsTheMailsTimeOrItsFallback)
{
    EXPECT_EQ(MailReadDialog_cl::DateText(0).substr(0, 4), u"1970");
    EXPECT_EQ(MailReadDialog_cl::DateText(INT64_MAX), u"0-0-0 -1:-1");
}

TEST_F(MailReadDialogTest, TakingStopsAtTheMoneyCapAndOtherwiseAsksTheServer)
{
    reader->SetMode(MailMainDialog_cl::kReceivedTab);
    reader->ShowMail(ReadMail(20));
    inventory->SetMoney(99'999'999'999'990);
    ASSERT_TRUE(DialogMovie()->CallExternal("onMailReadAcceptGift", {}));
    EXPECT_TRUE(GetMessageBox()->IsOpen(52055));
    EXPECT_TRUE(Testing::SentBeforeMarker(socket, peer).empty());
    inventory->SetMoney(0);
    ASSERT_TRUE(DialogMovie()->CallExternal("onMailReadAcceptGift", {}));
    const auto sent = Testing::SentBeforeMarker(socket, peer);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 5);
}

TEST_F(MailReadDialogTest, AReplyMarksTheTitleOnce)
{
    for (const std::u16string& title : {std::u16string(u"Hello"), std::u16string(u"Re: Hello")})
    {
        SCOPED_TRACE(std::string(title.begin(), title.end()));
        if (!reader->IsOpen()) Open();
        MailEntry mail = ReadMail(0);
        mail.title = title;
        reader->ShowMail(mail);
        ASSERT_TRUE(DialogMovie()->CallExternal("onMailReflyClick", {}));
        PumpAndUpdate();
        PumpAndUpdate();
        const MailWriteDialog_cl* writer = FindDialog<MailWriteDialog_cl>();
        ASSERT_NE(writer, nullptr);
        EXPECT_FALSE(reader->IsOpen());
        EXPECT_EQ(writer->GetTitle(), u"Re: Hello");
        EXPECT_EQ(writer->GetReceiver(), u"Ash");
        panel->Toggle(MailWriteDialog_cl::kDialogType, nullptr);
    }
}
} // namespace
