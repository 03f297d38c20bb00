// Linking an item into chat with a shift-click on its slot: the link text, the chat window's ring of remembered
// links, the input that opens for it, and the server radio pop-up that takes the link while it is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Chat/ServerRadioDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/ProtocolPeer.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{

// Three items, each for one case: the sword has a name, the nameless one points to a script id
// without a row, and the gem's name holds the forbidden word.
constexpr uint32_t kLinkedSword = 3001;
constexpr uint32_t kNameless = 3002;
constexpr uint32_t kLinkedGem = 3003;
constexpr int32_t kLinkTitle = 77;
constexpr uint32_t kLinkClassify = 700;

// The chat window over its shipped movie, and the broadcast pop-up over its own ("cashradiopopup", on demand).
class InGamePanelItemLinkTest : public Testing::DialogFixture<ChattingDialog_cl>
{
protected:
    // Registers the pop-up's movie, writes and loads the tables, then builds what depends on them.
    // The forbidden words come from a table and the title from a text, so the slang list and the
    // dialog lookups come last.
    void SetUp() override
    {
        DialogFixture::SetUp();
        movies.RegisterMovieScript("cashradiopopup.gfx", Testing::SampleMovie("cashradiopopup"));
        Testing::WriteEmptyTables(root);
        tb_Item sword{};
        sword.id = kLinkedSword;
        sword.Item_Classify = kLinkClassify;
        sword.grade = 4;
        sword.Item_Script_ID = kLinkedSword;
        // A copy of the sword, so the missing script row 9999 is the one thing that can stop its
        // link.
        tb_Item nameless = sword;
        nameless.id = kNameless;
        nameless.Item_Script_ID = 9999;
        tb_Item gem = sword;
        gem.id = kLinkedGem;
        gem.Item_Script_ID = kLinkedGem;
        Testing::WriteTable<tb_Item>(root, "tb_Item", {sword, nameless, gem});
        tb_Item_Classify classify{};
        classify.id = kLinkClassify;
        Testing::WriteTable<tb_Item_Classify>(root, "tb_Item_Classify", {classify});
        tb_item_script script{};
        script.id = kLinkedSword;
        script.itemName = u"Sword";
        tb_item_script gemScript{};
        gemScript.id = kLinkedGem;
        gemScript.itemName = u"Gem";
        Testing::WriteTable<tb_item_script>(root, "tb_item_script", {script, gemScript});
        tb_ChattingFilter filter{};
        filter.id = 1;
        // Written in lower case while the item is called Gem, so the tests below also rest on the
        // filter ignoring case.
        filter.word = u"gem";
        Testing::WriteTable<tb_ChattingFilter>(root, "tb_ChattingFilter", {filter});
        tb_item_Title_Value title{};
        title.id = kLinkTitle;
        // The title goes through two steps: row 77 names text 500, and text 500 is the word Sharp
        // set below.
        title.nameTextId = 500;
        Testing::WriteTable<tb_item_Title_Value>(root, "tb_item_Title_Value", {title});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        uiStrings[500] = u"Sharp";
        // Loaded again after text 500 has been set, so that the title can be found.
        uiText.Load();
        chat = Dialog();
        ASSERT_NE(chat, nullptr);
        // Has to follow LoadAll, because tb_ChattingFilter supplies the words.
        chat->BuildSlangList();
        inventory = panel->Find<InventoryDialog_cl>();
        ASSERT_NE(inventory, nullptr);
        // Clears what the set-up itself sent to the container, so that Links and the call counts
        // start at nothing.
        Container()->ClearCallLog();
    }
    // Both managers are singletons that keep sockets and brooches by item server id; a leftover
    // would attach itself to a later item with the same id.
    void TearDown() override
    {
        CMySocketManager::GetInstance().ClearAll();
        CMyBroachManager::GetInstance().ClearAll();
        DialogFixture::TearDown();
    }
    // A title of 0 means no title. The server id takes 64 bits, as links are found by it.
    static STItemInfo Item(uint32_t itemId, int64_t serverId, int32_t title = 0)
    {
        STItemInfo item;
        item.itemId = static_cast<int32_t>(itemId);
        item.serverId = serverId;
        item.titleValueId = title;
        return item;
    }
    // Sends what the movie sends on a shift-click: the kind of container, then the slot.
    void ShiftClick(int32_t kind, int32_t slot) const
    {
        Container()->CallExternal("onSlotShiftClick", {VScaleformValue(kind), VScaleformValue(slot)});
    }
    // The links the chat's input was given.
    std::vector<std::vector<std::string>> Links() const { return Calls(ChattingDialog_cl::kRootClip, "addLink"); }
    // The broadcast pop-up opened through the panel, with the bag's item of the slot as its broadcast item, once its
    // movie has arrived; null for a slot without an item.
    ServerRadioDialog_cl* OpenRadio(int32_t bagSlot)
    {
        auto* radio = panel->Find<ServerRadioDialog_cl>();
        if (!radio) return nullptr;
        // Offered before the toggle, because a pop-up that opens without a broadcast item closes
        // again. A negative slot offers null on purpose to reach that case.
        radio->OfferSourceItem(bagSlot >= 0 ? inventory->SearchItemFromSlotIndex(bagSlot) : nullptr);
        // Flips the state, so this helper is meant for a closed pop-up; on an open one it would
        // close it.
        panel->Toggle(ServerRadioDialog_cl::kDialogType, nullptr);
        // The movie is loaded on demand, so the panel gets two rounds to take it in and send the
        // captions. The dialog is returned even if it closed again, and callers check IsOpen.
        PumpAndUpdate();
        PumpAndUpdate();
        return radio;
    }
    // The calls of a function on the pop-up's own movie, each argument as text.
    static std::vector<std::vector<std::string>> RadioCalls(const ServerRadioDialog_cl& radio,
                                                            const std::string& function)
    {
        std::vector<std::vector<std::string>> calls;
        // The pop-up has a movie of its own, so its calls are read there and not from the
        // container's log. Until that movie has arrived the result is empty.
        const VScaleformMovieInstance* movie = radio.GetMovieValue(ServerRadioDialog_cl::kRootClip).GetMovie();
        if (!movie) return calls;
        for (const auto& call : movie->InvocationsOn(ServerRadioDialog_cl::kRootClip))
            if (call.function == function) calls.push_back(ArgumentTexts(call.args));
        return calls;
    }
    // Leaves the span fields linkKind and linkFlag1 as they are by default; tests set them where
    // they matter.
    static ChatItemLink LinkOf(uint32_t itemId, int64_t serverId)
    {
        ChatItemLink link;
        link.itemServerId = serverId;
        link.item = Item(itemId, serverId);
        return link;
    }

    Testing::TempDir root;
    ChattingDialog_cl* chat = nullptr;
    InventoryDialog_cl* inventory = nullptr;
};

TEST_F(InGamePanelItemLinkTest, TheLinkTextIsTheItemsNameInBracketsWithItsTitleBefore)
{
    EXPECT_EQ(ChattingDialog_cl::MakeLinkText(Item(kLinkedSword, 1)), u"[Sword]");
    EXPECT_EQ(ChattingDialog_cl::MakeLinkText(Item(kLinkedSword, 1, kLinkTitle)), u"[Sharp Sword]");
    // No title row has the id 5, so the title is left out and the name still makes a link.
    EXPECT_EQ(ChattingDialog_cl::MakeLinkText(Item(kLinkedSword, 1, 5)), u"[Sword]") << "a title without text";
    EXPECT_EQ(ChattingDialog_cl::MakeLinkText(Item(kNameless, 1)), u"") << "no name, no link";
    // Item 4040 has no row in tb_Item, unlike the nameless item, whose row exists but whose script
    // does not.
    EXPECT_EQ(ChattingDialog_cl::MakeLinkText(Item(4040, 1)), u"") << "no row";
}

TEST_F(InGamePanelItemLinkTest, AShiftClickOpensTheChatInputAndPutsTheLinkWithItsSocketsAndBroochIntoIt)
{
    // The server id does not fit into 32 bits, so a number cut short on its way through the movie
    // would fail the checks below.
    ASSERT_TRUE(inventory->SetItem(3, Item(kLinkedSword, 9001234567890, kLinkTitle)));
    STSocketInfo socket;
    socket.itemServerId = 9001234567890;
    socket.socketId = 41;
    socket.socketSlot = 2;
    // Stored under the item's server id, as is the brooch below; that id is what joins them to the
    // linked item.
    CMySocketManager::GetInstance().SetSocketInfo(&socket);
    STBroochInfo brooch;
    brooch.itemServerId = 9001234567890;
    brooch.broochIds[4] = 27005;
    CMyBroachManager::GetInstance().SetBroachInfo(&brooch);

    ShiftClick(0, 3);
    EXPECT_TRUE(chat->IsWriteMode());
    // The arguments are the text, the link type 1, the server id as text, and 4, which matches the
    // grade of the sword's row.
    EXPECT_EQ(Links(), (std::vector<std::vector<std::string>>{{"[Sharp Sword]", "1", "9001234567890", "4"}}));
    const ChatItemLink* link = chat->FindLink(9001234567890);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(int{link->linkFlag2}, 1) << "an item link";
    EXPECT_EQ(link->item.itemId, static_cast<int32_t>(kLinkedSword));
    ASSERT_EQ(link->sockets.size(), 1u);
    EXPECT_EQ(link->sockets[0].socketId, 41);
    EXPECT_EQ(link->brooch.broochIds[4], 27005);

    // The same item once more: the input gets a second link, while it must not be toggled shut.
    ShiftClick(0, 3);
    EXPECT_TRUE(chat->IsWriteMode()) << "an open input stays open";
    EXPECT_EQ(Links().size(), 2u);
}

TEST_F(InGamePanelItemLinkTest, OnlyTwoArgumentsAndTheBagEquipmentAndBankKindsLinkAnItemWithAName)
{
    ASSERT_TRUE(inventory->SetItem(0, Item(kLinkedSword, 11)));
    ASSERT_TRUE(inventory->SetItem(1, Item(kNameless, 12)));
    // One argument here and three in the next call; both are refused although kind 0 and slot 0
    // would name the sword.
    Container()->CallExternal("onSlotShiftClick", {VScaleformValue(0)});
    Container()->CallExternal("onSlotShiftClick", {VScaleformValue(0), VScaleformValue(0), VScaleformValue(0)});
    // Three more refusals: kind 3 is no linking kind, slot 1 holds the item without a name, and
    // slot 7 is empty.
    ShiftClick(3, 0);
    ShiftClick(0, 1);
    ShiftClick(0, 7);
    EXPECT_TRUE(Links().empty());
    EXPECT_FALSE(chat->IsWriteMode()) << "nothing linked, the input stays closed";
    EXPECT_EQ(chat->FindLink(12), nullptr);
}

TEST_F(InGamePanelItemLinkTest, WhileTheServerRadioIsOpenTheLinkGoesIntoItsTextAndTheChatOnlyRemembersIt)
{
    ASSERT_TRUE(inventory->SetItem(0, Item(kLinkedSword, 21)));
    // Opened without a broadcast item first, so the pop-up closes at once and the next call finds
    // it closed and can open it.
    ServerRadioDialog_cl* radio = OpenRadio(-1);
    ASSERT_NE(radio, nullptr);
    EXPECT_FALSE(radio->IsOpen()) << "an opening without a broadcast item closes again";
    OpenRadio(0);
    ASSERT_TRUE(radio->IsOpen());
    EXPECT_EQ(RadioCalls(*radio, "SetText").size(), 1u) << "the captions, once the movie is there";
    Container()->ClearCallLog();
    // Slot 0 serves twice: its sword is the pop-up's broadcast item and also the item being
    // linked.
    ShiftClick(0, 0);
    EXPECT_FALSE(chat->IsWriteMode());
    EXPECT_TRUE(Links().empty()) << "nothing in the chat's input";
    EXPECT_EQ(RadioCalls(*radio, "addLink"), (std::vector<std::vector<std::string>>{{"[Sword]", "1", "21", "4"}}))
        << "the radio's text takes the link";
    // The record is still kept by the chat, since sending from the pop-up looks the links up in
    // the chat's table.
    EXPECT_NE(chat->FindLink(21), nullptr);
}

TEST_F(InGamePanelItemLinkTest, TheChatRemembersAHundredItemsInARingAndForgetsThemOnReset)
{
    const STItemInfo first = Item(kLinkedSword, 1);
    chat->AddLink(u"[Sword]", 1, first, nullptr, nullptr, false);
    // Together with the first item this makes ids 1 to 100, which fills the ring exactly.
    for (int64_t id = 2; id <= 100; ++id)
        chat->AddLink(u"[Sword]", 1, Item(kLinkedSword, id), nullptr, nullptr, false);
    // Item 1 is already remembered, so this must not take a new record. If it did, the oldest
    // record would be overwritten one item too early.
    chat->AddLink(u"[Sword]", 1, first, nullptr, nullptr, false);
    EXPECT_NE(chat->FindLink(100), nullptr);
    EXPECT_NE(chat->FindLink(1), nullptr) << "an item linked again keeps its record";
    // The ring is full, so the next write goes back to the first record, that of item 1, and item
    // 2 is next in line but still there.
    chat->AddLink(u"[Sword]", 1, Item(kLinkedSword, 101), nullptr, nullptr, false);
    EXPECT_EQ(chat->FindLink(1), nullptr) << "the 101st item takes the first record";
    EXPECT_NE(chat->FindLink(2), nullptr);
    chat->AddLink(u"", 1, Item(kLinkedSword, 102), nullptr, nullptr, false);
    EXPECT_EQ(chat->FindLink(102), nullptr) << "no text, no link";
    EXPECT_TRUE(Links().empty()) << "none was shown in the input";

    chat->ResetLinks();
    EXPECT_EQ(chat->FindLink(101), nullptr);
    EXPECT_EQ(chat->FindLink(2), nullptr);
}

TEST_F(InGamePanelItemLinkTest, LinkSpansAreFoundInOrderAfterTheSpanBefore)
{
    std::vector<ChatItemLink> links = {LinkOf(kLinkedGem, 1), LinkOf(kLinkedGem, 2),
                                                      LinkOf(kNameless, 3)};
    // A place set beforehand, to see that a link whose text cannot be made is left untouched.
    links[2].linkKind = 7;
    links[2].linkFlag1 = 2;
    ChattingDialog_cl::LocateLinkTexts(u"look [Gem] and [Gem]", links);
    // In these records linkKind holds the start of the span and linkFlag1 its length. "look "
    // takes five characters, so the first link starts at 5 and is 5 long; the second starts at 15.
    EXPECT_EQ(int{links[0].linkKind}, 5);
    EXPECT_EQ(int{links[0].linkFlag1}, 5);
    EXPECT_EQ(int{links[1].linkKind}, 15) << "the second search starts after the first span";
    EXPECT_EQ(int{links[1].linkFlag1}, 5);
    EXPECT_EQ(int{links[2].linkKind}, 7) << "an item without a name keeps its place";
    EXPECT_EQ(int{links[2].linkFlag1}, 2);

    std::vector<ChatItemLink> missing = {LinkOf(kLinkedSword, 4)};
    // The sword's text does not occur in the line, so the start has to stay at 3 and not become a
    // not-found value.
    missing[0].linkKind = 3;
    ChattingDialog_cl::LocateLinkTexts(u"no link here", missing);
    EXPECT_EQ(int{missing[0].linkKind}, 3) << "a text that is not there keeps the place";
}

TEST_F(InGamePanelItemLinkTest, TheSlangFilterSparesLinkTextsAndTheirMasksAreUndone)
{
    std::vector<ChatItemLink> links = {LinkOf(kLinkedGem, 1), LinkOf(kLinkedGem, 2)};
    EXPECT_FALSE(chat->ContainsSlangOutsideLinks(u"look [Gem] and [Gem]", links))
        << "the only forbidden word stands inside the links";
    // Here the word also stands at position 2, outside the brackets, and that one occurrence is
    // enough.
    EXPECT_TRUE(chat->ContainsSlangOutsideLinks(u"a gem: [Gem]", links));
    // Without a list of links the brackets mean nothing, so the word inside them counts as
    // forbidden.
    EXPECT_TRUE(chat->ContainsSlangOutsideLinks(u"look [Gem]", {}));

    std::u16string text = u"look [Gem] and [Gem]";
    // The spans are taken before the filter runs. Once the word is masked, the link's text could
    // no longer be found in the line.
    ChattingDialog_cl::LocateLinkTexts(text, links);
    ASSERT_TRUE(chat->FilterSlang(text));
    EXPECT_EQ(text, u"look [***] and [Gem]") << "only the first occurrence is masked";
    // Writes each link's own text back over its span, so the masked word at 6 to 8 returns and the
    // second link is rewritten unchanged.
    ChattingDialog_cl::RestoreLinkTexts(text, links);
    EXPECT_EQ(text, u"look [Gem] and [Gem]");

    std::vector<ChatItemLink> wide = {LinkOf(kLinkedGem, 1)};
    wide[0].linkKind = 0;
    // A span of seven for a text of five: [Gem] covers positions 0 to 4, and the characters at 5
    // and 6 are left alone.
    wide[0].linkFlag1 = 7;
    std::u16string longer = u"xxxxxxx!";
    ChattingDialog_cl::RestoreLinkTexts(longer, wide);
    EXPECT_EQ(longer, u"[Gem]xx!") << "the rest of a longer span stays as typed, no end-of-text inside the text";
    std::u16string shorter = u"a [Ge";
    // The text has five characters and the link starts at 2, so [Gem] would run to position 6 and
    // has to stop at the end of the text.
    wide[0].linkKind = 2;
    ChattingDialog_cl::RestoreLinkTexts(shorter, wide);
    EXPECT_EQ(shorter, u"a [Ge") << "nothing is written past the end of the text";
}

TEST_F(InGamePanelItemLinkTest, AClickOnALinkShowsTheRememberedItemsTooltip)
{
    auto* tooltip = panel->Find<ToolTip_cl>();
    ASSERT_NE(tooltip, nullptr);
    STBroochInfo brooch;
    brooch.itemServerId = 9001234567890;
    chat->AddLink(u"[Sword]", ChattingDialog_cl::kItemLinkType, Item(kLinkedSword, 9001234567890), nullptr, &brooch,
                  false);

    // Nothing, letters, zero, a negative number, and a number that no remembered link has. Each
    // must leave the tooltip without an item.
    for (const char* refused : {"", "abc", "0", "-5", "123"})
    {
        Container()->CallExternal("onClickChattingLink", {VScaleformValue(0), VScaleformValue(refused)});
        EXPECT_EQ(tooltip->GetShownServerId(), 0) << refused;
    }
    Container()->CallExternal("onClickChattingLink", {VScaleformValue(0)});
    EXPECT_EQ(tooltip->GetShownServerId(), 0) << "one argument";

    // The id arrives as text and is longer than 32 bits; it is matched against the remembered
    // links.
    Container()->CallExternal("onClickChattingLink", {VScaleformValue(0), VScaleformValue("9001234567890")});
    EXPECT_EQ(tooltip->GetShownServerId(), 9001234567890);
    // Hides the tooltip again so that it does not stay up after the test.
    chat->ShowLinkTooltip(false, nullptr);
}

TEST_F(InGamePanelItemLinkTest, AnotherCharacterEmptiesTheShownLinesAndForgetsTheLinks)
{
    chat->AddLink(u"[Sword]", ChattingDialog_cl::kItemLinkType, Item(kLinkedSword, 41), nullptr, nullptr, false);
    chat->TakeOverForCharacter(7);
    EXPECT_EQ(chat->GetOwnerCharacterId(), 7u);
    EXPECT_EQ(chat->FindLink(41), nullptr);
    EXPECT_EQ(Calls(ChattingDialog_cl::kRootClip, "ClearChatMessage").size(), 1u);

    chat->AddLink(u"[Sword]", ChattingDialog_cl::kItemLinkType, Item(kLinkedSword, 42), nullptr, nullptr, false);
    // The owner is already character 7, so nothing is cleared: the link stays and the count of
    // ClearChatMessage remains at 1.
    chat->TakeOverForCharacter(7);
    EXPECT_NE(chat->FindLink(42), nullptr) << "the same character keeps its links";
    EXPECT_EQ(Calls(ChattingDialog_cl::kRootClip, "ClearChatMessage").size(), 1u);
}

// The broadcast pop-up's send: the text cut to 255 characters, at most three links of the chat's table, a
// forbidden word outside the links refused with the box of texts 49600 and 49620, one inside a link sent as typed.
class ServerRadioSendTest : public InGamePanelItemLinkTest
{
protected:
    // One broadcast as the peer received it, its fields in the order they are read. firstKey is
    // the server id of the first link and stays 0 when there are none.
    struct Sent
    {
        uint8_t kind;
        uint16_t slot;
        uint32_t value;
        std::u16string name;
        std::u16string text;
        uint8_t links;
        uint64_t firstKey;
    };
    void SetUp() override
    {
        InGamePanelItemLinkTest::SetUp();
        uiStrings[49600] = u"Notice";
        uiStrings[49620] = u"That word may not be used.";
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        ASSERT_TRUE(inventory->SetItem(3, Item(kLinkedSword, 21)));
        ASSERT_TRUE(inventory->SetItem(4, Item(kLinkedGem, 22)));
        // Opens with the sword in slot 3 as the broadcast item; the first test finds that slot in
        // the message.
        radio = OpenRadio(3);
        ASSERT_NE(radio, nullptr);
        ASSERT_TRUE(radio->IsOpen());
        // Shift-clicks after the opening put both items, server ids 21 and 22, into the chat's
        // table, where sending looks links up by id.
        ShiftClick(0, 3);
        ShiftClick(0, 4);
    }
    VScaleformValue LinkArray(const std::vector<std::string>& ids) const
    {
        VScaleformValue array;
        Container()->CreateArray(array);
        for (const std::string& id : ids)
        {
            VScaleformValue link;
            Container()->CreateObject(link);
            // Start and size are given as 0 for each link; the id is the one member that differs
            // between them.
            link.SetMember("start", VScaleformValue(0));
            link.SetMember("size", VScaleformValue(0));
            link.SetMember("type", VScaleformValue(1));
            link.SetMember("id", VScaleformValue(id));
            array.PushBack(link);
        }
        return array;
    }
    // The pop-up's own movie sends its text and the links it holds.
    void Send(const std::u16string& text, const std::vector<std::string>& ids) const
    {
        // The call is made on the pop-up's own movie, not on the container, because that is where
        // its send button is.
        VScaleformMovieInstance* movie = radio->GetMovieValue(ServerRadioDialog_cl::kRootClip).GetMovie();
        ASSERT_NE(movie, nullptr);
        movie->CallExternal("onCashRadioPopupSendButton", {VScaleformValue(text), LinkArray(ids)});
    }
    // The megaphones sent since the last call.
    std::vector<Sent> Megaphones()
    {
        std::vector<Sent> sent;
        for (const Testing::PeerMessage& message :
             Testing::SentBeforeMarker(CPacketParser::GetInstance().GetSocket(), Peer()))
        {
            // Other messages before the marker are passed over; main 7 with sub 6 is the
            // broadcast.
            if (message.Main() != 7 || message.Sub() != 6) continue;
            Testing::PeerReader reader = message.Reader();
            // The values in the braces are evaluated from left to right, so the reads follow the
            // order of the message. The same reads as arguments of a plain function call would
            // have no fixed order.
            Sent one{reader.U8(), reader.U16(), reader.U32(), reader.WStr(), reader.WStr(), reader.U8(), 0};
            if (one.links > 0)
            {
                // Three single bytes stand before the first link's server id and are skipped to
                // reach it. Without links there is nothing to read here.
                reader.U8();
                reader.U8();
                reader.U8();
                one.firstKey = reader.U64();
            }
            sent.push_back(one);
        }
        return sent;
    }

    ServerRadioDialog_cl* radio = nullptr;
};

TEST_F(ServerRadioSendTest, FiveLinksSendThreeAndALongTextIsCut)
{
    // 300 characters come out as 255, and five links, taken from two remembered items, come out as
    // three.
    Send(std::u16string(300, u'a'), {"21", "22", "21", "22", "21"});
    const std::vector<Sent> sent = Megaphones();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].kind, 2u) << "the broadcast item's container, the inventory";
    EXPECT_EQ(sent[0].slot, 3u) << "and its slot";
    EXPECT_EQ(sent[0].value, 0u);
    EXPECT_EQ(sent[0].name, u"");
    EXPECT_EQ(sent[0].text, std::u16string(255, u'a'));
    EXPECT_EQ(sent[0].links, 3u);
    EXPECT_EQ(sent[0].firstKey, 21u);
    EXPECT_FALSE(radio->IsOpen()) << "the pop-up closes once sent";
}

TEST_F(ServerRadioSendTest, AForbiddenWordOutsideTheLinksIsRefusedAndOneInsideALinkIsSent)
{
    // The first gem stands outside the link at position 2. The one in the brackets alone would
    // have passed.
    Send(u"a gem for [Gem]", {"22"});
    EXPECT_TRUE(Megaphones().empty());
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), -1) << "the box of texts 49600 and 49620";
    EXPECT_TRUE(radio->IsOpen()) << "the pop-up stays open with its input";
    // The pop-up is still open from the refusal, so it can send at once. Sending closes it, which
    // is why it is opened again below.
    Send(u"", {});
    ASSERT_EQ(Megaphones().size(), 1u) << "an empty text is not refused";

    OpenRadio(3);
    ASSERT_TRUE(radio->IsOpen());
    // The forbidden word now stands only inside the link, so the message goes out, and with the
    // name as typed, not as [***].
    Send(u"look [Gem]", {"22"});
    const std::vector<Sent> sent = Megaphones();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text, u"look [Gem]") << "the link text unmasked";
    EXPECT_EQ(sent[0].firstKey, 22u);
}
} // namespace
