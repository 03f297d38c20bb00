// The server's copy of the game and control options: one digit per item after the version digit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/IOptionWidgetView.h"
#include "GameClient/Network/CPacketParser.h"
#include "tests/Support/PeerSocket.h"

namespace
{
// COptionManager is one process-wide instance, so a value written by one test would still be there
// for the next. The fixture copies the game and control options before a test and writes the
// copies back after it. A test that changes other options, such as the chat colours, has to keep
// and restore them itself.
class OptionServerTextTest : public testing::Test
{
protected:
    void SetUp() override
    {
        game = options.GetGameOption();
        control = options.GetControlOption();
    }
    void TearDown() override
    {
        // GetGameOption and GetControlOption return references, so these assignments overwrite the
        // manager's own values.
        options.GetGameOption() = game;
        options.GetControlOption() = control;
    }
    COptionManager& options = COptionManager::GetInstance();
    CGameOption game;
    CControlOption control;
};

// The position of a digit tells which item it belongs to, so a value of two characters would push
// the items behind it out of place. The test therefore stores 12 and -1, which do not fit one
// digit, and finds them as 9 at index 17 and 0 at index 21. One version digit and 27 items make
// the 28 characters.
TEST_F(OptionServerTextTest, TheBlockIsTheVersionAndOneDigitPerItemWithValuesKeptWithinADigit)
{
    options.GetGameOption().SetDefault();
    options.GetControlOption().SetDefault();
    options.SetCameraSensitivity(12);
    options.GetGameOption().m_iWhisperMsgRecv = -1;
    const auto block = options.BuildServerOptionText();
    const std::string text(block.data());
    ASSERT_EQ(text.size(), 28u);
    EXPECT_EQ(text[0], '5');
    EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(text[17], '9') << "12 is kept to 9, so that it does not spill into item 18";
    EXPECT_EQ(text[18], '0');
    EXPECT_EQ(text[21], '0') << "-1 is kept to 0";
    EXPECT_EQ(text.substr(0, 4), "5111");
    // The bytes behind the text have to be zero, as the block is sent at its full fixed size and
    // not just up to the last digit.
    for (size_t i = 28; i < block.size(); ++i)
        EXPECT_EQ(block[i], 0);
}

// A text is taken whole or not at all. The 7 at index 17 (the version digit and 16 items stand
// before it) is the camera sensitivity and shows whether anything was applied. The cut text
// contains it too, but its 18 characters are too few; in the letter case an x at index 27, far
// behind it, still keeps it from being set.
TEST_F(OptionServerTextTest, OnlyAWholeTextOfDigitsSetsTheOptions)
{
    const struct
    {
        const char* name;
        std::string text;
        bool applied;
    } cases[] = {
        {"twenty-eight digits", "5" + std::string(16, '0') + "7" + std::string(10, '0'), true},
        {"cut short", "5" + std::string(16, '0') + "7", false},
        {"a letter among the items", "5" + std::string(16, '0') + "7" + std::string(9, '0') + "x", false},
        {"no version digit", "x" + std::string(16, '0') + "7" + std::string(10, '0'), false},
        {"empty", "", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from 2, so that a 7 left by an applied case cannot pass for a result of
        // the next one.
        options.SetCameraSensitivity(2);
        options.ApplyServerOptionString(c.text.c_str());
        EXPECT_EQ(options.GetCameraSensitivity(), c.applied ? 7 : 2);
    }
    // A null text has to be tolerated without being read.
    options.ApplyServerOptionString(nullptr);
}
} // namespace

namespace
{
// What the game options let through: 0 everything, 1 friends (or the player's company), other values nothing.
TEST_F(OptionServerTextTest, TheReceiveFiltersLetFriendsThroughTheRestrictedSetting)
{
    CCommunityManager& community = CCommunityManager::GetInstance();
    // Whispers are judged by the sender's name, trades and invitations by the character id, so
    // this one entry has to answer to both Wren and 7. Rowan and 8 are the strangers.
    community.AddFriend(
        CommunityFriendInfo{.characterId = 7, .name = u"Wren", .relationState = CommunityFriendInfo::kFriend});
    CGameOption& gameOption = options.GetGameOption();
    const struct
    {
        int32_t setting;
        bool stranger;
        bool friendly;
    } cases[] = {{0, true, true}, {1, false, true}, {2, false, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.setting);
        gameOption.m_iWhisperMsgRecv = gameOption.m_iPersonalTradeRecv = c.setting;
        gameOption.m_iPartyInviteRecv = gameOption.m_iLeagueInviteRecv = c.setting;
        EXPECT_EQ(options.AcceptWhisperFrom(u"Rowan"), c.stranger);
        EXPECT_EQ(options.AcceptWhisperFrom(u"Wren"), c.friendly);
        EXPECT_EQ(options.AcceptTradeRequestFrom(8), c.stranger);
        EXPECT_EQ(options.AcceptTradeRequestFrom(7), c.friendly);
        EXPECT_EQ(options.AcceptPartyInviteFrom(7), c.friendly);
        EXPECT_EQ(options.AcceptLeagueInviteFrom(7), c.friendly);
    }
    gameOption.m_iWhisperMsgRecv = 1;
    // Under the friends setting a missing name counts as a stranger and is refused.
    EXPECT_FALSE(options.AcceptWhisperFrom(nullptr));
    // The community manager outlives the test as well, so the friendship is taken back here.
    community.SetFriend(7, false);
}

TEST_F(OptionServerTextTest, ChatColoursAreWrittenAsUpperCaseRedGreenBlue)
{
    CChattingOption& chat = options.GetChatOption();
    // The fixture does not keep the chat options, so the test holds its own copy. The checks below
    // are non-fatal, so the restore at the end is reached even when one of them fails.
    const CChattingOption kept = chat;
    chat.SetDefault();
    std::u16string text = u"kept";
    // A type without a colour leaves the caller's text alone. The starting word here, and the
    // colour of system message 4 further down, are in the text to make that visible.
    options.GetChatColorHex(2, text);
    EXPECT_EQ(text, u"kept") << "no colour for chat type 2";
    options.GetChatColorHex(15, text);
    EXPECT_EQ(text, u"49CBF1");
    options.GetChatColorHex(8, text);
    EXPECT_EQ(text, u"54FF00");
    options.GetSystemMessageColorHex(4, text);
    EXPECT_EQ(text, u"B2A1C7");
    options.GetSystemMessageColorHex(5, text);
    EXPECT_EQ(text, u"B2A1C7") << "unchanged";
    std::vector<std::u16string> texts;
    // The calls append to the list instead of replacing it: 4 + 4 + 0 = 8 entries, the empty
    // choice counted.
    options.GetChoiceTexts(4, texts);
    options.GetExtraChoiceTexts(1, texts);
    options.GetChoiceTexts(11, texts);
    EXPECT_EQ(texts.size(), 8u) << "four, then four with an empty one, then none";
    chat = kept;
}
} // namespace

namespace
{
// What the option model told the minimap and the quick menu, in order.
class RecordingWidgets : public IOptionWidgetView
{
public:
    void LockMinimapCompass(bool locked) override { calls.push_back(locked ? "locked" : "turning"); }
    void RefreshQuickMenuKeys() override { calls.push_back("quick menu"); }
    std::vector<std::string> calls;
};

// The minimap rotation is the last digit, at index 27. In the first three cases the stored value
// would give the other answer, so the result has to come from the copy. In the fourth, version 4
// is not applied: its 0 is ignored and the stored 1 gives "turning", yet the minimap is still
// told.
TEST_F(OptionServerTextTest, EveryServerCopyTellsTheMinimapWhetherItsCompassIsLocked)
{
    RecordingWidgets widgets;
    options.SetOptionWidgetView(&widgets);
    const std::string items(26, '0');
    const struct
    {
        const char* name;
        std::string text;
        int32_t storedRotation;
        const char* told;
    } cases[] = {
        {"north up", "5" + items + "0", 1, "locked"},
        {"turning with the camera", "5" + items + "1", 0, "turning"},
        {"another value keeps north up", "5" + items + "2", 1, "locked"},
        {"an older copy keeps the stored rotation", "4" + items + "0", 1, "turning"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        options.GetGameOption().m_iMiniMapRotation = c.storedRotation;
        widgets.calls.clear();
        options.ApplyServerOptionString(c.text.c_str());
        // Comparing the full list also shows that the minimap is told once and that the quick menu
        // is not refreshed.
        EXPECT_EQ(widgets.calls, (std::vector<std::string>{c.told}));
    }
    widgets.calls.clear();
    options.ApplyServerOptionString(nullptr);
    EXPECT_TRUE(widgets.calls.empty()) << "no copy, nothing to tell";
    // The recorder is a local of this test while the manager lives on, so its pointer must be
    // withdrawn before the test returns.
    options.SetOptionWidgetView(nullptr);
}
} // namespace

namespace
{
// The server's copy as the login scene hands it over: a copy older than this client's, or none at all (an account
// whose copy was never stored), is answered with this client's own block (main 2, sub 50) and sets nothing.
class OptionServerCopyAnswerTest : public OptionServerTextTest
{
protected:
    void SetUp() override
    {
        // The base saves the options before the connection is tried: a failed connection skips the
        // test body but not TearDown, which then still has copies to restore. TearDown undoes the
        // two steps in reverse order.
        OptionServerTextTest::SetUp();
        ASSERT_TRUE(Testing::ConnectToPeer(socket, peer));
    }
    void TearDown() override
    {
        Testing::GiveBackSocket(socket);
        OptionServerTextTest::TearDown();
    }
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    Testing::ProtocolPeer peer;
};

TEST_F(OptionServerCopyAnswerTest, AnOlderOrEmptyCopyIsAnsweredWithTheClientsOwnValues)
{
    const std::string items = std::string(16, '0') + "7" + std::string(10, '0');
    // A missing version digit is not treated as an old version: the x case is neither answered nor
    // applied.
    const struct
    {
        const char* name;
        std::string text;
        bool answered;
    } cases[] = {
        {"an older copy", "4" + items, true},
        {"an empty copy", "", true},
        {"this client's copy", "5" + items, false},
        {"no version digit", "x" + items, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        options.SetCameraSensitivity(2);
        options.ApplyServerOptionString(c.text.c_str());
        const std::vector<Testing::PeerMessage> sent = Testing::SentBeforeMarker(socket, peer);
        // This check is fatal because sent[0] is read below.
        ASSERT_EQ(sent.size(), c.answered ? 1u : 0u);
        if (c.answered)
        {
            EXPECT_EQ(sent[0].Main(), 2);
            EXPECT_EQ(sent[0].Sub(), 50);
            const std::vector<uint8_t> block = sent[0].Fields();
            ASSERT_EQ(block.size(), COptionManager::kServerOptionTextSize);
            EXPECT_EQ(block[0], '5');
            EXPECT_EQ(block[17], '2') << "the client's own camera sensitivity";
        }
        // For the empty copy text[0] is the string's terminating zero, which may be read and is
        // not '5', so 2 is expected there.
        EXPECT_EQ(options.GetCameraSensitivity(), c.text[0] == '5' ? 7 : 2);
    }
}
} // namespace
