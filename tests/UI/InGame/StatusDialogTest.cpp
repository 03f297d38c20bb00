// The status window over the shipped "status" movie: the sign of a stat against the character's own value, the
// profile apply with its forbidden-word test (the profile chat commands pass the same test), the profile record
// on the wire, the echelon and level bars, and the sub-status page's rate without a zero denominator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/ChatCommandView.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/Character/StatusDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "Platform/OS/TextConvert.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
constexpr uint16_t kEchelonName = 9401;

// The display kind decides how the value is written: kind 0 turns 120 into "120", kind 1 turns
// 12.5 into "12.5%", and kind 4 keeps the stat off the page.
tb_Option_String StatRow(uint16_t id, uint16_t textId, uint8_t displayKind)
{
    tb_Option_String row{};
    row.id = id;
    row.textId = textId;
    row.f5_6[0] = displayKind;
    return row;
}

Testing::CharacterTableRows StatusRows()
{
    Testing::CharacterTableRows rows;
    // Stat 10 an integer, stat 24 a percentage, stat 14 hidden.
    rows.optionStrings = {StatRow(10, 9410, 0), StatRow(14, 9414, 4), StatRow(24, 9424, 1)};
    return rows;
}

// The fixture supplies a forbidden word, one echelon and three stats, then a local player and a
// peer. Tests that need the open window go through OpenWithPlayer; the chat command test uses the
// dialog without opening it.
class StatusDialogTest : public Testing::DialogFixture<StatusDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        tb_ChattingFilter word{};
        word.word = u"darn";
        tables.ReplaceTable<tb_ChattingFilter>("tb_ChattingFilter", {word});
        // This is the only echelon row, with id 1. A player whose echelon is 0 must be shown with
        // it, and its f6 of 500 is the end value of the progress bar.
        tb_Echelon echelon{};
        echelon.id = 1;
        echelon.f2_3[0] = kEchelonName;
        echelon.iconName = u"rank1";
        echelon.f6 = 500;
        tables.ReplaceTable<tb_Echelon>("tb_Echelon", {echelon});
        uiStrings[kEchelonName] = u"Bronze";
        uiStrings[9410] = u"Power";
        uiStrings[9424] = u"Critical";
        // The sub-status test finds the rate row by this label, so no other row may use the same
        // text.
        uiStrings[26205] = u"Rate";
        uiText.Load();
        chat = panel->Find<ChattingDialog_cl>();
        ASSERT_NE(chat, nullptr);
        // The word list is built after the filter table has been replaced; built earlier, it could
        // not contain "darn" and the forbidden texts would pass.
        chat->BuildSlangList();
        ASSERT_TRUE(ConnectPeer());
    }
    void TearDown() override
    {
        // The player lives in objects, so it is destroyed here while the panel still exists,
        // before the base class takes its own parts down.
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // Toggle would close a window that is already open, so this is meant for one call at the start
    // of a test. The player is passed along as the one to show, and one update lets the page fill
    // itself.
    StatusDialog_cl* OpenWithPlayer()
    {
        panel->Toggle(StatusDialog_cl::kDialogType, &player);
        PumpAndUpdate();
        return Dialog();
    }
    // The kind, notice and memo of each profile request sent.
    std::vector<std::string> SentProfiles()
    {
        // Other messages are skipped by their numbers. The fields must be read in the order in
        // which they were written, kind, then notice, then memo, and each request is joined into
        // one text such as "2|Hello all|trade on sunday".
        std::vector<std::string> profiles;
        for (const Testing::PeerMessage& message : Testing::SentBeforeMarker(socket, Peer()))
        {
            if (message.Main() != 3 || message.Sub() != 119) continue;
            Testing::PeerReader reader = message.Reader();
            const int kind = reader.U8();
            const std::string notice = OS::Utf16ToUtf8(reader.WStr());
            const std::string memo = OS::Utf16ToUtf8(reader.WStr());
            profiles.push_back(std::to_string(kind) + "|" + notice + "|" + memo);
        }
        return profiles;
    }

    // The tables must be built before the object manager and the player, and the player reference
    // needs objects above it, since members are initialised in this order.
    const Testing::CharacterTables tables{StatusRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    ChattingDialog_cl* chat = nullptr;
};

// The sign compares the current value with the character's own one. A difference has to be greater
// than 0.01: from 1.0, a value of 1.01 still gives 0, while 1.011 gives 1 and 0.989 gives -1.
TEST_F(StatusDialogTest, AStatDifferenceOfAHundredthOrLessShowsNoSign)
{
    struct Case
    {
        float origin;
        float current;
        int32_t sign;
    };
    for (const Case& c : {Case{1.0f, 1.0f, 0}, Case{1.0f, 1.01f, 0}, Case{1.0f, 0.99f, 0}, Case{1.0f, 1.011f, 1},
                          Case{1.0f, 0.989f, -1}, Case{0.0f, 0.0f, 0}, Case{0.0f, 0.011f, 1}})
    {
        SCOPED_TRACE(std::to_string(c.origin) + " -> " + std::to_string(c.current));
        EXPECT_EQ(StatusDialog_cl::StatSign(c.origin, c.current), c.sign);
    }
    EXPECT_FLOAT_EQ(StatusDialog_cl::NudgeStat(0.0f), 0.0f) << "exactly 0 gets no nudge";
    // The cast cuts off the fraction, so without the nudge a stat stored as 12.999997 would be
    // shown as 12 instead of 13.
    EXPECT_EQ(static_cast<int32_t>(StatusDialog_cl::NudgeStat(12.999997f)), 13);
}

TEST_F(StatusDialogTest, TheMainPageListsTheShownStatsWithTheirSignsAndShowsEchelonZeroAsOne)
{
    // Stat 10 is 20 above its base and gets sign 1; stat 24 equals its base and gets 0.
    player.Stats().Set(10, 120.0f);
    player.Stats().SetBase(10, 100.0f);
    player.Stats().Set(24, 12.5f);
    player.Stats().SetBase(24, 12.5f);
    ASSERT_NE(OpenWithPlayer(), nullptr);
    const auto stats = Calls("onLoadStatus", "AddStatus");
    ASSERT_EQ(stats.size(), 2u) << "stat 14 is hidden, the others have no row";
    EXPECT_EQ(stats[0], (std::vector<std::string>{"0", "10", "Power", "120", "1"}));
    EXPECT_EQ(stats[1], (std::vector<std::string>{"2", "24", "Critical", "12.5%", "0"}));
    EXPECT_EQ(LastCall("SetLankText"), (std::vector<std::string>{"Bronze", "rank1.png"}));
    EXPECT_EQ(LastCall("SetLankProgressBar"), (std::vector<std::string>{"0", "500"}));
    EXPECT_EQ(LastCall("SetLevelProgressBar"), (std::vector<std::string>{"0"})) << "no level row";
}

TEST_F(StatusDialogTest, AForbiddenNoticeKeepsTheOldOneWhileTheCleanMemoIsSavedAndBothAreSent)
{
    StatusDialog_cl* status = OpenWithPlayer();
    ASSERT_NE(status, nullptr);
    status->SelectedProfileDropdownMenu(2);
    status->SetProfileNoticeText(u"Hello all");
    // The count is taken first so that boxes opened earlier do not matter; only the one caused by
    // the forbidden notice is expected on top.
    const size_t boxesBefore = CountCalls("OpenMessageBox");
    // The two texts are tested separately: the notice fails and falls back to "Hello all", also in
    // the movie's field, while the memo is accepted. A single request then carries the old notice
    // together with the new memo.
    ASSERT_TRUE(DialogMovie()->CallExternal("onApplyBtnClick", {"you darn fool", "trade on sunday"}));
    EXPECT_EQ(status->GetProfileNotice(), u"Hello all");
    EXPECT_EQ(status->GetProfileMemo(), u"trade on sunday");
    EXPECT_EQ(LastCall("SetProfileNoticeText"), (std::vector<std::string>{"Hello all"}));
    EXPECT_EQ(CountCalls("OpenMessageBox"), boxesBefore + 1) << "the forbidden-word box";
    EXPECT_EQ(SentProfiles(), (std::vector<std::string>{"2|Hello all|trade on sunday"}));
}

TEST_F(StatusDialogTest, TheNoticeChatCommandPassesTheSameForbiddenWordTest)
{
    StatusDialog_cl* status = Dialog();
    ASSERT_NE(status, nullptr);
    status->SetProfileNoticeText(u"Hello all");
    ChatCommandView view;
    // The command reports true even though the text is refused, so its result only says that it
    // was handled. The request is still sent, with the unchanged notice.
    EXPECT_TRUE(view.SetProfileNoticeText(u"darn it"));
    EXPECT_EQ(status->GetProfileNotice(), u"Hello all");
    EXPECT_TRUE(view.SetProfileMemoText(u"clean memo"));
    EXPECT_EQ(status->GetProfileMemo(), u"clean memo");
    const auto sent = SentProfiles();
    ASSERT_EQ(sent.size(), 2u);
    // The kind starts as -1 and is sent in one unsigned byte, which makes it 255.
    EXPECT_EQ(sent[0], "255|Hello all|") << "a kind never chosen goes out as 255";
    EXPECT_EQ(sent[1], "255|Hello all|clean memo");
}

TEST_F(StatusDialogTest, ApplyCutsTheNoticeToFiftyOneAndTheMemoToThirtyOneCharacters)
{
    StatusDialog_cl* status = OpenWithPlayer();
    ASSERT_NE(status, nullptr);
    // Both texts are nine characters over their limits, 60 against 51 and 40 against 31, and
    // contain no forbidden word, so only the cut can change them.
    const std::string notice(60, 'n');
    const std::string memo(40, 'm');
    ASSERT_TRUE(DialogMovie()->CallExternal("onApplyBtnClick", {notice.c_str(), memo.c_str()}));
    EXPECT_EQ(status->GetProfileNotice().size(), 51u);
    EXPECT_EQ(status->GetProfileMemo().size(), 31u);
}

TEST_F(StatusDialogTest, OpeningWithoutAPlayerForgetsTheShownOneAndAfterACharacterChangeTheKindIsZero)
{
    StatusDialog_cl* status = OpenWithPlayer();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetShownPlayerId(), player.GetID());
    // The first toggle closes the window and the second opens it again without a player. The
    // stored id then becomes 0, and GetShownPlayer falls back to the local player.
    panel->Toggle(StatusDialog_cl::kDialogType, nullptr);
    panel->Toggle(StatusDialog_cl::kDialogType, nullptr);
    EXPECT_EQ(status->GetShownPlayerId(), 0u);
    EXPECT_EQ(status->GetShownPlayer(), &player) << "the next refresh takes the local player";
    EXPECT_EQ(status->GetProfileKind(), -1);
    // Two different starting values are kept apart here: a kind that was never chosen is -1, but
    // after ClearAll it is 0.
    status->ClearAll();
    EXPECT_EQ(status->GetProfileKind(), 0);
}

TEST_F(StatusDialogTest, TheSubStatusRateOfStat24HasNoZeroDenominator)
{
    struct Case
    {
        uint8_t level;
        float value;
        std::string text;
    };
    StatusDialog_cl* status = OpenWithPlayer();
    ASSERT_NE(status, nullptr);
    // The first and third cases fit a rate of value / (level * 100): 500 / 1000 and 50 / 100 both
    // give 50.00%. Level 0 would make the denominator zero, and the expected text is then "0.00%"
    // rather than an invalid number.
    for (const Case& c : {Case{10, 500.0f, "50.00%"}, Case{0, 0.0f, "0.00%"}, Case{1, 50.0f, "50.00%"}})
    {
        SCOPED_TRACE(c.text);
        player.SetLevel(c.level);
        player.Stats().Set(24, c.value);
        // The recorded calls pile up over the cases, so only the rows from this index on belong to
        // the current one. Without it, a rate from an earlier case could be taken for the new one.
        const size_t before = Calls("onLoadStatus", "SetSubStatus").size();
        status->SetSubStatus();
        const auto rows = Calls("onLoadStatus", "SetSubStatus");
        ASSERT_GT(rows.size(), before);
        std::vector<std::string> rate;
        // If no row has the label, the list stays empty and the comparison below fails.
        for (size_t i = before; i < rows.size(); ++i)
            if (rows[i].size() > 1 && rows[i][1] == "Rate") rate = rows[i];
        EXPECT_EQ(rate, (std::vector<std::string>{"false", "Rate", c.text, "false"}));
        // The end of the page is marked by a row with empty texts whose fourth value is true; the
        // rate row has false there.
        EXPECT_EQ(rows.back(), (std::vector<std::string>{"false", "", "", "true"})) << "the last row";
    }
}
} // namespace
