// The character sheet asked for from the friend list, the party board and the applications to the own posting:
// each primes the sheet with the name and class its list knows and sends its request, and the reply, which
// carries no name or class, fills the sheet with the primed ones. A character the list no longer holds primes
// nothing, so the sheet opens without new content.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"
#include "GameClient/UI/Community/CommunityDialog_cl.h"
#include "GameClient/UI/Party/PartySearchDialog_cl.h"
#include "GameClient/UI/Party/PartySupporterDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
class AnotherInfoRequestsTest : public Testing::DialogFixture<AnotherInfoDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        movies.RegisterMovieScript("partysearch.gfx", Testing::SampleMovie("partysearch"));
        movies.RegisterMovieScript("partyfind.gfx", Testing::SampleMovie("partyfind"));
        ASSERT_TRUE(ConnectPeer());
        matching.Reset();
        STPartyAwaiterInfo awaiter{.charId = 32, .name = u"Bee"};
        awaiter.value2 = 3; // class
        awaiter.value3 = 1; // class grade
        matching.AddAwaiter(awaiter, false);
        STPartyApplyInfo application;
        application.member.charId = 33;
        application.member.name = u"Cal";
        application.member.classId = 4;
        application.member.value1 = 1; // class grade
        matching.ReceiveApplyNotice(application);
    }
    void TearDown() override
    {
        matching.Reset();
        DialogFixture::TearDown();
    }
    // The movie of an on-demand dialog, opened the way the panel opens it.
    VScaleformMovieInstance* OpenMovieOf(int32_t type)
    {
        panel->Toggle(type, nullptr);
        PumpAndUpdate();
        PumpAndUpdate();
        const QuillmarshUIBase_cl* dialog = panel->GetDialog(type);
        VScaleformMovieInstance* movie = dialog ? dialog->GetMovieValue(dialog->GetRootClipName()).GetMovie() : nullptr;
        EXPECT_NE(movie, nullptr) << type;
        return movie;
    }
    // What the reply's handler does with the profile and the two title ids.
    std::vector<std::string> SheetAfterReply()
    {
        AnotherInfoDialog_cl* sheet = Dialog();
        if (!sheet->IsOpen()) panel->Toggle(AnotherInfoDialog_cl::kDialogType, nullptr);
        PumpAndUpdate();
        PumpAndUpdate();
        if (VScaleformMovieInstance* movie = sheet->GetMovieValue(sheet->GetRootClipName()).GetMovie())
            movie->ClearCallLog();
        STOtherCharInfo profile;
        profile.level = 30;
        sheet->SetLevelAndTitles(profile.level, 0, 0);
        sheet->SetCharacterInfo(profile);
        VScaleformMovieInstance* movie = sheet->GetMovieValue(sheet->GetRootClipName()).GetMovie();
        std::vector<std::string> last{"(not filled)"};
        if (!movie) return last;
        for (const auto& call : movie->InvocationsOn(AnotherInfoDialog_cl::kRootClip))
            if (call.function == "SetMyCharacter") last = ArgumentTexts(call.args);
        return last;
    }

    const Testing::CharacterTables tables{Testing::CharacterTableRows{}};
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
};

TEST_F(AnotherInfoRequestsTest, EachListPrimesTheSheetAndSendsItsRequestAndTheReplyFillsItWithThePrimedName)
{
    struct Case
    {
        const char* name;
        std::function<void()> ask;
        uint8_t main;
        uint8_t sub;
        int32_t characterId;
        int32_t kind; // -1: the request has no second value
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases{
        {"the friend list's information entry",
         [this]
         {
             CommunityFriendInfo user;
             user.characterId = 31;
             user.name = u"Ash";
             user.classId = 2;
             user.appearance = 1;
             panel->Find<CommunityDialog_cl>()->CarryOutMenuChoice(0, user);
         },
         25, 50, 31, -1, {"Ash", "8", "30", "", ""}},
        {"the party board's waiting player",
         [this]
         {
             VScaleformMovieInstance* board = OpenMovieOf(PartySearchDialog_cl::kDialogType);
             Testing::SentBeforeMarker(socket, Peer()); // the opening asks for the tab's list
             ASSERT_TRUE(board && board->CallExternal("onReportClick", {32}));
         },
         18, 68, 32, 2, {"Bee", "9", "30", "", ""}},
        {"an application to the own posting",
         [this]
         {
             VScaleformMovieInstance* applications = OpenMovieOf(PartySupporterDialog_cl::kDialogType);
             ASSERT_TRUE(applications && applications->CallExternal("onSupportReportClick", {33}));
         },
         18, 68, 33, 1, {"Cal", "10", "30", "", ""}},
        {"a waiting player the board no longer lists",
         [this] { panel->Find<PartySearchDialog_cl>()->OnReportClick(40); }, 18, 68, 40, 2, {"(not filled)"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.ask();
        const auto sent = Testing::SentBeforeMarker(socket, Peer());
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Main(), c.main);
        EXPECT_EQ(sent[0].Sub(), c.sub);
        Testing::PeerReader fields = sent[0].Reader();
        EXPECT_EQ(static_cast<int32_t>(fields.U32()), c.characterId);
        if (c.kind >= 0)
        {
            EXPECT_EQ(fields.U8(), c.kind);
        }
        EXPECT_EQ(SheetAfterReply(), c.shown);
    }
    EXPECT_EQ(panel->Find<PartySearchDialog_cl>()->GetSelectedAwaiter(), 40) << "the last one asked for";
}
} // namespace
