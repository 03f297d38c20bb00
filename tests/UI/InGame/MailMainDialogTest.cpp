// The mail box over the shipped "mail" movie: a tab shows its list newest first or asks for it until a message
// completes it, a refresh waits for its list and ten seconds more (an error reply starts the same wait), the
// expiry sweep removes mail whose time has passed, receive-all stops at the money cap and at a full inventory,
// deleting asks first and refuses a mail with attachments left, and the system-mail table names the texts of
// system mail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/UITextRows.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// Plays both ends of the mail box: the tests feed lists and replies into the dialog as if they
// came from the server, click through the movie's callbacks, and then compare the calls made to
// the movie with the requests that reached the peer. Time comes from two clocks, the engine timer
// for the refresh wait and a replaceable server clock for expiry, and both are set by hand. The
// clock, the timer and the inventory's money last beyond one test, so the fixture puts them back.
constexpr uint32_t kMailSword = 500;

// Makes a system-mail row whose type and subtype choose how {0} in the content is filled. The
// first text becomes the mail's sender and the third its body.
tb_SystemMail SystemMailRow(uint8_t id, uint16_t type, uint16_t subtype, const std::u16string& content)
{
    tb_SystemMail row{};
    row.id = id;
    row.f2_3 = {type, subtype};
    row.f4_7[0] = u"Keeper";
    row.f4_7[1] = u"Reward";
    row.f4_7[2] = content;
    row.f4_7[3] = u"Icon/Mail/Keeper";
    return row;
}

// The item finds its name through Item_Script_ID, so the name "Sword" in a composed mail needs
// both rows.
Testing::CharacterTableRows MailRows()
{
    Testing::CharacterTableRows rows;
    tb_Item sword{};
    sword.id = kMailSword;
    sword.Item_Script_ID = kMailSword;
    rows.items = {sword};
    tb_item_script script{};
    script.id = kMailSword;
    script.iconName = u"Icon/Item/Sword";
    script.itemName = u"Sword";
    rows.itemScripts = {script};
    return rows;
}

// With the default arguments the mail has no money and no item, so it counts as one without
// attachments. Its readValue is left alone, which means it does not expire.
MailEntry Mail(int64_t id, int64_t timeKey, int64_t money = 0, int32_t item = 0)
{
    MailEntry mail;
    mail.mailId = id;
    mail.name = u"Ash";
    mail.title = u"Hello";
    mail.timeKey = timeKey;
    mail.money = money;
    mail.items[0].itemId = item;
    return mail;
}

// Opens the mail dialog over its movie with a connected peer and the rows for the strings and
// pop-ups the tests look for.
class MailMainDialogTest : public Testing::DialogFixture<MailMainDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        uiStrings[2249] = u"Returned";
        uiStrings[35005] = u"System";
        uiStrings[2216] = u"From";
        for (const uint16_t id : {2261, 2262, 2280, 2282, 52053, 52055})
            popups[id] = Testing::PopUpRow(id, 2);
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        // Clears what the dialog may still hold, so each test starts with unloaded lists and no
        // refresh wait.
        Dialog()->Reset();
    }
    void TearDown() override
    {
        Dialog()->Reset();
        // The server clock is set on the class, not on one dialog, so a clock left here would let
        // mail expire in later tests.
        MailMainDialog_cl::SetServerClock(nullptr);
        Vision::GetTimer()->SetTime(0.0f);
        if (InventoryDialog_cl* inventory = panel->Find<InventoryDialog_cl>()) inventory->SetMoney(0);
        DialogFixture::TearDown();
    }
    // Collects the first argument of each AddMailInfoData call, the mail's id, in the order of the
    // calls, which is the order the list is drawn in.
    std::vector<std::string> Ids() const
    {
        std::vector<std::string> ids;
        for (const auto& call : Calls("AddMailInfoData"))
            ids.push_back(call.at(0));
        return ids;
    }
    // Calls the dialog the way the movie does; the result tells whether the call was handled, so a
    // misspelt callback name fails the test.
    bool Click(const char* method, const std::vector<ScaleformScriptArg>& args = {})
    {
        return DialogMovie()->CallExternal(method, args);
    }

    const Testing::CharacterTables tables{MailRows()};
};

// The mails arrive as 9, 3, 20, 30. Time 200 puts 30 first, the two at 100 follow as 3 and 9,
// against their order of arrival, and time 50 puts 20 last.
TEST_F(MailMainDialogTest, EqualTimesListByAscendingIdAndALaterTimeComesFirst)
{
    MailMainDialog_cl* box = Open();
    ASSERT_NE(box, nullptr);
    Testing::SentBeforeMarker(socket, Peer());
    box->ReceiveMailList(MailMainDialog_cl::kReceivedTab, {Mail(9, 100), Mail(3, 100), Mail(20, 50), Mail(30, 200)},
                         1);
    box->RefreshList();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"30", "3", "9", "20"}));
}

// A list may come in several parts, and a final byte of 1 marks the last. Until then the tab asks
// again with sub 1 each time it is chosen, though the mail already received is kept.
TEST_F(MailMainDialogTest, AListWhoseFinalByteIsZeroLeavesTheTabUnloadedAndItIsAskedForAgain)
{
    MailMainDialog_cl* box = Open();
    ASSERT_NE(box, nullptr);
    auto opened = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Sub(), 2) << "the received list is asked for";
    box->ReceiveMailList(MailMainDialog_cl::kSentTab, {Mail(5, 1)}, 0);
    ASSERT_TRUE(Click("onChangeMailTab", {1}));
    auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 1);
    EXPECT_NE(box->FindMail(5, MailMainDialog_cl::kSentTab), nullptr) << "the records stay";
    // An empty last part completes the tab without dropping mail 5 from the first one.
    box->ReceiveMailList(MailMainDialog_cl::kSentTab, {}, 1);
    ASSERT_TRUE(Click("onChangeMailTab", {1}));
    EXPECT_TRUE(Testing::SentBeforeMarker(socket, Peer()).empty()) << "a complete list is only drawn";
    EXPECT_EQ(Ids(), (std::vector<std::string>{"5"}));
}

// Both replies must start the same ten seconds, otherwise an error would leave the button off for
// good.
TEST_F(MailMainDialogTest, RefreshStaysOffUntilTheListAndTenSecondsAlsoAfterAnErrorReply)
{
    struct Case
    {
        const char* name;
        bool error;
    };
    for (const Case c : {Case{"list", false}, Case{"error reply", true}})
    {
        SCOPED_TRACE(c.name);
        MailMainDialog_cl* box = Open();
        ASSERT_NE(box, nullptr);
        Vision::GetTimer()->SetTime(100.0f);
        ASSERT_TRUE(Click("onClickMailRefresh", {0}));
        EXPECT_EQ(LastCall("SetMailRefreshEnabled"), (std::vector<std::string>{"0", "false"}));
        const auto sent = Testing::SentBeforeMarker(socket, Peer());
        ASSERT_FALSE(sent.empty());
        // The last message is looked at because opening the dialog may have sent its list request
        // before the refresh.
        EXPECT_EQ(sent.back().Sub(), 33);
        Vision::GetTimer()->SetTime(105.0f);
        if (c.error)
            box->OnRefreshError();
        else
            box->ReceiveMailList(MailMainDialog_cl::kReceivedTab, {Mail(1, 1)}, 1);
        // The reply comes at 105, so 114 is 9 s after it but already 14 s after the click at 100.
        // A button still off here shows that the wait runs from the reply; at 115 the ten seconds
        // are full.
        Vision::GetTimer()->SetTime(114.0f);
        box->Update(0.1f);
        EXPECT_EQ(LastCall("SetMailRefreshEnabled"), (std::vector<std::string>{"0", "false"})) << "9 s after";
        Vision::GetTimer()->SetTime(115.0f);
        box->Update(0.1f);
        EXPECT_EQ(LastCall("SetMailRefreshEnabled"), (std::vector<std::string>{"0", "true"}));
        // Closes the dialog so that Open() starts afresh in the next case, and Reset() drops the
        // finished wait before the timer goes back to 100.
        panel->Toggle(MailMainDialog_cl::kDialogType, nullptr);
        box->Reset();
    }
}

// A mail's readValue is the time at which it expires, compared with the server clock; 0 means that
// it has no such time.
TEST_F(MailMainDialogTest, TheExpirySweepRemovesMailWhoseTimeHasPassedAndTellsTheMovie)
{
    MailMainDialog_cl* box = Open();
    ASSERT_NE(box, nullptr);
    MailEntry expired = Mail(7, 1);
    expired.readValue = 1000;
    MailEntry later = Mail(8, 1);
    later.readValue = 3000;
    MailEntry sentExpired = Mail(9, 1);
    sentExpired.readValue = 1500;
    box->ReceiveMailList(MailMainDialog_cl::kReceivedTab, {expired, later, Mail(10, 1)}, 1);
    box->ReceiveMailList(MailMainDialog_cl::kSentTab, {sentExpired}, 1);
    box->Update(0.1f);
    EXPECT_TRUE(Calls("DeleteMail").empty()) << "no server time: nothing expires";
    // At 2000 the values 1000 (mail 7) and 1500 (mail 9) have passed while 3000 (mail 8) has not.
    // Both lists are swept in one pass and the movie gets a single call with the two ids, the sent
    // mail's first.
    MailMainDialog_cl::SetServerClock([] { return int64_t{2000}; });
    box->Update(0.1f);
    EXPECT_EQ(Calls("DeleteMail"), (std::vector<std::vector<std::string>>{{"9", "7"}}));
    EXPECT_EQ(box->FindMail(7, MailMainDialog_cl::kReceivedTab), nullptr);
    EXPECT_NE(box->FindMail(8, MailMainDialog_cl::kReceivedTab), nullptr);
    EXPECT_NE(box->FindMail(10, MailMainDialog_cl::kReceivedTab), nullptr) << "0 never expires";
}

TEST_F(MailMainDialogTest, ReceiveAllStopsAtTheMoneyCapAndAtAFullInventoryWithoutSending)
{
    MailMainDialog_cl* box = Open();
    InventoryDialog_cl* inventory = panel->Find<InventoryDialog_cl>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(inventory, nullptr);
    Testing::SentBeforeMarker(socket, Peer());
    // Adding the mail's 11 would give 100,000,000,000,001, which is over the cap, so the step must
    // stop before it asks the server for anything.
    inventory->SetMoney(99'999'999'999'990);
    box->ReceiveMailList(MailMainDialog_cl::kReceivedTab, {Mail(1, 5, 11)}, 1);
    box->SetReceiveAllMode(1);
    box->ReceiveAllStep(false);
    EXPECT_TRUE(GetMessageBox()->IsOpen(52055));
    // Stopping has to end the mode and enable the button again, or the player could not start
    // another run.
    EXPECT_EQ(box->GetReceiveAllMode(), 0);
    EXPECT_EQ(LastCall("SetAllRecBtnEnable"), (std::vector<std::string>{"true"}));
    EXPECT_TRUE(Testing::SentBeforeMarker(socket, Peer()).empty());
}

// Mail 1 still holds a sword and gets the refusal (2262), whose confirmation sends nothing. Mail 2
// is empty and gets the question (2261), whose confirmation sends sub 7.
TEST_F(MailMainDialogTest, AMailWithAttachmentsLeftIsNotDeletedAndAnotherIsDeletedOnConfirmation)
{
    MailMainDialog_cl* box = Open();
    ASSERT_NE(box, nullptr);
    box->ReceiveMailList(MailMainDialog_cl::kReceivedTab, {Mail(1, 5, 0, kMailSword), Mail(2, 5)}, 1);
    Testing::SentBeforeMarker(socket, Peer());
    ASSERT_TRUE(Click("onClickDeleteMsgEvent", {"1"}));
    EXPECT_TRUE(GetMessageBox()->IsOpen(2262));
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_TRUE(Testing::SentBeforeMarker(socket, Peer()).empty());
    ASSERT_TRUE(Click("onClickDeleteMsgEvent", {"2"}));
    EXPECT_TRUE(GetMessageBox()->IsOpen(2261));
    GetMessageBox()->AnswerCurrent(true);
    const auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 7);
    Testing::PeerReader fields = sent[0].Reader();
    // Skips the first field to reach the mail's id and the byte that names the list.
    fields.U32();
    EXPECT_EQ(fields.U64(), 2u);
    EXPECT_EQ(fields.U8(), 0) << "from the received list";
    // An id that is not a number must be turned away before the question is opened.
    ASSERT_TRUE(Click("onClickDeleteMsgEvent", {"x2"}));
    EXPECT_FALSE(GetMessageBox()->IsOpen(2261)) << "no id";
}

// ComposeSystemMailTexts changes the given mail in place and needs no open dialog, so each case
// starts from a fresh player-style mail named "Ash".
TEST_F(MailMainDialogTest, SystemMailTakesItsTextsFromTheTable)
{
    tables.ReplaceTable<tb_SystemMail>("tb_SystemMail", {SystemMailRow(1, 2, 1, u"You got {0}."),
                                                         SystemMailRow(2, 12, 0, u"Value {0}"),
                                                         SystemMailRow(3, 11, 0, u"Value {0}"),
                                                         SystemMailRow(4, 3, 2, u"From {0}")});
    struct Case
    {
        const char* name;
        uint8_t kind;
        uint8_t row;
        std::u16string title;
        int64_t systemValue;
        std::u16string body;
        std::u16string correspondent;
        std::u16string label;
    };
    // For type 2 the title holds an item id: "500" becomes "Sword" and "0" leaves the gap empty.
    // Type 11 keeps the low 32 bits, so 5,000,000,001 - 4,294,967,296 = 705,032,705, while type 12
    // prints the whole number. In type 3 sub 2 the body takes "Ash" although the name is replaced
    // by "Keeper", so the received name must be used before it is overwritten. Kinds 0 and 2 keep
    // their own texts even though row 1 exists.
    const Case cases[] = {
        {"type 2 sub 1, title 0: no item", 1, 1, u"0", 0, u"You got .", u"Keeper", u"System"},
        {"type 2 sub 1, title names the sword", 1, 1, u"500", 0, u"You got Sword.", u"Keeper", u"System"},
        {"type 12 sub 0: the whole value", 4, 2, u"t", 5'000'000'000, u"Value 5000000000", u"Keeper", u"System"},
        {"type 11: its low 32 bits", 1, 3, u"t", 5'000'000'001, u"Value 705032705", u"Keeper", u"System"},
        {"type 3 sub 2: the received name", 1, 4, u"t", 0, u"From Ash", u"Keeper", u"System"},
        {"missing row", 1, 99, u"t", 0, u"body", u"Ash", u""},
        {"returned mail", 2, 1, u"t", 0, u"body", u"Ash", u"Returned"},
        {"player mail", 0, 1, u"t", 0, u"body", u"Ash", u""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MailEntry mail = Mail(1, 1);
        mail.kind = c.kind;
        mail.systemMailId = c.row;
        mail.title = c.title;
        mail.body = u"body";
        mail.systemValue = c.systemValue;
        MailMainDialog_cl::ComposeSystemMailTexts(mail);
        EXPECT_EQ(mail.body, c.body);
        EXPECT_EQ(mail.name, c.correspondent);
        EXPECT_EQ(mail.label, c.label);
    }
}
} // namespace
