// The server's mail messages in the play scene: list pages fill the mail box's lists, mails arrive, are read,
// taken, saved, sent back and removed, a sent mail and a deletion of many are announced in the chat window, and
// the receive-all run goes on with the next mail or stops at a refusal.
#include "GameClient/Manager/DropObjectHandler.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Testing::Payload;

// Called with the defaults, it makes a mail without money and with item 0 in every slot, so the
// mail counts as having no attachments. A test gives money, a first item or both to get one that
// does.
STMailInfo Mail(int64_t id, const std::u16string& name, int64_t money = 0, int32_t firstItem = 0)
{
    STMailInfo mail;
    mail.mailId = id;
    mail.name = name;
    mail.money = money;
    // The server fills every slot's serial; an empty slot is item 0.
    for (STItemInfo& slot : mail.attachments)
        slot.broochSockets = STItemInfo{}.broochSockets;
    // Set after the loop, so only the first slot can hold an item and the others stay empty.
    mail.attachments[0].itemId = firstItem;
    return mail;
}

// The last-page flag travels in the record's tail: 0 leaves the list open for more pages, 1
// completes it.
STMailList Page(std::vector<STMailInfo> mails, uint8_t lastPage)
{
    STMailList page;
    page.mails = std::move(mails);
    page.tail = lastPage;
    return page;
}

// The tests deliver server messages as the scene would receive them, then compare the mail box's
// lists, the chat lines and the open message boxes. The mail box and the chat window are looked up
// among the scene's own dialogs, not built here.
class PlaySceneMailMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        ShowMessageBoxes();
        // The wordings all differ, so a posted line shows which text was chosen, and {0} is filled
        // with a name or a count.
        uiText.texts = {{2271, u"Mail sent to {0}."},
                        {2272, u"Mail with attachments sent to {0}."},
                        {2274, u"{0}'s mail went back."},
                        {2283, u"{0} mails deleted."}};
        // A box can be recognised by its id in IsOpen: 2267 for a refused sending, 52055 for the
        // money cap and 52060 for the refusal code that the receive-all answer carries.
        uiText.popups = {{2267, Testing::PopUpRow(2267, 1)},
                         {52055, Testing::PopUpRow(52055, 1)},
                         {52060, Testing::PopUpRow(52060, 1)}};
        uiText.Load();
        mailBox = FindDialog<MailMainDialog_cl>();
        ASSERT_NE(mailBox, nullptr);
        // Each test starts with no list loaded; the tests of incomplete lists and of the sent tab
        // depend on that.
        mailBox->Reset();
    }
    void TearDown() override
    {
        // The reset still needs the dialog, so it comes before the UI manager is shut down. The
        // base fixture goes last, in the reverse order of SetUp.
        mailBox->Reset();
        UIManager::GetInstance().Deinit();
        PlaySceneFixture::TearDown();
    }
    // Copies the chat texts in posting order, so back() is the newest notice. Without a chat
    // window the result is empty.
    static std::vector<std::u16string> Lines()
    {
        std::vector<std::u16string> lines;
        if (const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
            for (const auto& line : chat->GetLines())
                lines.push_back(line.text);
        return lines;
    }

    MailMainDialog_cl* mailBox = nullptr;
    Testing::UITextRows uiText;
};

TEST_F(PlaySceneMailMessagesTest, ASentMailPostsTheNoticeOfItsAttachmentsAndARefusalOnlyItsBox)
{
    struct Case
    {
        const char* name;
        STMailInfo mail;
        std::u16string line;
    };
    // Money or an item alone is enough for the attachments notice: 500 with no item and 0 with
    // item 1001 get the same line, and only 0 with no item gets the plain one.
    const Case cases[] = {
        {"money only", Mail(1, u"Wren", 500), u"Mail with attachments sent to Wren."},
        {"an item", Mail(2, u"Wren", 0, 1001), u"Mail with attachments sent to Wren."},
        {"neither money nor items", Mail(3, u"Wren"), u"Mail sent to Wren."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Payload(32, 3, STMailSendResult{0, c.mail}).Deliver();
        // A fatal check, because back() on an empty vector is undefined.
        ASSERT_FALSE(Lines().empty());
        EXPECT_EQ(Lines().back(), c.line);
    }
    const size_t before = Lines().size();
    // Any attachments make no difference here: result 7 is not 0, so the mail with 500 money opens
    // box 2267 and adds no chat line.
    Payload(32, 3, STMailSendResult{7, Mail(4, u"Wren", 500)}).Deliver();
    EXPECT_EQ(Lines().size(), before);
    EXPECT_TRUE(GetMessageBox()->IsOpen(2267));
    // The three successful sendings left no entry either: a mail is not put into a tab whose list
    // has not been loaded.
    EXPECT_TRUE(mailBox->GetList(MailMainDialog_cl::kSentTab)->empty()) << "the sent list was never loaded";
}

TEST_F(PlaySceneMailMessagesTest, APageThatIsNotTheLastLeavesTheListUnloadedSoANewMailIsNotAdded)
{
    Payload(32, 2, Page({Mail(10, u"Ash")}, 0)).Deliver();
    EXPECT_FALSE(mailBox->IsListComplete(MailMainDialog_cl::kReceivedTab));
    // The arrival carries the new unread count beside the mail. The count 3 is taken over at once,
    // while mail 11 is dropped because the list is still incomplete.
    Payload(32, 9, STMailArrival{3, Mail(11, u"Cai")}).Deliver();
    EXPECT_EQ(mailBox->GetReceivedUnread(), 3);
    EXPECT_EQ(mailBox->FindMail(11, MailMainDialog_cl::kReceivedTab), nullptr);

    // Mail 10 is held already and comes again with mail 12: 1 + 2 - 1 duplicate gives 2 entries,
    // and the later copy's name wins.
    Payload(32, 2, Page({Mail(10, u"Ash (again)"), Mail(12, u"Wren")}, 1)).Deliver();
    EXPECT_TRUE(mailBox->IsListComplete(MailMainDialog_cl::kReceivedTab));
    EXPECT_EQ(mailBox->GetList(MailMainDialog_cl::kReceivedTab)->size(), 2u) << "the same id is replaced";
    EXPECT_EQ(mailBox->FindMail(10, MailMainDialog_cl::kReceivedTab)->name, u"Ash (again)");
    // The same mail as before, but the list is complete now, so it is added.
    Payload(32, 9, STMailArrival{4, Mail(11, u"Cai")}).Deliver();
    EXPECT_NE(mailBox->FindMail(11, MailMainDialog_cl::kReceivedTab), nullptr);
}

// The steps build on one another and cannot be reordered: mail 20 is read and emptied, 21 is saved
// and then removed, 22 is sent back, and 20 is deleted last.
TEST_F(PlaySceneMailMessagesTest, ReadingTakingSavingAndRemovingMoveTheMailsBetweenTheLists)
{
    Payload(32, 2, Page({Mail(20, u"Ash", 300, 1001), Mail(21, u"Wren"), Mail(22, u"Cai")}, 1)).Deliver();
    Payload(32, 16, STMailCounts{3, 1}).Deliver();
    EXPECT_EQ(mailBox->GetAccountUnread(), 1);
    // Mail 20 came with 300 money and item 1001. The message leaves it in the received list with
    // its read value 77, but without money or item.
    Payload(32, 4, STMailReadState{20, 2, 77, 2}).Deliver();
    const MailEntry* read = mailBox->FindMail(20, MailMainDialog_cl::kReceivedTab);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->readValue, 77);
    EXPECT_EQ(read->money, 0) << "taken attachments clear the money";
    EXPECT_EQ(read->items[0].itemId, 0);
    EXPECT_EQ(mailBox->GetReceivedUnread(), 2);

    Payload(32, 18, STMailIdInfo{21}).Deliver();
    EXPECT_EQ(mailBox->FindMail(21, MailMainDialog_cl::kReceivedTab), nullptr);
    EXPECT_NE(mailBox->FindMail(21, MailMainDialog_cl::kSavedTab), nullptr);
    Payload(32, 7, STMailRemoval{21, 1}).Deliver();
    EXPECT_EQ(mailBox->FindMail(21, MailMainDialog_cl::kSavedTab), nullptr) << "removed from the saved list too";

    const size_t before = Lines().size();
    // The notice takes the sender's name from the list, so id 999 gives no name and no line.
    Payload(32, 8, STMailSendBack{0, 999}).Deliver();
    EXPECT_EQ(Lines().size(), before) << "a mail not in the list names nobody";
    // The name has to be read before the entry is removed: the line still says Cai although the
    // mail is gone afterwards.
    Payload(32, 8, STMailSendBack{0, 22}).Deliver();
    EXPECT_EQ(Lines().back(), u"Cai's mail went back.");
    EXPECT_EQ(mailBox->FindMail(22, MailMainDialog_cl::kReceivedTab), nullptr);

    Payload(32, 25, STMailDeleteAllInfo{0, {}}).Deliver();
    // The one extra line is the notice of Cai's mail.
    EXPECT_EQ(Lines().size(), before + 1) << "an empty deletion posts nothing";
    // The notice counts the ids in the message, not the mails found: 999 is in no list, yet the
    // text says 2. Mail 20 was the last one received, so the list ends up empty.
    Payload(32, 25, STMailDeleteAllInfo{0, {20, 999}}).Deliver();
    EXPECT_EQ(Lines().back(), u"2 mails deleted.");
    EXPECT_TRUE(mailBox->GetList(MailMainDialog_cl::kReceivedTab)->empty());
}

TEST_F(PlaySceneMailMessagesTest, TheReceiveAllRunAsksForTheNextMailAndStopsAtARefusal)
{
    // One mail with money, one with an item and one with neither, so the run has two mails to ask
    // for and one to pass over.
    Payload(32, 2, Page({Mail(30, u"Ash", 100), Mail(31, u"Wren", 0, 1001), Mail(32, u"Cai")}, 1)).Deliver();
    mailBox->SetReceiveAllMode(1);
    EXPECT_FALSE(mailBox->AreReceiveAllButtonsEnabled());
    // The answer for mail 30 has 0 where the later refusal has 52060, so the run goes on and
    // requests mail 31 by itself.
    Payload(32, 32, STMailReceiptAllInfo{30, 2, 5, 0, 0, 1}).Deliver();
    std::vector<Testing::PeerMessage> sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().Main(), 32);
    EXPECT_EQ(sent.front().Sub(), 32);
    EXPECT_EQ(static_cast<int64_t>(sent.front().Reader().U64()), 31) << "the next mail that still has attachments";

    // The refusal's code is also the id of the box that opens. The buttons come back and no
    // further request goes out.
    Payload(32, 32, STMailReceiptAllInfo{31, 0, 0, 52060, 0, 1}).Deliver();
    EXPECT_TRUE(GetMessageBox()->IsOpen(52060));
    EXPECT_TRUE(mailBox->AreReceiveAllButtonsEnabled()) << "the refusal ends the run";
    EXPECT_TRUE(Testing::SentBeforeMarker(socket, Peer()).empty());
}

TEST_F(PlaySceneMailMessagesTest, TheReceiveAllRunStopsBeforeMoneyThatWouldTakeTheHeldMoneyPastItsCap)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    ASSERT_NE(inventory, nullptr);
    // Money up to the cap may be taken; one more is refused.
    inventory->SetMoney(DropObjectHandler::kHeldAmountCap - 99);
    Payload(32, 2, Page({Mail(40, u"Ash", 100)}, 1)).Deliver();
    mailBox->SetReceiveAllMode(1);
    // The step is called directly, without a server answer before it. The check is made on the
    // client: the box opens, the mode falls back to 0 and no request is sent.
    mailBox->ReceiveAllStep(false);
    EXPECT_TRUE(GetMessageBox()->IsOpen(52055));
    EXPECT_EQ(mailBox->GetReceiveAllMode(), 0);
    EXPECT_TRUE(Testing::SentBeforeMarker(socket, Peer()).empty());
    // The nearly full purse is not left behind in the inventory dialog.
    inventory->SetMoney(0);
}
} // namespace
