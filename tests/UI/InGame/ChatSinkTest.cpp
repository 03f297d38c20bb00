// The chat window as the program's message sink, its slang filter, its sending block and its tab-filter file:
// lines wait for the movie and reach it in batches, other players' markup reaches it as plain text, forbidden
// words are masked once each, too many or repeated lines block sending, and the tab rows are kept per account.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "Platform/OS/Testing.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// The chat window over its shipped movie ("chatting"), which the game container loads with itself.
class ChatSinkTest : public Testing::DialogFixture<ChattingDialog_cl>
{
protected:
    // Tables, texts and movie are in place before a test begins. BuildSlangList comes last because
    // it needs the filter rows that LoadAll has read.
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Empty tables go first so that LoadAll has the others to read, and the filter table then
        // replaces its empty one.
        Testing::WriteEmptyTables(tables);
        tb_ChattingFilter bad{};
        bad.id = 1;
        bad.word = u"bad";
        tb_ChattingFilter evil{};
        evil.id = 2;
        // Capitalised on purpose: the filter test expects it to match "evil" in small letters.
        evil.word = u"Evil";
        Testing::WriteTable<tb_ChattingFilter>(tables, "tb_ChattingFilter", {bad, evil});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(tables)));
        // The braces are places for arguments. Text 600 uses the first argument twice, which shows
        // that every place is filled and not just the first.
        uiStrings[35114] = u"Too many lines: wait {0} s";
        uiStrings[35115] = u"Same line again: wait {0} s";
        uiStrings[600] = u"Hello {0} and {1} and {0}";
        uiStrings[676] = u"Got {0}";
        uiStrings[35108] = u"{0} hit {1}";
        uiText.Load();
        chat = Dialog();
        ASSERT_NE(chat, nullptr);
        ASSERT_FALSE(chat->GetMovieValue(ChattingDialog_cl::kRootClip).IsUndefined()) << "the movie has arrived";
        chat->BuildSlangList();
    }
    // The movie's root clip goes, as before the movie has loaded, and comes back.
    void TakeTheMovieAway()
    {
        // The clip is kept before the entry is overwritten with an undefined value; otherwise
        // GiveTheMovieBack would have nothing to restore. The two are used as a pair, in this
        // order.
        clip = chat->GetMovieValue(ChattingDialog_cl::kRootClip);
        chat->StoreDictionaryValue(ChattingDialog_cl::kRootClip, VScaleformValue());
    }
    void GiveTheMovieBack() const { chat->StoreDictionaryValue(ChattingDialog_cl::kRootClip, clip); }
    std::vector<std::vector<std::string>> ChatCalls(const std::string& function) const
    {
        return Calls(ChattingDialog_cl::kRootClip, function);
    }
    std::vector<std::string> ShownTexts() const
    {
        // Collects the first argument of every addChattingMessage in the log. The tests here do
        // not clear the log, so the list grows through a test and its sizes are totals.
        std::vector<std::string> texts;
        for (const auto& call : ChatCalls("addChattingMessage"))
            texts.push_back(call[0]);
        return texts;
    }
    // Posts a plain line on channel 1, without item links and without a colour text.
    void Post(const std::u16string& text) const { chat->AddMessage(text, 0, nullptr, 1, 0, nullptr); }
    // A file that cannot be opened reads as an empty string.
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    Testing::TempDir tables;
    Testing::TempDir userRoot;
    ChattingDialog_cl* chat = nullptr;
    VScaleformValue clip;
};

// Once the movie has handed over its root clip: the captions, the option box and whisper texts, the channel menu
// with its channels, the channel prefixes, the language button and the input's limit, in this order.
TEST_F(ChatSinkTest, TheMoviesSetUpRunsInItsOrderOnceTheRootClipIsThere)
{
    std::vector<std::string> setUp;
    // Searching backwards from position 0 matches only at the start, so this keeps the functions
    // whose names begin with "Set" and skips the calls for lines and refreshes.
    for (const auto& call : Container()->InvocationsOn(ChattingDialog_cl::kRootClip))
        if (call.function.rfind("Set", 0) == 0) setUp.push_back(call.function);
    EXPECT_EQ(setUp, (std::vector<std::string>{"SetChattingMenuText", "SetCheckBoxText", "SetOptionBoxText",
                                               "SetWhisperString", "SetDropdownMenu", "SetChatTypeString"}))
        << "no language button without its text";
    EXPECT_EQ(ChatCalls("SetDropdownMenu").size(), 1u);
    EXPECT_EQ(chat->GetDropdownMode(), ChattingDialog_cl::kPartyWording);
    VScaleformValue limit;
    // The limit is not sent by a call but written straight into the input field, so it is read
    // back from the clip by its path.
    ASSERT_TRUE(chat->GetMovieValue(ChattingDialog_cl::kRootClip).GetMember("ChattingInput.inputTxt.maxChars", limit));
    EXPECT_EQ(limit.GetInt(), ChattingDialog_cl::kInputMaxChars);
}

TEST_F(ChatSinkTest, LinesPostedWithoutTheMovieWaitNewestFirstAndAppearInOrder)
{
    TakeTheMovieAway();
    for (int i = 0; i < 150; ++i)
        Post(u"line " + DecimalText(i));
    // A flush without the clip sends nothing and leaves the lines waiting.
    chat->FlushMessages();
    EXPECT_EQ(chat->GetPendingLineCount(), 101u) << "only the newest 101 wait";
    EXPECT_TRUE(ShownTexts().empty());

    GiveTheMovieBack();
    // One flush sends at most 100 lines: the first takes 49 to 148, the second the remaining 149.
    chat->FlushMessages();
    chat->FlushMessages();
    const std::vector<std::string> shown = ShownTexts();
    ASSERT_EQ(shown.size(), 101u);
    EXPECT_EQ(shown.front(), "line 49");
    EXPECT_EQ(shown[99], "line 148");
    EXPECT_EQ(shown.back(), "line 149");
}

// A long session posts lines without end (a damage log alone, many a second): the window keeps only the latest.
TEST_F(ChatSinkTest, TheLinesKeptAfterTheirFlushStayBoundedOverALongSession)
{
    // Each line is flushed at once, so this is about the lines kept after they were shown, not
    // about those waiting.
    for (size_t i = 0; i < 5 * ChattingDialog_cl::kMostLinesKept; ++i)
    {
        Post(u"hit " + DecimalText(static_cast<int32_t>(i)));
        chat->FlushMessages();
    }
    const auto& lines = chat->GetLines();
    EXPECT_LE(lines.size(), ChattingDialog_cl::kMostLinesKept);
    // The lower bound allows old lines to be cut in blocks, but at least half of the limit must
    // remain at the end.
    EXPECT_GE(lines.size(), ChattingDialog_cl::kMostLinesKept / 2);
    EXPECT_EQ(lines.back().text, u"hit " + DecimalText(static_cast<int32_t>(5 * ChattingDialog_cl::kMostLinesKept - 1)));
    EXPECT_EQ(chat->GetPendingLineCount(), 0u);
}

TEST_F(ChatSinkTest, ABurstReachesTheMovieInBatchesOfAHundredWithOneRefreshEach)
{
    // Lets the pause between batches run out beforehand, so that the short update after the burst
    // sends at once.
    chat->Update(0.1f);
    for (int i = 0; i < 250; ++i)
        Post(u"hit " + DecimalText(i));
    // Of the 250 lines the newest 101 remain, 149 to 249. The first batch takes 149 to 248 and
    // leaves one for the next.
    chat->Update(0.01f);
    EXPECT_EQ(ShownTexts().size(), 100u);
    EXPECT_EQ(ChatCalls("RefreshChattingMessage").size(), 1u);
    EXPECT_EQ(ShownTexts().front(), "hit 149");
    // 0.04 s is short of the 0.05 s pause; the 0.02 s after it bring the sum to 0.06 s and release
    // the last line.
    chat->Update(0.04f);
    EXPECT_EQ(ShownTexts().size(), 100u) << "the next batch waits 0.05 s";
    chat->Update(0.02f);
    ASSERT_EQ(ShownTexts().size(), 101u);
    EXPECT_EQ(ShownTexts().back(), "hit 249");
    EXPECT_EQ(ChatCalls("RefreshChattingMessage").size(), 2u);
}

TEST_F(ChatSinkTest, AnotherPlayersMarkupReachesTheMovieAsPlainText)
{
    // Angle brackets and the ampersand are escaped, while the single quotes pass unchanged.
    Post(u"Wren : <font color='#FF0000'>big & red</font>");
    chat->FlushMessages();
    ASSERT_EQ(ShownTexts().size(), 1u);
    EXPECT_EQ(ShownTexts()[0], "Wren : &lt;font color='#FF0000'&gt;big &amp; red&lt;/font&gt;");
}

TEST_F(ChatSinkTest, SystemLinesAreChannelSevenCategoryFourWithTheirArguments)
{
    const std::u16string values[] = {u"A", u"B"};
    chat->AddSystemMessageArgs(600, 2, values);
    // The count decides, not the array behind it: with one argument the second place stays in the
    // text as written.
    chat->AddSystemMessageArgs(600, 1, values);
    chat->AddSystemMessageArgs(601, 0, nullptr);
    const auto& lines = chat->GetLines();
    ASSERT_EQ(lines.size(), 2u) << "no line for a text id without text";
    EXPECT_EQ(lines[0].text, u"Hello A and B and A");
    EXPECT_EQ(lines[1].text, u"Hello A and {1} and A");
    EXPECT_EQ(lines[0].channelType, 7);
    EXPECT_EQ(lines[0].category, 4);
}

TEST_F(ChatSinkTest, TheSlangFilterMasksTheFirstOccurrenceOfEachWordAnywhereInTheText)
{
    // Puts the word behind 600 other characters to show that the length of the text does not limit
    // the search.
    const std::u16string longText = std::u16string(600, u'x') + u"evil";
    struct Case
    {
        std::u16string text;
        std::u16string masked;
        bool found;
    };
    // Each masked letter becomes one star, so the text keeps its length. In "bad Bad" the second
    // word stays because a word is masked once, not because of its capital: "evil" is caught by
    // the entry "Evil". "baddest" shows that a match need not be a whole word.
    for (const Case& c : {Case{u"bad Bad", u"*** Bad", true}, Case{u"baddest", u"***dest", true},
                          Case{u"fine words", u"fine words", false}, Case{u"", u"", false},
                          Case{longText, std::u16string(600, u'x') + u"****", true}})
    {
        std::u16string text = c.text;
        EXPECT_EQ(chat->FilterSlang(text), c.found) << c.text.size();
        EXPECT_EQ(text, c.masked);
    }
}

TEST_F(ChatSinkTest, FiveLinesInThreeSecondsOrOneLineThriceInThirtyBlockSending)
{
    // The tick count is held by the test and times the sent lines, while the block itself runs
    // down with the seconds given to Update.
    OS::Testing::SetTickCount(100000);
    // The five lines go out at 0, 0.5, 1, 1.5 and 2 s. The reason is still 0 before the fifth, so
    // it is the fifth line that starts the block.
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(chat->GetMuteReason(), 0) << i;
        chat->RecordSentMessage(u"line " + DecimalText(i));
        OS::Testing::AdvanceTickCount(500);
    }
    EXPECT_EQ(chat->GetMuteReason(), 1);
    chat->ShowMuteNotice();
    EXPECT_EQ(chat->GetLines().back().text, u"Too many lines: wait 10 s");
    // 10 - 9.2 leaves 0.8 s, which the notice rounds up, so it does not read 0 while the block
    // lasts.
    chat->Update(9.2f);
    chat->ShowMuteNotice();
    EXPECT_EQ(chat->GetLines().back().text, u"Too many lines: wait 1 s") << "800 ms left reads 1 second";
    chat->Update(1.0f);
    EXPECT_EQ(chat->GetMuteReason(), 0) << "the block ran out";

    // Moves the earlier lines out of both time spans, so that they do not count towards the next
    // case.
    OS::Testing::AdvanceTickCount(60000);
    // The same text at 0, 10 and 20 s lies within 30 seconds and gives the second reason, with a
    // block of 60 s.
    for (int i = 0; i < 3; ++i)
    {
        chat->RecordSentMessage(u"again");
        OS::Testing::AdvanceTickCount(10000);
    }
    EXPECT_EQ(chat->GetMuteReason(), 2);
    chat->ShowMuteNotice();
    EXPECT_EQ(chat->GetLines().back().text, u"Same line again: wait 60 s");
    // Runs out the 60 s block, so that a reason found later could only come from the lines that
    // follow.
    chat->Update(61.0f);

    OS::Testing::AdvanceTickCount(60000);
    // Here the lines go out at 0, 15.5 and 31 s, so the first and third are too far apart to count
    // together.
    for (int i = 0; i < 3; ++i)
    {
        chat->RecordSentMessage(u"slowly");
        OS::Testing::AdvanceTickCount(15500);
    }
    EXPECT_EQ(chat->GetMuteReason(), 0) << "three times over 31 s";
}

TEST_F(ChatSinkTest, TheTabFilterFileKeepsEachAccountsRows)
{
    const std::string file = userRoot.File("UserData/chattingTabFilter.xml");
    // The folder and account are set first, since loading uses them to find the file and the
    // account's rows. No file exists yet, and the load writes one with the defaults.
    chat->SetTabFilterAccount(userRoot.Path(), 7);
    chat->LoadTabFilter();
    const std::string first = ReadFile(file);
    EXPECT_EQ(first.rfind("<ChattingSetting_1.3>", 0), 0u) << first;
    EXPECT_NE(first.find("<chattingTabFilter0 Type0=\"1\" Type1=\"1\" Type2=\"1\" Type3=\"1\" Type4=\"1\" Type5=\"0\" "
                         "Type6=\"0\" Type7=\"0\" Type8=\"0\" Type9=\"1\" Type10=\"1\" Type11=\"1\" />"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("<chattingTabFilter3 Type0=\"0\" Type1=\"0\" Type2=\"0\" Type3=\"1\""), std::string::npos);

    // Account 7 has one stored tab with two attributes, one of them neither 0 nor 1. Account 8 is
    // there to show that saving for one account keeps the rows of another.
    userRoot.Write("UserData/chattingTabFilter.xml",
                   "<ChattingSetting_1.3><User_7><chattingTabFilter0 Type5=\"0\" Type6=\"2\" /></User_7>"
                   "<User_8><chattingTabFilter1 Type1=\"0\" /></User_8></ChattingSetting_1.3>");
    chat->LoadTabFilter();
    // The expected row has each category shown except 5, the one stored as "0".
    ChattingDialog_cl::FilterRow all{};
    all.fill(true);
    all[5] = false;
    EXPECT_EQ(chat->GetTabFilter(0), all) << "a missing attribute shows its category; '2' counts as shown";
    // With four tabs the first load sends 4 rows, and the second sends 4 defaults and 4 stored
    // rows: 4 + 8 = 12.
    EXPECT_EQ(ChatCalls("SetChattingOption").size(), 12u)
        << "each load sends the defaults, the second one then the stored rows";

    // The file still holds the "2" written above, and a save would turn it into "1". Finding no
    // "1" at Type6 therefore shows that nothing was written.
    Container()->CallExternal("onChattingTabButtonClick", {VScaleformValue(5)});
    Container()->CallExternal("onCheckBoxWinCheckBtnChange", {VScaleformValue(3), VScaleformValue(false)});
    EXPECT_EQ(ReadFile(file).find("Type6=\"1\""), std::string::npos) << "an edit of the fifth tab writes nothing";

    // The buttons count tabs from 1 and the file counts from 0, so button 1 edits
    // chattingTabFilter0.
    Container()->CallExternal("onTabButtonRightClick", {VScaleformValue(1)});
    // The categories run from 0 to 11, so 12 lies just past the end and leaves the row as it is.
    // The next call switches off category 3, which shows up as Type3 in the saved row.
    Container()->CallExternal("onCheckBoxWinCheckBtnChange", {VScaleformValue(12), VScaleformValue(false)});
    Container()->CallExternal("onCheckBoxWinCheckBtnChange", {VScaleformValue(3), VScaleformValue(false)});
    const std::string saved = ReadFile(file);
    EXPECT_NE(saved.find("<chattingTabFilter0 Type0=\"1\" Type1=\"1\" Type2=\"1\" Type3=\"0\" Type4=\"1\" "
                         "Type5=\"0\" Type6=\"1\""),
              std::string::npos)
        << "'2' is written back as '1'\n"
        << saved;
    EXPECT_NE(saved.find("<User_8>"), std::string::npos) << "the other account stays";
    EXPECT_NE(saved.find("<chattingTabFilter1 Type1=\"0\""), std::string::npos) << saved;
    EXPECT_EQ(ChatCalls("SetChattingOption").back()[0], "0");
}

TEST_F(ChatSinkTest, PartyChatInAForceIsForceChatAndAWhisperStartsTheReplyOver)
{
    // In a force, a line for channel 3 is stored with channel 15.
    CForceMgr::GetInstance().SetForce(5, {});
    chat->AddMessage(u"p", 0, nullptr, 3, 1, nullptr);
    chat->AddMessage(u"l", 0, nullptr, 4, 2, nullptr);
    // The force ends before the lines are checked, and the first still has channel 15, so the
    // channel is fixed when a line is added. It also keeps the shared manager's force out of later
    // steps.
    CForceMgr::GetInstance().Clear();
    chat->AddMessage(u"q", 0, nullptr, 3, 1, nullptr);
    const auto& lines = chat->GetLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].channelType, 15);
    EXPECT_EQ(lines[1].channelType, 4) << "a league line keeps its channel";
    EXPECT_EQ(lines[2].channelType, 3);
    // The colour is passed by pointer, and null stands for a line without its own colour text.
    const std::u16string red = u"FF0000";
    chat->AddMessage(u"n", 0, nullptr, 11, 4, &red);
    EXPECT_EQ(chat->GetLines().back().colorText, u"FF0000") << "a given colour text stays with the line";

    // With a single partner known, the first reply uses it up. The whisper on channel 5 then makes
    // the second reply begin again with the same name.
    chat->AddWhisperPartner(u"Wren");
    ASSERT_TRUE(chat->ReplyToWhisper());
    chat->ToggleChatInput();
    chat->AddMessage(u"w", 0, nullptr, 5, 3, nullptr);
    ASSERT_TRUE(chat->ReplyToWhisper());
    EXPECT_EQ(chat->GetInputTarget(), u"Wren");
}

TEST_F(ChatSinkTest, CombatAndAcquisitionLinesTakeTheirKindsTextAndNeedTheMovie)
{
    const std::u16string wren = u"Wren";
    const std::u16string crab = u"Crab";
    // Unlike lines given to AddMessage, these do not wait for the movie: the one sent now does not
    // appear after the clip has returned either.
    TakeTheMovieAway();
    chat->ReceiveSystemMessage(7, 9, wren);
    EXPECT_TRUE(chat->GetLines().empty()) << "without the movie nothing is posted";
    GiveTheMovieBack();
    chat->ReceiveSystemMessage(7, 9, wren);
    // Kind 3 takes a text with two places, so it needs the second name as well.
    chat->ReceiveSystemMessage(3, 8, wren, &crab);
    // Three refusals, each with one unfit value: a kind without a text, category 0 and an empty
    // name. The two lines expected below come from the two calls before them.
    chat->ReceiveSystemMessage(11, 9, wren);
    chat->ReceiveSystemMessage(7, 0, wren);
    chat->ReceiveSystemMessage(7, 9, u"");
    const auto& lines = chat->GetLines();
    ASSERT_EQ(lines.size(), 2u) << "kind 11, category 0 and no names post nothing";
    EXPECT_EQ(lines[0].text, u"Got Wren") << "kind 7 with text id 0 takes UI text 676";
    EXPECT_EQ(lines[0].channelType, 7);
    EXPECT_EQ(lines[0].category, 9);
    EXPECT_EQ(lines[1].text, u"Wren hit Crab");
}

TEST_F(ChatSinkTest, OnlyLinksWithAKeyReachTheMovieWithoutGaps)
{
    // Three links are handed over, but only the middle one gets an item id. The movie's array must
    // then have one entry at index 0, not a gap where the first link was.
    STChatItemLinkInfo links[3];
    links[1].itemServerId = 42;
    links[1].linkKind = 4;
    links[1].linkFlag1 = 5;
    links[1].linkFlag2 = 1;
    chat->AddMessage(u"see [Gem]", 3, links, 1, 0, nullptr);
    chat->FlushMessages();
    for (const auto& call : Container()->InvocationsOn(ChattingDialog_cl::kRootClip))
    {
        // Checks the first line that was sent and returns, so the failure at the end is reached
        // only if there was none. The links are the call's third argument.
        if (call.function != "addChattingMessage") continue;
        const VScaleformValue& array = call.args[2];
        ASSERT_EQ(array.GetArraySize(), 1u);
        VScaleformValue first;
        ASSERT_TRUE(array.GetElement(0, first));
        VScaleformValue id;
        first.GetMember("id", id);
        // The item id travels as text, not as a number.
        EXPECT_EQ(id.GetString(), "42");
        VScaleformValue rank;
        first.GetMember("rank", rank);
        EXPECT_EQ(rank.GetInt(), 0) << "an item without its row has rank 0";
        return;
    }
    ADD_FAILURE() << "no line reached the movie";
}
} // namespace
