// The title window over the shipped "title" movie: the two lists rebuilt from the title list (hidden titles
// only once acquired, locked ones as "???", the no-title entry first), a click that selects and ticks, the
// displayed text, and apply, which sends the four choices and closes the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CTitleList.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Character/TitleDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// The id doubles as the string id, so a TitleName row with the same id gives the title its name.
// The fields not set here stay zero. In these tests list 0 puts a title in the first list and list
// 1 in the second.
tb_Title_Info TitleRow(uint32_t id, uint8_t list, uint16_t number, uint8_t hidden)
{
    tb_Title_Info row{};
    row.id = id;
    row.titleStringId = id;
    row.f3_4[0] = list;
    row.f5 = number;
    row.f6 = hidden;
    return row;
}

Testing::CharacterTableRows TitleDialogRows()
{
    Testing::CharacterTableRows rows;
    // Each row covers one case: 1 is acquired, 2 is hidden and not acquired, 3 is hidden but
    // acquired, 4 belongs to the second list, 5 is visible but locked, and 6 has list value 2,
    // which neither list shows.
    rows.titles = {TitleRow(1, 0, 1, 0), TitleRow(2, 0, 2, 1), TitleRow(3, 0, 3, 1),
                   TitleRow(4, 1, 4, 0), TitleRow(5, 0, 5, 0), TitleRow(6, 2, 6, 0)};
    return rows;
}

tb_Title_String TitleName(uint32_t id, const std::u16string& name)
{
    tb_Title_String row{};
    row.id = id;
    row.texts[0] = name;
    return row;
}

class TitleDialogTest : public Testing::DialogFixture<TitleDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        tables.ReplaceTable<tb_Title_String>("tb_Title_String",
                                             {TitleName(1, u"Brave"), TitleName(2, u"Secret"), TitleName(3, u"Hidden"),
                                              TitleName(4, u"Second"), TitleName(5, u"Locked"), TitleName(6, u"None")});
        uiStrings[2002] = u"No title";
        uiText.Load();
        // Acquired: 1, 3; revealed: 4; locked: 2, 5, 6.
        titles.Load({.owned = {1, 3}, .open = {4}});
        ASSERT_TRUE(ConnectPeer());
    }
    // The title list is a singleton that outlives the test, so its titles and the equipped four
    // are reset here. Otherwise the next test would start with this one's choices.
    void TearDown() override
    {
        titles.Clear();
        titles.SetEquippedTitles({0, 0, 0, 0});
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    VScaleformMovieInstance* TitleMovie() const
    {
        const TitleDialog_cl* dialog = Dialog();
        return dialog->GetMovieValue(dialog->GetRootClipName()).GetMovie();
    }
    // Later calls overwrite earlier ones, so the result is the state the movie was last told. The
    // placeholder keeps "never called" apart from a call without arguments, which gives an empty
    // vector.
    std::vector<std::string> LastOn(const std::string& function) const
    {
        std::vector<std::string> last{"(not called)"};
        for (const auto& call : TitleMovie()->InvocationsOn("onLoadTitle"))
            if (call.function == function) last = ArgumentTexts(call.args);
        return last;
    }

    const Testing::CharacterTables tables{TitleDialogRows()};
    // Declared before the player, because members are built in this order and MakeLocalPlayer
    // needs the manager to exist.
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    CTitleList& titles = CTitleList::GetInstance();
};

TEST_F(TitleDialogTest, TheListsShowAcquiredTitlesFirstHiddenOnesOnlyOnceAcquiredAndLockedOnesAsQuestionMarks)
{
    TitleDialog_cl* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsOpen());
    // The arguments are one flat run of four per entry: id, name, three-digit number and whether
    // the title is acquired. Title 2 is absent altogether, while title 5 keeps its id and number
    // and loses only its name.
    EXPECT_EQ(LastOn("SetFirstTitleList"),
              (std::vector<std::string>{"0", "No title", "", "false", "1", "Brave", "001", "true", "3", "Hidden",
                                        "003", "true", "5", "???", "005", "false"}));
    // Title 4 is revealed but not acquired, so its name is readable while its flag stays false.
    EXPECT_EQ(LastOn("SetSecondTitleList"),
              (std::vector<std::string>{"0", "No title", "", "false", "4", "Second", "004", "false"}));
}

TEST_F(TitleDialogTest, ASecondListWithoutTitlesStillOffersTheNoTitleEntry)
{
    // Both the table and the title list are replaced before Open, since opening is what fills the
    // lists. No row has list value 1 any more.
    tables.ReplaceTable<tb_Title_Info>("tb_Title_Info", {TitleRow(1, 0, 1, 0), TitleRow(3, 0, 3, 1)});
    titles.Load({.owned = {1, 3}, .open = {}});
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(LastOn("SetSecondTitleList"), (std::vector<std::string>{"0", "No title", "", "false"}));
}

TEST_F(TitleDialogTest, AClickSelectsAndTicksAndApplySendsTheFourChoicesAndCloses)
{
    // The order is first selection, second selection, first tick, second tick. From {0, 4, 0, 4}
    // the click on title 3 gives {3, 4, 3, 4}, and unticking it gives {3, 4, 0, 4}, which is what
    // apply sends.
    titles.SetEquippedTitles({0, 4, 0, 4});
    TitleDialog_cl* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(TitleMovie()->CallExternal("onClickFirstTitleList", {3}));
    EXPECT_EQ(LastOn("SetListSelected"), (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(LastOn("SetMainTitle"), (std::vector<std::string>{"Hidden  Second"}));
    ASSERT_TRUE(TitleMovie()->CallExternal("onClickFirstTitleListCheckBtn", {3, false}));
    // The separator stays when the first name is empty, hence the two leading spaces.
    EXPECT_EQ(LastOn("SetMainTitle"), (std::vector<std::string>{"  Second"})) << "title 1 unticked";
    EXPECT_EQ(dialog->GetSelectedTitle1(), 3) << "the selection stays";
    ASSERT_TRUE(TitleMovie()->CallExternal("onClickTitleEvent", {}));
    const auto sent = Testing::SentBeforeMarker(socket, Peer());
    // A single message shows that neither the click nor the untick sent anything by itself.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 3);
    EXPECT_EQ(sent[0].Sub(), 37);
    Testing::PeerReader fields = sent[0].Reader();
    // A braced list evaluates its elements from left to right, so the four reads follow the order
    // of the fields in the message.
    EXPECT_EQ((std::vector<uint32_t>{fields.U32(), fields.U32(), fields.U32(), fields.U32()}),
              (std::vector<uint32_t>{3, 4, 0, 4}));
    EXPECT_FALSE(dialog->IsOpen());
}
} // namespace
