// The applicant window over the shipped "partyfind" movie: its nine texts at the first opening after each load,
// the rows drawn again from the matching manager when the movie arrives (name, level, class name, the place of a
// district or maze, the minutes with their word, the id), a changed row, and the leader's accept, reject and the
// callbacks given the wrong number of values.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/System/PartyMatchingHost.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Party/PartySupporterDialog_cl.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace PartySupporterDialogTests
{
using Args = std::vector<std::vector<std::string>>;
constexpr const char* kClip = PartySupporterDialog_cl::kRootClip;
// The two place ids live in separate tables, yet an application carries either of them in the same
// place value. A number that neither table holds, such as the 999 used below, must resolve to no
// place at all.
constexpr int16_t kDistrict = 7;
constexpr uint16_t kMaze = 20300;

// Builds one application as the server's list would hold it. The place goes into values[0] whether
// it is a district or a maze id, and the waiting time is given in seconds, because turning it into
// minutes is the window's work.
STPartyApplyInfo Application(uint32_t id, const char16_t* name, uint8_t level, uint8_t classId, int32_t place,
                             int32_t seconds)
{
    STPartyApplyInfo application;
    application.member.charId = id;
    application.member.name = name;
    application.member.level = level;
    application.member.classId = classId;
    application.member.values[0] = place;
    application.applyValue = seconds;
    return application;
}

class PartySupporterDialogTest : public Testing::DialogFixture<PartySupporterDialog_cl>
{
protected:
    // The empty tables are written first and three of them then get one row each, so the order of
    // these writes matters. LoadAll has to run after the last write, since a row written later
    // would not be in the loaded tables.
    void RegisterMoreMovies() override
    {
        Testing::WriteEmptyTables(root);
        tb_district district{};
        district.id = kDistrict;
        district.nameTextId = 4001;
        Testing::WriteTable<tb_district>(root, "tb_district", {district});
        tb_Maze_Info maze{};
        maze.id = kMaze;
        maze.nameTextId = 4002;
        Testing::WriteTable<tb_Maze_Info>(root, "tb_Maze_Info", {maze});
        tb_Character_Info mage{};
        // A class finds its row at its class id times the row step, so this row serves
        // applications with class id 3. Class id 9, also used below, has no row.
        mage.id = 3 * tb_Character_Info::kClassRowStep;
        mage.nameTextId = 4003;
        Testing::WriteTable<tb_Character_Info>(root, "tb_Character_Info", {mage});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        const uint16_t windowTexts[] = {31075, 31094, 31095, 31096, 31097, 31098, 8, 31088, 31085};
        // Each window text becomes "t" and the last digit of its id, so 31094 gives "t4" and 31075
        // gives "t5". Ids that share a last digit share a text: 31098, 8 and 31088 are all "t8".
        for (const uint16_t id : windowTexts) uiStrings[id] = u"t" + std::u16string(1, char16_t(u'0' + id % 10));
        uiStrings[4001] = u"Reedford";
        uiStrings[4002] = u"Sunken Hall";
        uiStrings[4003] = u"Mage";
        // The name other windows give a class without a row; the party windows show such a class without one.
        uiStrings[99] = u"Adventurer";
        uiStrings[770] = u"min";
        uiText.Load();
    }
    // The matching manager outlives each test, so it is given its view and emptied here before a
    // test adds applications. The peer connection is needed by the tests that read what the window
    // sends.
    void SetUp() override
    {
        DialogFixture::SetUp();
        matching.SetView(&PartyMatchingHost::GetInstance());
        matching.Reset();
        ASSERT_TRUE(ConnectPeer());
    }
    // Applications are cleared while the view is still attached, and the view is detached before
    // the base fixture takes the dialogs down. Otherwise the next test would start with this one's
    // applicants.
    void TearDown() override
    {
        matching.Reset();
        matching.SetView(nullptr);
        DialogFixture::TearDown();
    }
    // Copies the applications into the fixed-size list that the manager receives and leaves the
    // remaining entries at their defaults. The index is not checked, so a caller must pass no more
    // than kMaxApplications.
    void Apply(std::initializer_list<STPartyApplyInfo> applications)
    {
        std::array<STPartyApplyInfo, CPartyMatchingManager::kMaxApplications> list{};
        size_t i = 0;
        for (const STPartyApplyInfo& application : applications) list[i++] = application;
        matching.ReceiveApplyList(list);
    }

    Testing::TempDir root;
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
};

TEST_F(PartySupporterDialogTest, TheArrivingMovieListsTheApplicationsByIdWithTheirPlaceClassAndMinutes)
{
    // Before the movie: nothing is drawn, the manager keeps them.
    Apply({Application(31, u"Wren", 40, 3, kDistrict, 125), Application(12, u"Ash", 22, 9, kMaze, 59),
           Application(20, u"Bee", 30, 3, 999, 600)});
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Calls(kClip, "setListClear").size(), 1u);
    // The applications arrive as 31, 12, 20 and are drawn as 12, 20, 31. Minutes are rounded down
    // but never below one: 125 s gives 2, 600 s gives 10 and 59 s is raised to 1. Class 9 shows an
    // empty text, not "Adventurer", and place 999 shows an empty one too.
    EXPECT_EQ(Calls(kClip, "SetList"), (Args{{"Ash", "22", "", "Sunken Hall", "1 min", "12"},
                                             {"Bee", "30", "Mage", "", "10 min", "20"},
                                             {"Wren", "40", "Mage", "Reedford", "2 min", "31"}}))
        << "ascending ids; a class without a row and a place of neither table are empty; 59 s is one minute";
}

TEST_F(PartySupporterDialogTest, TheTextsAndTheListGoOnceAfterEachLoadOfTheMovie)
{
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Calls(kClip, "SetText"), (Args{{"t5", "t4", "t5", "t6", "t7", "t8", "t8", "t8", "t5"}}));
    // Toggling the open window closes it, while its movie stays loaded. The counts below cover
    // both openings, so a total of one means that the second opening added no call.
    panel->Toggle(PartySupporterDialog_cl::kDialogType, nullptr);
    PumpAndUpdate();
    ASSERT_FALSE(Dialog()->IsOpen());
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Calls(kClip, "SetText").size(), 1u) << "a second opening of the same movie sends nothing again";
    EXPECT_EQ(Calls(kClip, "setListClear").size(), 1u) << "nor draws the list again";
}

TEST_F(PartySupporterDialogTest, AChangedApplicationRedrawsItsRowWithItsNewPlace)
{
    ASSERT_NE(Open(), nullptr);
    Apply({Application(12, u"Ash", 22, 3, kDistrict, 600)});
    // Only level and place are passed, so the row must keep the waiting time it had: 600 s is
    // still "10 min". The changeList call starts with the id and carries neither name nor class,
    // unlike SetList.
    matching.UpdateApplication(12, 23, kMaze);
    EXPECT_EQ(Calls(kClip, "changeList").back(), (std::vector<std::string>{"12", "23", "Sunken Hall", "10 min"}));
}

TEST_F(PartySupporterDialogTest, TheLeaderAcceptsOrRejectsAnApplicantByItsId)
{
    ASSERT_NE(Open(), nullptr);
    struct Case
    {
        const char* callback;
        std::vector<ScaleformScriptArg> args;
        int32_t sub; // 0: nothing sent
    };
    // Both callbacks take exactly one value, the applicant's id. With two values or none the
    // window must send nothing, which the table marks with a sub id of 0.
    const Case cases[] = {
        {"onAgreeClick", {12}, 57},
        {"onSupportCancelClick", {12}, 58},
        {"onAgreeClick", {12, 1}, 0},
        {"onSupportCancelClick", {}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.callback) + " with " + std::to_string(c.args.size()) + " values");
        DialogMovie()->CallExternal(c.callback, c.args);
        const auto sent = Testing::SentBeforeMarker(socket, Peer());
        if (c.sub == 0)
        {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        // This stops the test before sent[0] is read from an empty list. Accept and reject share
        // main id 18 and differ in the sub id, and the payload starts with the applicant's id as
        // 32 bits.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Main(), 18);
        EXPECT_EQ(sent[0].Sub(), c.sub);
        EXPECT_EQ(sent[0].Reader().U32(), 12u);
    }
}
} // namespace PartySupporterDialogTests
