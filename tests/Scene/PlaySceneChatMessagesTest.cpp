// The play scene's chat messages: the lines they add to the chat window, the names they give the speakers, the
// item links they read and show by name, and the whispers and senders they leave unheard.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/Records/ChatRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Testing::Payload;

constexpr uint32_t kChatWren = 320;
constexpr uint32_t kChatStranger = 321;
constexpr int32_t kChatGemItem = 1001;
constexpr uint32_t kChatGemScript = 7;

// Builds a link whose placeholder name is also the mark in the message text. The key goes into the
// server id, which lets a test see which links were kept.
STChatItemLinkInfo ChatGemLink(int64_t key)
{
    STChatItemLinkInfo link;
    link.itemServerId = key;
    link.itemName = u"<gem>";
    link.item.itemId = kChatGemItem;
    return link;
}

// Delivers chat records (main number 7) to the scene and reads the chat window's lines. Wren is a
// party member from the start but has no player object until a test creates one, which keeps apart
// the two ways of finding a speaker's name.
class PlaySceneChatMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        // Made current before any message is delivered, since lines are added only while the
        // world's panel shows.
        SetCurrentPanel(panel.GetPtr());
        tb_Item gem;
        gem.id = kChatGemItem;
        gem.Item_Classify = kChatGemItem;
        gem.Item_Script_ID = kChatGemScript;
        // The name shown for a link takes two steps: item 1001 leads to script row 7, and that row
        // holds "Gem".
        characterTables->ReplaceTable("tb_Item", std::vector<tb_Item>{gem});
        tb_item_script gemName;
        gemName.id = kChatGemScript;
        gemName.itemName = u"Gem";
        characterTables->ReplaceTable("tb_item_script", std::vector<tb_item_script>{gemName});
        uiText.texts = {{546, u"{0} whispers:"}, {547, u"To {0}: "}, {5, u"The gates open"}, {60, u"Hunt!"}};
        uiText.Load();
        CParty::GetInstance().AddMember(SPartyInfo{.entry = SPartyInfo::kMessageEntry, .memberId = kChatWren,
                                                   .name = u"Wren"});
    }
    void TearDown() override
    {
        // Blocks are kept in a singleton, so one set here would silence the same sender in a later
        // test.
        CCommunityManager::GetInstance().Clear();
        PlaySceneFixture::TearDown();
    }
    static Payload Normal(uint32_t sender, int32_t channel, const std::u16string& text)
    {
        Payload payload(7, 1, STChatNormalInfo{sender, channel, text});
        // The byte after the record is the number of item links that follow; ordinary lines carry
        // none.
        payload.Put<uint8_t>(0);
        return payload;
    }
    static Payload Whisper(const std::u16string& from, const std::u16string& to, const std::u16string& text,
                           int32_t error = 0)
    {
        Payload payload(7, 2, STChatWhisperInfo{from, to, text, error});
        payload.Put<uint8_t>(0);
        return payload;
    }
    // Refers to the dialog's own list, so each call shows the lines as they are at that moment;
    // Texts() makes a copy.
    const std::vector<ChatMessageLine>& Lines() { return FindDialog<ChattingDialog_cl>()->GetLines(); }
    std::vector<std::u16string> Texts()
    {
        std::vector<std::u16string> texts;
        for (const auto& line : Lines()) texts.push_back(line.text);
        return texts;
    }

    Testing::UITextRows uiText;
};

TEST_F(PlaySceneChatMessagesTest, NormalChatOutOfSightShowsNothingAndPartyChatNamesTheMember)
{
    // Channel 1 needs the speaker in sight, and being in the party does not help. Channel 3 takes
    // the name from the party and shows an id it does not know as UnknownPlayer instead of
    // dropping the line.
    Normal(kChatWren, 1, u"hello").Deliver();
    EXPECT_TRUE(Texts().empty()) << "nobody of that id in sight";
    Normal(kChatWren, 3, u"to the party").Deliver();
    Normal(kChatStranger, 3, u"who am I").Deliver();
    EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"Wren : to the party", u"UnknownPlayer : who am I"}));
    EXPECT_EQ(Lines()[0].channelType, 3);
    EXPECT_EQ(Lines()[0].category, 1) << "the party colour";
}

TEST_F(PlaySceneChatMessagesTest, NormalChatInSightNamesThePlayerAndABlockedSenderIsNotHeard)
{
    // The player object alone makes the difference to the test above: the same message on channel
    // 1 is now shown under her name.
    ASSERT_TRUE(CObjectMng::GetInstance()->CreatePlayer(hkvVec3(), "Wren", 1, kChatWren, false, 0));
    Normal(kChatWren, 1, u"hello").Deliver();
    // The block goes by character id and covers both ways of speaking, so neither the normal nor
    // the party line is added after it.
    CCommunityManager::GetInstance().SetBlocked(kChatWren, true);
    Normal(kChatWren, 1, u"again").Deliver();
    Normal(kChatWren, 3, u"and again").Deliver();
    EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"Wren : hello"}));
}

TEST_F(PlaySceneChatMessagesTest, AtMostThreeLinksAreReadAndTheirTextsShowTheItemsName)
{
    Payload payload(7, 3, STChatTradeInfo{u"Wren", u"selling <gem> cheap"});
    // The message announces five links and really carries five, but reading stops after three. The
    // last one kept has key 3, so the first three are taken in their order.
    payload.Put<uint8_t>(5);
    for (int64_t key = 1; key <= 5; ++key) payload.Append(ChatGemLink(key));
    payload.Deliver();
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].text, u"Wren : selling [Gem] cheap");
    EXPECT_EQ(Lines()[0].channelType, 2);
    ASSERT_EQ(Lines()[0].links.size(), 3u);
    EXPECT_EQ(Lines()[0].links[2].itemServerId, 3);
}

TEST_F(PlaySceneChatMessagesTest, WhispersShowTheirOwnTextsAndABlockedSenderAddsNothing)
{
    const std::u16string me = u"Rowan";
    // The direction of a whisper is told by comparing names: one whose sender is the player's own
    // name is shown as "To Wren: ", the other as "Wren whispers: ".
    player->SetName("Rowan");
    Whisper(u"Wren", me, u"hi").Deliver();
    Whisper(me, u"Wren", u"hello back").Deliver();
    STBlockInfo wren;
    // This id differs on purpose from kChatWren: a whisper carries only names, so the block has to
    // be found by name.
    wren.characterId = 91;
    wren.name = u"Wren";
    CCommunityManager::GetInstance().AddBlock(wren);
    Whisper(u"Wren", me, u"hear me").Deliver();
    EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"Wren whispers: hi", u"To Wren: hello back"}));
    EXPECT_EQ(Lines()[0].channelType, 5);
    EXPECT_EQ(Lines()[0].category, 3);
    CCommunityManager::GetInstance().Clear();
}

TEST_F(PlaySceneChatMessagesTest, ANoticeShowsItsTextOrItsUITextAndASystemStringOnlyOfKindZero)
{
    // The last field chooses the source. With 0 the text of the message is shown, without its
    // semicolon; with 5 the UI text of row 5 replaces it and the message's own text is dropped.
    Payload(7, 4, STChatSystemLineInfo{1, u"Server; restarts", u"00FF00", 0}).Deliver();
    Payload(7, 4, STChatSystemLineInfo{1, u"ignored", u"00FF00", 5}).Deliver();
    // The first value is the kind and the second the UI text row. Kind 0 shows "Hunt!", kind 2
    // with the same row adds nothing, so three lines come from four messages.
    Payload(7, 5, STChatSystemStringInfo{0, 60}).Deliver();
    Payload(7, 5, STChatSystemStringInfo{2, 60}).Deliver();
    EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"Server restarts", u"The gates open", u"Hunt!"}));
    EXPECT_EQ(Lines()[0].channelType, 11);
    EXPECT_EQ(Lines()[2].channelType, 9);
}

TEST_F(PlaySceneChatMessagesTest, TheMemoryReportAddsTwelveLines)
{
    STChatMemoryInfo memory;
    memory.memorySize = 1.5f;
    memory.resourceMemory = 2.25f;
    // The first two counts share one line, "Monster : 4 / 9". Counts left alone are shown as 0 /
    // 0, so no line is omitted for being empty.
    memory.counts[0] = 4;
    memory.counts[1] = 9;
    Payload(7, 7, memory).Deliver();
    ASSERT_EQ(Lines().size(), 12u);
    EXPECT_EQ(Lines()[0].text, u"MemSize : 1.50  /  ResMgrMem : 2.25");
    EXPECT_EQ(Lines()[1].text, u"Monster : 4 / 9");
    EXPECT_EQ(Lines()[8].text, u"Vaccum : 0 / 0");
}

// Adds visible message boxes and one pop-up row to the chat fixture, for whispers that come back
// with an error code.
class PlaySceneWhisperErrorTest : public PlaySceneChatMessagesTest
{
protected:
    void SetUp() override
    {
        PlaySceneChatMessagesTest::SetUp();
        ShowMessageBoxes();
        // The row joins the texts that the base SetUp put into the same object, and the second
        // Load() publishes both together.
        uiText.popups[kWhisperErrorPopup] = Testing::PopUpRow(kWhisperErrorPopup, 1, 546, 546);
        uiText.Load();
    }
    void TearDown() override
    {
        // The message boxes are taken down before the base fixture removes the scene they were
        // shown over.
        UIManager::GetInstance().Deinit();
        PlaySceneChatMessagesTest::TearDown();
    }
    static constexpr uint16_t kWhisperErrorPopup = 55116;
};

TEST_F(PlaySceneWhisperErrorTest, AnErrorCodeOpensItsPopUpAndOneBeyondSixteenBitsOpensNone)
{
    // 65536 + 55116 = 120652, which would become 55116 again if cut to 16 bits. It is sent first,
    // while no box with that id has been opened, so a wrongly cut code would show.
    Whisper(u"", u"Wren", u"", 65536 + kWhisperErrorPopup).Deliver();
    EXPECT_NE(GetMessageBox()->GetCurrentBoxId(), kWhisperErrorPopup) << "not cut to another pop-up's id";
    Whisper(u"", u"Wren", u"", kWhisperErrorPopup).Deliver();
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), kWhisperErrorPopup);
    EXPECT_TRUE(Texts().empty());
}
} // namespace
