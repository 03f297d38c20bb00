// The mail reading window over the shipped "mailRead" movie: large money is shown in full, a date the calendar
// cannot hold shows its fallback, taking the attachments stops at a full inventory kind and at the money cap
// without sending and otherwise asks the server, a saved mail shows no time left, and a reply marks the title
// once and goes to the post box's NPC; the attached items fill the slots with their own sockets and brooches and
// their tooltips; sending back, saving and deleting refuse or confirm by the mail's kind and the window's mode;
// a reserved reopening shows the mail again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"
#include "GameClient/UI/Mail/MailReadDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Mail/MailWriteDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"
#include "tests/UI/ItemEnhance/ItemEnhanceTesting.h"

namespace
{
// Drives the mail reading window through the callbacks its movie raises and checks what comes out:
// calls back into the movie, message boxes, chat lines, and requests read at the peer socket.
// SetUp opens the window without a mail, and a test then chooses a mode, shows a mail and clicks.
// A request that goes out usually closes the window, so tests that loop over cases reopen it
// first. Reading the socket takes the messages away, which lets a case check its own requests.
constexpr uint32_t kReadRing = 94101;
constexpr uint32_t kPostBoxRow = 72;
// Differs from the row number 72 on purpose: the first field of a send request must be this object
// id, so a mix-up of the two shows.
constexpr uint32_t kPostBoxObject = 7200;

// Holds one item only, so another id such as 777 has no row in the item table. The NPC row is the
// one the post box is created from.
Testing::CharacterTableRows ReadRows()
{
    Testing::CharacterTableRows rows;
    rows.classifications = {Testing::EnhanceClassifyRow(1)};
    rows.items = {Testing::EnhanceItemRow(kReadRing, 1)};
    rows.itemScripts = {Testing::EnhanceScriptRow(kReadRing, u"Ring", u"ring")};
    rows.npcs = {Testing::NpcRow(kPostBoxRow)};
    return rows;
}

// The id 41 is what the save and delete requests are expected to carry. Kind, flags and items keep
// their defaults, so with money 0 the mail counts as having nothing attached.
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
        // The reply puts this in front of a title unless the title already starts with it.
        uiStrings[2230] = u"Re: ";
        uiStrings[2276] = u"A returned mail cannot be sent back.";
        uiStrings[2277] = u"This mail cannot be sent back.";
        uiStrings[772] = u"days";
        uiStrings[771] = u"hours";
        uiStrings[770] = u"minutes";
        for (const uint16_t id : {52053, 52055, 2262})
            popups[id] = Testing::PopUpRow(id, 1);
        // These two ask a question: the tests answer yes and then expect the save or delete
        // request.
        for (const uint16_t id : {2261, 2268})
            popups[id] = Testing::PopUpRow(id, 2);
        // The string and popup rows are filled in before this call, and the window opens after it,
        // because opening already sends the fixed texts to the movie.
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        reader = Open();
        ASSERT_NE(reader, nullptr);
        inventory = FindDialog<InventoryDialog_cl>();
        ASSERT_NE(inventory, nullptr);
    }
    void TearDown() override
    {
        // Uses the pointer found in SetUp, so it runs before the base tears down its part.
        inventory->SetMoney(0);
        objects.DeleteAll();
        DialogFixture::TearDown();
    }
    // Refusing to send a mail back writes to the chat, and a reply or a rewrite opens the writer,
    // so those two windows need their movies as well.
    void RegisterMoreMovies() override
    {
        movies.RegisterMovieScript("chatting.gfx", Testing::SampleMovie("chatting"));
        movies.RegisterMovieScript("mailwrite.gfx", Testing::SampleMovie("mailwrite"));
    }
    // True tells that the callback was taken, not that it did anything: a rewrite click without
    // its text also returns true and changes nothing.
    bool Click(const char* method, const std::vector<ScaleformScriptArg>& args = {}) const
    {
        return DialogMovie()->CallExternal(method, args);
    }
    // The reader open again on the mail in the mode.
    void Show(int32_t mode, const MailEntry& mail)
    {
        // A case whose request went out has closed the window, so the next case must open it
        // before showing its mail.
        if (!reader->IsOpen()) Open();
        reader->SetMode(mode);
        reader->ShowMail(mail);
    }
    // Lists the request numbers in sending order. The messages are consumed, so a second call sees
    // just what was sent after the first.
    std::vector<uint8_t> SentSubs()
    {
        std::vector<uint8_t> subs;
        for (const auto& message : Testing::SentBeforeMarker(socket, Peer()))
            subs.push_back(message.Sub());
        return subs;
    }

    // Declared before the object manager: members are built in this order and destroyed in
    // reverse, so the rows are there before any NPC is created and outlast the manager.
    const Testing::CharacterTables tables{ReadRows()};
    CObjectMng objects;

    // Both windows are borrowed from the fixture's panel; the tests do not delete them.
    MailReadDialog_cl* reader = nullptr;
    InventoryDialog_cl* inventory = nullptr;
};

TEST_F(MailReadDialogTest, ThreeBillionMoneyIsShownInFullAndASavedMailShowsNoTimeLeft)
{
    reader->SetMode(MailMainDialog_cl::kReceivedTab);
    // 3,000,000,000 is above the signed 32-bit limit of 2,147,483,647 and would turn into
    // -1,294,967,296 if it passed through such an integer.
    reader->ShowMail(ReadMail(3'000'000'000));
    EXPECT_EQ(LastCall("SetSendMoney"), (std::vector<std::string>{"3000000000"}));
    EXPECT_EQ(LastCall("SetAcceptAttatchItem"), (std::vector<std::string>{"false"}));
    reader->SetMode(MailMainDialog_cl::kSavedTab);
    // A saved mail is shown by a method of its own, so the full amount has to be checked on this
    // path too.
    reader->ShowSavedMail(ReadMail(3'000'000'000));
    EXPECT_EQ(LastCall("SetSendMoney"), (std::vector<std::string>{"3000000000"})) << "not wrapped to 32 bits";
    EXPECT_EQ(LastCall("SetStoreTime"), (std::vector<std::string>{"0"}));
}

TEST_F(MailReadDialogTest, TheDateShowsTheMailsTimeOrItsFallback)
{
    // Time 0 is the start of 1970. Only the four year digits are compared, which leaves the rest
    // of the text open.
    EXPECT_EQ(MailReadDialog_cl::DateText(0).substr(0, 4), u"1970");
    // The largest 64-bit time fits no calendar date, so the five places of the pattern are filled
    // with 0, 0, 0, -1 and -1.
    EXPECT_EQ(MailReadDialog_cl::DateText(INT64_MAX), u"0-0-0 -1:-1");
}

TEST_F(MailReadDialogTest, TakingStopsAtTheMoneyCapAndOtherwiseAsksTheServer)
{
    reader->SetMode(MailMainDialog_cl::kReceivedTab);
    reader->ShowMail(ReadMail(20));
    // With the mail's 20 the sum would be 100,000,000,000,010, which is over the cap, so the click
    // must end in popup 52055 with nothing sent.
    inventory->SetMoney(99'999'999'999'990);
    ASSERT_TRUE(DialogMovie()->CallExternal("onMailReadAcceptGift", {}));
    EXPECT_TRUE(GetMessageBox()->IsOpen(52055));
    EXPECT_TRUE(Testing::SentBeforeMarker(socket, Peer()).empty());
    // The same mail is clicked again without being shown anew: the refusal has not used it up, and
    // with 20 in total the request goes out.
    inventory->SetMoney(0);
    ASSERT_TRUE(DialogMovie()->CallExternal("onMailReadAcceptGift", {}));
    const auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 5);
}

TEST_F(MailReadDialogTest, AReplyMarksTheTitleOnce)
{
    // The first title gains the mark and the second already has it, so both must arrive at the
    // writer as "Re: Hello".
    for (const std::u16string& title : {std::u16string(u"Hello"), std::u16string(u"Re: Hello")})
    {
        // Copying the UTF-16 units one by one into a narrow string is enough here because both
        // titles are plain ASCII.
        SCOPED_TRACE(std::string(title.begin(), title.end()));
        if (!reader->IsOpen()) Open();
        MailEntry mail = ReadMail(0);
        mail.title = title;
        reader->ShowMail(mail);
        ASSERT_TRUE(DialogMovie()->CallExternal("onMailReflyClick", {}));
        // Two rounds let the reader's closing and the writer's opening both take effect before
        // either is checked.
        PumpAndUpdate();
        PumpAndUpdate();
        const MailWriteDialog_cl* writer = FindDialog<MailWriteDialog_cl>();
        ASSERT_NE(writer, nullptr);
        EXPECT_FALSE(reader->IsOpen());
        EXPECT_EQ(writer->GetTitle(), u"Re: Hello");
        EXPECT_EQ(writer->GetReceiver(), u"Ash");
        // Closes the writer, so that the second title also starts with no writer open.
        panel->Toggle(MailWriteDialog_cl::kDialogType, nullptr);
    }
}

TEST_F(MailReadDialogTest, OpeningShowsTheFixedTextsOfEveryModeAndTheTimeUnits)
{
    // No mode is set and no mail is shown here: the single opening in SetUp must have sent the
    // texts of all four modes, once for each function.
    for (const char* function :
         {"SetTextSendMsgMode", "SetTextReceiveMsgMode", "SetTextStoreMsgMode", "SetTextAccountMsgMode"})
        EXPECT_EQ(CountCalls(function), 1u) << function;
    EXPECT_EQ(LastCall("SetTextReceiveMsgMode").size(), 11u);
    // The units go from the largest to the smallest, so they come from the strings 772, 771 and
    // 770 in falling order.
    EXPECT_EQ(LastCall("SetTextTimeString"), (std::vector<std::string>{"days", "hours", "minutes"}));
}

TEST_F(MailReadDialogTest, AttachedItemsFillTheirSlotsWithTheirOwnSocketsAndBrooches)
{
    MailEntry mail = ReadMail(0);
    mail.items[0] = Testing::ItemRecord(kReadRing, 900);
    mail.items[1] = Testing::ItemRecord(777, 901); // no row of the item table
    mail.items[2] = Testing::ItemRecord(kReadRing, 902);
    STSocketInfo socket900;
    // Sockets and brooches travel in lists beside the items and find their slot by the item's
    // server id: 900 belongs to slot 0 and 902 to slot 2.
    socket900.itemServerId = 900;
    socket900.socketId = 5;
    socket900.socketSlot = 1;
    // A copy that differs in its owner alone; no attached item has the id 4242.
    STSocketInfo strayed = socket900;
    strayed.itemServerId = 4242;
    mail.sockets = {socket900, strayed};
    STBroochInfo brooch902;
    brooch902.itemServerId = 902;
    // Clears the whole array first, so the brooch has exactly one id set, 61 in the first place.
    brooch902.broochIds.fill(0);
    brooch902.broochIds[0] = 61;
    mail.brooches = {brooch902};
    Show(MailMainDialog_cl::kReceivedTab, mail);

    EXPECT_FALSE(reader->GetSlot(0).IsEmpty());
    EXPECT_TRUE(reader->GetSlot(1).IsEmpty()) << "an item without its row shows no slot";
    EXPECT_FALSE(reader->GetSlot(2).IsEmpty());
    EXPECT_TRUE(reader->GetSlot(3).IsEmpty());
    // The socket is found under its own slot number 1, not under its position 0 in the list, and
    // its socketId 5 comes back as gemItemId.
    ASSERT_NE(reader->GetSlotSockets(0).Get(1), nullptr);
    EXPECT_EQ(reader->GetSlotSockets(0).Get(1)->gemItemId, 5);
    EXPECT_TRUE(reader->GetSlotSockets(2).entries.empty()) << "a socket of no attached item is dropped";
    EXPECT_EQ(reader->GetSlotBrooch(2).itemServerId, 902);
    EXPECT_EQ(reader->GetSlotBrooch(0).itemServerId, 0) << "the ring of slot 0 has no brooch";

    struct TooltipCase
    {
        // Handled and shown are separate answers: slot 1 exists but is empty, so the call is
        // handled and no tooltip opens, while 5 and -1 are no slots and are not handled.
        int32_t index;
        bool handled;
        bool shown;
    };
    for (const TooltipCase c : {TooltipCase{0, true, true}, TooltipCase{1, true, false}, TooltipCase{5, false, false},
                                TooltipCase{-1, false, false}})
    {
        SCOPED_TRACE(c.index);
        // Without this the flag set by slot 0 would still stand when the empty slot 1 is checked.
        reader->CloseToolTip();
        EXPECT_EQ(reader->ShowSlotToolTip(c.index), c.handled);
        EXPECT_EQ((reader->GetRuntimeFlags() & QuillmarshDialogBase_cl::kRuntimeTooltipOpen) != 0, c.shown);
    }

    // A mail without items empties the slots again.
    Show(MailMainDialog_cl::kReceivedTab, ReadMail(0));
    EXPECT_TRUE(reader->GetSlot(0).IsEmpty());
    EXPECT_TRUE(reader->GetSlotSockets(0).entries.empty());
}

TEST_F(MailReadDialogTest, SendingBackIsRefusedForServerMailAndATakenItemAndOtherwiseGoes)
{
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    struct SendBackCase
    {
        uint8_t kind;
        bool itemTaken;
        const char16_t* chatLine; // null: no line
        bool sent;
    };
    // Kinds 1, 3 and 4 share one refusal and kind 2 has its own. Kind 0 can go back, unless its
    // attachments were taken; that refusal writes no chat line.
    const SendBackCase cases[] = {
        {1, false, u"This mail cannot be sent back.", false},
        {2, false, u"A returned mail cannot be sent back.", false},
        {3, false, u"This mail cannot be sent back.", false},
        {4, false, u"This mail cannot be sent back.", false},
        {0, true, nullptr, false},
        {0, false, nullptr, true},
    };
    for (const SendBackCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << int{c.kind} << (c.itemTaken ? " taken" : ""));
        MailEntry mail = ReadMail(0);
        mail.kind = c.kind;
        mail.items[0] = Testing::ItemRecord(kReadRing, 900);
        // The item record stays in the mail, so the flag is what tells the two cases of kind 0
        // apart.
        if (c.itemTaken) mail.flags = MailEntry::kAttachmentsTaken;
        Show(MailMainDialog_cl::kReceivedTab, mail);
        // The chat keeps the lines of earlier cases, so a new line is recognised by the count
        // growing by one.
        const size_t lines = chat->GetLines().size();
        ASSERT_TRUE(Click("onMailReadClickSendBack"));
        if (c.chatLine)
        {
            ASSERT_EQ(chat->GetLines().size(), lines + 1);
            EXPECT_EQ(chat->GetLines().back().text, c.chatLine);
        }
        else
        {
            EXPECT_EQ(chat->GetLines().size(), lines);
        }
        EXPECT_EQ(SentSubs(), c.sent ? std::vector<uint8_t>{8} : std::vector<uint8_t>{});
        EXPECT_EQ(reader->IsOpen(), !c.sent) << "the window closes once the mail went back";
    }
}

TEST_F(MailReadDialogTest, SavingAsksFirstAndIsRefusedForAnUnsavedItemAKindFourMailAndAMailNotReceived)
{
    MailMainDialog_cl* box = FindDialog<MailMainDialog_cl>();
    ASSERT_NE(box, nullptr);
    box->Reset();
    MailEntry received = ReadMail(0);
    // Saving looks the mail up in the main window's received list, so mail 41 must be listed
    // there; the case with mail 99 fails for want of this.
    box->ReceiveMailList(MailMainDialog_cl::kReceivedTab, {received}, 1);
    struct SaveCase
    {
        int64_t mailId;
        uint8_t kind;
        bool itemLeft;
        bool asked;
    };
    // The first three cases each break one condition: the mail is not in the received list, it is
    // of kind 4, or it still has an item. The last breaks none and gets the question.
    for (const SaveCase c : {SaveCase{99, 0, false, false}, SaveCase{41, 4, false, false},
                             SaveCase{41, 0, true, false}, SaveCase{41, 0, false, true}})
    {
        SCOPED_TRACE(testing::Message() << "mail " << c.mailId << " kind " << int{c.kind});
        MailEntry mail = ReadMail(0);
        mail.mailId = c.mailId;
        mail.kind = c.kind;
        if (c.itemLeft) mail.items[0] = Testing::ItemRecord(kReadRing, 900);
        Show(MailMainDialog_cl::kReceivedTab, mail);
        ASSERT_TRUE(Click("onMailReadClickSaveMail"));
        EXPECT_EQ(GetMessageBox()->IsOpen(2268), c.asked);
        if (!c.asked) continue;
        GetMessageBox()->AnswerCurrent(true);
        const auto sent = Testing::SentBeforeMarker(socket, Peer());
        // The refused cases did not read the socket, so exactly one message here also proves that
        // they sent nothing.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Sub(), 18);
        Testing::PeerReader fields = sent[0].Reader();
        // Skips the leading 32-bit field; the mail id follows it.
        fields.U32();
        EXPECT_EQ(fields.U64(), 41u);
        EXPECT_FALSE(reader->IsOpen());
    }
    EXPECT_TRUE(Testing::SentBeforeMarker(socket, Peer()).empty());
    box->Reset();
}

TEST_F(MailReadDialogTest, DeletingAsksByTheModeAndSendsTheModesRequest)
{
    struct DeleteCase
    {
        // Left attachments block deletion in the received and account modes but not in the saved
        // and sent ones. The received and saved modes share request 7 and differ in its list byte,
        // 0 or 1. Mode 4 neither asks nor sends.
        int32_t mode;
        bool attachmentsLeft;
        uint16_t popupId; // 0: none
        std::vector<uint8_t> subs;
        int32_t savedByte; // the received-delete's list byte, -1 when it has none
    };
    const DeleteCase cases[] = {
        {MailMainDialog_cl::kReceivedTab, true, 2262, {}, -1},
        {MailMainDialog_cl::kAccountTab, true, 2262, {}, -1},
        {MailMainDialog_cl::kReceivedTab, false, 2261, {7}, 0},
        {MailMainDialog_cl::kSavedTab, true, 2261, {7}, 1},
        {MailMainDialog_cl::kSentTab, true, 2261, {6}, -1},
        {MailMainDialog_cl::kAccountTab, false, 2261, {24}, -1},
        {4, false, 0, {}, -1},
    };
    for (const DeleteCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.attachmentsLeft ? " with money" : ""));
        // Money of 50 stands for the attachments left; no item is needed for that.
        Show(c.mode, ReadMail(c.attachmentsLeft ? 50 : 0));
        ASSERT_TRUE(Click("onMailReadClickDelete"));
        for (const uint16_t id : {2261, 2262})
            EXPECT_EQ(GetMessageBox()->IsOpen(id), id == c.popupId) << id;
        // Popup 2262 is answered yes too, and still no request may follow.
        if (c.popupId != 0) GetMessageBox()->AnswerCurrent(true);
        const auto sent = Testing::SentBeforeMarker(socket, Peer());
        std::vector<uint8_t> subs;
        for (const auto& message : sent)
            subs.push_back(message.Sub());
        EXPECT_EQ(subs, c.subs);
        if (c.savedByte >= 0 && sent.size() == 1)
        {
            Testing::PeerReader fields = sent[0].Reader();
            fields.U32();
            EXPECT_EQ(fields.U64(), 41u);
            EXPECT_EQ(fields.U8(), c.savedByte);
        }
        // The window stays open exactly in the cases that sent nothing.
        EXPECT_EQ(reader->IsOpen(), c.subs.empty());
    }
}

TEST_F(MailReadDialogTest, AReplyAndARewriteOpenTheWriterAtThePostBoxsNpc)
{
    CNpc* npc = objects.CreateNpc(hkvVec3(), kPostBoxObject, kPostBoxRow, "Postmaster");
    ASSERT_NE(npc, nullptr);
    // SetUp opened the window without an NPC. It is closed here so that the toggles in the loop
    // open it, this time with the post box.
    panel->Toggle(MailReadDialog_cl::kDialogType, nullptr);
    PumpAndUpdate();
    ASSERT_FALSE(reader->IsOpen());
    for (const char* button : {"onMailReflyClick", "onMailReadClickRewrite"})
    {
        SCOPED_TRACE(button);
        panel->Toggle(MailReadDialog_cl::kDialogType, npc);
        PumpAndUpdate();
        ASSERT_TRUE(reader->IsOpen());
        Show(MailMainDialog_cl::kReceivedTab, ReadMail(0));
        // The reply callback takes no argument, while the rewrite callback acts only when it gets
        // one text.
        const std::vector<ScaleformScriptArg> args =
            std::string(button) == "onMailReflyClick" ? std::vector<ScaleformScriptArg>{}
                                                      : std::vector<ScaleformScriptArg>{"unused"};
        ASSERT_TRUE(Click(button, args));
        PumpAndUpdate();
        PumpAndUpdate();
        MailWriteDialog_cl* writer = FindDialog<MailWriteDialog_cl>();
        ASSERT_NE(writer, nullptr);
        ASSERT_TRUE(writer->IsOpen());
        EXPECT_FALSE(reader->IsOpen());
        // Sending charges postage, so the sender needs some money first.
        inventory->SetMoney(1000);
        writer->OnSend(u"Wren", u"Hi", u"there");
        const auto sent = Testing::SentBeforeMarker(socket, Peer());
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Sub(), 3);
        // The NPC was given to the reader alone, so finding its id 7200 here shows that the reader
        // handed it on to the writer.
        EXPECT_EQ(sent[0].Reader().U32(), kPostBoxObject) << "the mail goes from the post box";
    }
    Open();
    ASSERT_TRUE(Click("onMailReadClickRewrite"));
    PumpAndUpdate();
    EXPECT_TRUE(reader->IsOpen()) << "the rewrite button passes one text: without it nothing happens";
    EXPECT_FALSE(FindDialog<MailWriteDialog_cl>()->IsOpen());
}

TEST_F(MailReadDialogTest, AReservedReopeningShowsTheMailAgainInItsMode)
{
    MailEntry saved = ReadMail(70);
    reader->SetMode(MailMainDialog_cl::kSavedTab);
    reader->ShowSavedMail(saved);
    // Showing the mail has already made these calls, so the counts are taken now and each must
    // grow by exactly one.
    const size_t storeModes = CountCalls("SetStoreMsgMode");
    const size_t titles = CountCalls("SetMailTitle");
    // Neither the mode nor the mail is passed again: the reader has to repeat both from what it
    // kept.
    reader->ProcessToggleReservation();
    EXPECT_EQ(CountCalls("SetStoreMsgMode"), storeModes + 1);
    EXPECT_EQ(CountCalls("SetMailTitle"), titles + 1);
    EXPECT_EQ(LastCall("SetSendMoney"), (std::vector<std::string>{"70"})) << "a saved mail's money as a number";
    reader->SetMode(MailMainDialog_cl::kAccountTab);
    // The money differs from the saved mail's 70, so an amount kept from the first half would be
    // noticed.
    reader->ShowMail(ReadMail(80));
    reader->ProcessToggleReservation();
    EXPECT_EQ(LastCall("SetSendMoney"), (std::vector<std::string>{"80"}));
    EXPECT_EQ(LastCall("SetAcceptAttatchItem"), (std::vector<std::string>{"false"}));
}
} // namespace
