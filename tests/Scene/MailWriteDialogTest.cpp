// The mail the player writes: the postage grows with the money and the attachments, an empty title and body go
// with their default texts, and a mail to oneself, to a receiver shorter than two characters or beyond the held
// money is refused with its pop-up and sends nothing.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Mail/MailWriteDialog_cl.h"
#include "Platform/OS/TextConvert.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include "GameClient/Manager/CServerOptionManager.h"

#include <cwctype>
#include <string>
#include <vector>

namespace
{
// One mail as the receiving side reads it. The order of the fields is both the order in which the
// message is read and that of the brace lists in the tests, so the three must change together. The
// defaulted comparison lets a whole list of mails be checked at once.
struct SentMail
{
    int32_t npcId = 0;
    std::u16string receiver;
    std::u16string title;
    std::u16string body;
    int64_t money = 0;
    bool operator==(const SentMail&) const = default;
};

class MailWriteDialogTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        ShowMessageBoxes();
        // Texts 2214 and 2215 are the default title and body; 900 is the text the pop-up rows
        // refer to. All rows have to be filled in before Load is called.
        uiText.texts = {{2214, u"(no title)"}, {2215, u"(no text)"}, {900, u"Mail"}};
        for (const uint16_t popup : {MailWriteDialog_cl::kOwnNamePopup, MailWriteDialog_cl::kBadReceiverPopup,
                                     MailWriteDialog_cl::kNotEnoughMoneyPopup})
            uiText.popups[popup] = Testing::PopUpRow(popup, 1, 900, 900);
        uiText.Load();
        writer = FindDialog<MailWriteDialog_cl>();
        ASSERT_NE(writer, nullptr);
        inventory = FindDialog<InventoryDialog_cl>();
        ASSERT_NE(inventory, nullptr);
        inventory->SetMoney(1000);
    }
    void TearDown() override
    {
        // Done before Deinit, because the inventory is a dialog of the UI that Deinit takes down.
        inventory->SetMoney(0);
        UIManager::GetInstance().Deinit();
        PlaySceneFixture::TearDown();
    }
    std::vector<SentMail> SentMails()
    {
        std::vector<SentMail> mails;
        // The comma operator runs CountRequests first and drops its count; the call is there for
        // what it does before the received messages are read.
        for (const auto& message : (CountRequests(32, 3), Peer().ReceivedOf(32, 3)))
        {
            Testing::PeerReader reader = message.Reader();
            SentMail mail;
            // The reads must follow the order of the message; one left out would shift all that
            // come after it.
            mail.npcId = static_cast<int32_t>(reader.U32());
            mail.receiver = reader.WStr();
            mail.title = reader.WStr();
            mail.body = reader.WStr();
            mail.money = static_cast<int64_t>(reader.U64());
            mails.push_back(mail);
        }
        return mails;
    }
    int32_t OpenBox() const { return GetMessageBox()->GetCurrentBoxId(); }

    MailWriteDialog_cl* writer = nullptr;
    InventoryDialog_cl* inventory = nullptr;
    Testing::UITextRows uiText;
};

TEST(MailPostageTest, GrowsWithTheMoneyAndTheAttachments)
{
    struct Case
    {
        int64_t money;
        int32_t attachments;
        int64_t postage;
    };
    // The cases agree with a base of 100, a twentieth of the money rounded down, and n * (400 +
    // 100 * n) for n attachments. 1000 with one gives 100 + 50 + 500 = 650; 100000 with two gives
    // 100 + 5000 + 1200 = 6300. 19 adds nothing, since its twentieth is below 1.
    for (const Case& c : {Case{0, 0, 100}, Case{1000, 1, 650}, Case{100000, 2, 6300}, Case{0, 5, 4600},
                          Case{19, 0, 100}, Case{0, 3, 2200}})
        EXPECT_EQ(MailWriteDialog_cl::CalcPostage(c.money, c.attachments), c.postage)
            << c.money << " with " << c.attachments;
}

TEST_F(MailWriteDialogTest, AnEmptyTitleAndBodyGoWithTheirDefaultTexts)
{
    // The first mail shows the defaults, the second that given texts pass unchanged. No money was
    // set, so both carry 0.
    writer->OnSend(u"Ash", u"", u"");
    writer->OnSend(u"Wren", u"Fish", u"Two of them");
    EXPECT_EQ(SentMails(), (std::vector<SentMail>{{0, u"Ash", u"(no title)", u"(no text)", 0},
                                                  {0, u"Wren", u"Fish", u"Two of them", 0}}));
}

TEST_F(MailWriteDialogTest, TheOwnNameInAnotherCaseIsRefused)
{
    std::u16string own = OS::Utf8ToUtf16(player->GetName());
    // An empty name would run into the rule for short receivers instead of the one tested here.
    ASSERT_FALSE(own.empty());
    for (char16_t& c : own)
        c = static_cast<char16_t>(std::towupper(static_cast<wint_t>(c)));
    writer->OnSend(own, u"Hi", u"me");
    EXPECT_EQ(OpenBox(), MailWriteDialog_cl::kOwnNamePopup);
    EXPECT_TRUE(SentMails().empty());
}

TEST_F(MailWriteDialogTest, AReceiverShorterThanTwoCharactersIsRefused)
{
    writer->OnSend(u"A", u"Hi", u"there");
    EXPECT_EQ(OpenBox(), MailWriteDialog_cl::kBadReceiverPopup);
    EXPECT_TRUE(SentMails().empty());
}

TEST_F(MailWriteDialogTest, MoneyAndPostageBeyondTheHeldMoneyAreRefused)
{
    inventory->SetMoney(99);
    writer->OnSend(u"Ash", u"Hi", u"there");
    EXPECT_EQ(OpenBox(), MailWriteDialog_cl::kNotEnoughMoneyPopup) << "the postage alone is 100";
    EXPECT_TRUE(SentMails().empty());
}

TEST_F(MailWriteDialogTest, AMailWithMoneyWaitsForTheTradePasswordGate)
{
    // Every option on, whatever an earlier test left: the password option asks for the gate.
    CServerOptionManager::GetInstance().Release();
    CServerOptionManager::GetInstance().Init();
    // Money is what brings in the password gate. The sum stays within the 1000 held: 200 to send
    // and 100 + 10 postage make 310.
    writer->SetSendMoney(200);
    writer->OnSend(u"Ash", u"Hi", u"coins");
    // OnSend has taken its decision by now, so dropping the options changes nothing for this mail
    // and keeps them from later tests.
    CServerOptionManager::GetInstance().Release();
    EXPECT_TRUE(SentMails().empty()) << "the server asks for the password and has not said it passed";
    EXPECT_EQ(writer->GetPendingSend().recipient, u"Ash");
    EXPECT_EQ(writer->GetPendingSend().money, 200);
    // Called by hand in place of the server's approval. It sends what OnSend stored, without
    // asking for the gate again.
    writer->SendPendingMail();
    EXPECT_EQ(SentMails(), (std::vector<SentMail>{{0, u"Ash", u"Hi", u"coins", 200}})) << "once the gate lets it go";
}

TEST_F(MailWriteDialogTest, AMailWithMoneyGoesAtOnceWhenTheServerAsksForNoTradePassword)
{
    // Release without a following Init leaves the password option off, so OnSend does not hold the
    // mail back.
    CServerOptionManager::GetInstance().Release();
    writer->SetSendMoney(200);
    writer->OnSend(u"Ash", u"Hi", u"coins");
    EXPECT_EQ(SentMails(), (std::vector<SentMail>{{0, u"Ash", u"Hi", u"coins", 200}}));
}
} // namespace
