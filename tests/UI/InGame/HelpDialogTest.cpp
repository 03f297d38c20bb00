// The help state of a character and the help browser over the shipped "help" movie: alarm topics armed on entry
// and raised at their slot's moment, shown by the minimap's alarm and kept in the character's "Helper.dat"; the
// browser opened at the newest raised topic or at a dialog's topic, and a click that shows the topic's text and
// marks it read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/UI/Help/HelpDialog_cl.h"
#include "tests/UI/InGame/HelpStateFixture.h"

namespace
{
// The tests drive the help manager and the browser as one chain. SetUp writes the topic tables,
// EnterAs reads the character's stored states, CompleteHelpAlarm or a click from the movie changes
// them, and the results are read from the calls the movies recorded and from the state file. The
// tables must be loaded before EnterAs, because the manager builds its entries from them. The
// manager and CGeneral are singletons, so whatever a test changes there is put back around it.
class HelpDialogTest : public Testing::HelpStateFixture<HelpDialog_cl>
{
protected:
    void SetUp() override
    {
        HelpStateFixture::SetUp();
        // Topics 5 to 8 are of kind 1 and take alarm slots 0, 1, 2 and 5. Topic 12 is of kind 0
        // and is reached through dialog column 23 instead.
        std::vector<tb_Help> topics = {Testing::HelpTopicRow(5, 1, 0, 0, 901), Testing::HelpTopicRow(6, 1, 1, 0, 902),
                                       Testing::HelpTopicRow(7, 1, 2), Testing::HelpTopicRow(8, 1, 5),
                                       Testing::HelpTopicRow(12, 0, 0, 23, 903)};
        // Only topic 5 names a description file, so a click on it yields a path while topic 6
        // yields an empty text.
        topics[0].description = u"help_05.txt";
        topics[4].categoryTextId = 904;
        // The texts are set before LoadHelpTables, whose last step loads the UI texts again; one
        // added later would need another load.
        uiStrings[901] = u"Levels";
        uiStrings[902] = u"Skills";
        uiStrings[903] = u"Titles";
        uiStrings[904] = u"Character";
        uiStrings[49501] = u"Search";
        // Pop-up 315, which the first click on a topic asks for, gets a row without a tooltip or a
        // display time.
        LoadHelpTables(topics, {Testing::HelpPopupRow(315, 0, 0, u"pic", u"0")});
        CGeneral::GetInstance()->m_iFileArchive = 0;
    }
    void TearDown() override
    {
        // One test sets this to 2 to get the localized path; the value would otherwise outlive it
        // in the singleton.
        CGeneral::GetInstance()->m_iFileArchive = 0;
        HelpStateFixture::TearDown();
    }
    VScaleformMovieInstance* HelpMovie() const
    {
        return Dialog()->GetMovieValue(HelpDialog_cl::kRootClip).GetMovie();
    }
    // One inner list per recorded call, oldest first. The result is empty while the movie is not
    // loaded or the function was never called, so back() may be used only where a call is certain.
    std::vector<std::vector<std::string>> HelpCalls(const std::string& function) const
    {
        std::vector<std::vector<std::string>> calls;
        if (VScaleformMovieInstance* movie = HelpMovie())
            for (const auto& call : movie->InvocationsOn(HelpDialog_cl::kRootClip))
                if (call.function == function) calls.push_back(ArgumentTexts(call.args));
        return calls;
    }
};

TEST_F(HelpDialogTest, AFreshCharacterArmsEveryAlarmAndWritesNothingUntilTheFirstRaise)
{
    EnterAs("Ria");
    for (const int32_t id : {5, 6, 7, 8})
        EXPECT_EQ(help.FindEntry(id)->state, CHelpDataManager::kStateArmed) << id;
    EXPECT_EQ(Calls("HelpAlarm", "HelpAlarmVisible").back(), std::vector<std::string>{"false"});
    EXPECT_FALSE(std::filesystem::exists(UserFile("RiaHelper.dat")));

    // The level-up raises its four slots in order: the topic of slot 5 is the newest.
    for (const int32_t slot : {0, 1, 2, 5})
        EXPECT_TRUE(help.CompleteHelpAlarm(slot)) << slot;
    // Slots 0, 1, 2 and 5 belong to topics 5, 6, 7 and 8, so raise order and id order agree here.
    EXPECT_EQ(help.GetRaised(), (std::vector<int32_t>{5, 6, 7, 8}));
    EXPECT_EQ(Calls("HelpAlarm", "HelpAlarmCount").back(), std::vector<std::string>{"4"});
    // The key is the topic's id, not its slot, and the value 2 is the raised state.
    EXPECT_EQ(Stored("RiaHelper.dat", "Help Data", 8), "2");
}

TEST_F(HelpDialogTest, TheStoredExampleLoadsAsRaisedAndRead)
{
    // The file has to exist before EnterAs, which reads it once on entry.
    dataRoot.Write("UserData/RiaHelper.dat", "[Help Data]\n5=2\n12=3\n");
    EnterAs("Ria");
    EXPECT_EQ(help.GetRaised(), std::vector<int32_t>{5});
    EXPECT_EQ(help.FindEntry(5)->state, CHelpDataManager::kStateRaised);
    EXPECT_EQ(help.FindEntry(12)->state, CHelpDataManager::kStateRead);
    EXPECT_FALSE(help.CompleteHelpAlarm(0)) << "a raised topic is not armed again";
    // Topic 12 is stored as read and does not count; only topic 5 does.
    EXPECT_EQ(Calls("HelpAlarm", "HelpAlarmCount").back(), std::vector<std::string>{"1"});
}

TEST_F(HelpDialogTest, ANameThatClimbsOutOfTheFolderStaysInside)
{
    for (const char* name : {"../x", "..\\y", "../../z"})
    {
        SCOPED_TRACE(name);
        EnterAs(name);
        // The file is written by a raise, so without this step there would be nothing to look for.
        EXPECT_TRUE(help.CompleteHelpAlarm(0));
        const std::filesystem::path file = CHelpDataManager::StateFilePath();
        EXPECT_EQ(file.parent_path(), std::filesystem::path(dataRoot.Path()) / "UserData");
        EXPECT_TRUE(std::filesystem::exists(file));
    }
    const std::filesystem::path root(dataRoot.Path());
    // From "UserData", one step up would end in the data root and two steps in its parent, so both
    // places are searched.
    for (const char* file : {"xHelper.dat", "yHelper.dat", "zHelper.dat"})
    {
        EXPECT_FALSE(std::filesystem::exists(root / file)) << file;
        EXPECT_FALSE(std::filesystem::exists(root.parent_path() / file)) << file;
    }
}

TEST_F(HelpDialogTest, TheAlarmOpensTheNewestRaisedTopicAndReadingItLowersTheCount)
{
    EnterAs("Ria");
    // Id 0 asks for the newest raised topic rather than for a topic of that number.
    help.OpenHelpDialog(0);
    PumpAndUpdate();
    EXPECT_FALSE(Dialog()->IsOpen()) << "nothing raised: the alarm has no topic";

    // Topic 5 is raised first and topic 6 second, so 6 is the one the browser must select.
    help.CompleteHelpAlarm(0);
    help.CompleteHelpAlarm(1);
    help.OpenHelpDialog(0);
    PumpAndUpdate();
    PumpAndUpdate();
    ASSERT_TRUE(Dialog()->IsOpen());
    EXPECT_EQ(Dialog()->GetSelectedHelpId(), 6);
    EXPECT_EQ(HelpCalls("SelectHelpContents").back(), std::vector<std::string>{"6"});
    EXPECT_EQ(HelpCalls("SetText").size(), 1u);
    EXPECT_EQ(HelpCalls("AddHelpContents").size(), 5u) << "every topic, on the movie's load";
    EXPECT_EQ(HelpCalls("AddHelpContents").back(), (std::vector<std::string>{"Titles", "Character", "12"}));

    ASSERT_TRUE(HelpMovie()->CallExternal("onClickHelpContents", {6}));
    EXPECT_EQ(HelpCalls("SetHelpDescText").back(), std::vector<std::string>{""});
    EXPECT_EQ(help.GetRaised(), std::vector<int32_t>{5});
    EXPECT_EQ(Stored("RiaHelper.dat", "Help Data", 6), "3");
    EXPECT_EQ(Calls("HelpAlarm", "HelpAlarmCount").back(), std::vector<std::string>{"1"});
    EXPECT_TRUE(popups.WasShown(315)) << "the first click shows the topic pop-up";
    ASSERT_TRUE(HelpMovie()->CallExternal("onClickHelpContents", {6}));
    EXPECT_EQ(help.GetRaised(), std::vector<int32_t>{5}) << "reading it again changes nothing";

    // The call itself is still handled and returns true; only the unchanged list shows that the
    // handler takes exactly one argument.
    ASSERT_TRUE(HelpMovie()->CallExternal("onClickHelpContents", {5, 1}));
    EXPECT_EQ(help.GetRaised(), std::vector<int32_t>{5}) << "two arguments: ignored";
    CGeneral::GetInstance()->m_iFileArchive = 2;
    ASSERT_TRUE(HelpMovie()->CallExternal("onClickHelpContents", {5}));
    EXPECT_EQ(HelpCalls("SetHelpDescText").back(), std::vector<std::string>{"..\\Localization\\help\\help_05.txt"});
    EXPECT_TRUE(help.GetRaised().empty());
    EXPECT_EQ(Calls("HelpAlarm", "HelpAlarmVisible").back(), std::vector<std::string>{"false"});
}

TEST_F(HelpDialogTest, ADeadCharacterOpensNoHelp)
{
    EnterAs("Ria", 0.0f);
    // With a topic raised, both requests below have something to open, so the zero hit points
    // alone keep the browser closed.
    help.CompleteHelpAlarm(0);
    help.OpenHelpDialog(0);
    help.OpenHelpDialog(5);
    PumpAndUpdate();
    EXPECT_FALSE(Dialog()->IsOpen());
}

// A dialog's help button names its type: dialog column 23 is dialog type 22; types without a topic or past the
// 97 types do nothing.
TEST_F(HelpDialogTest, TheHelpButtonOfADialogOpensItsTopic)
{
    EnterAs("Ria");
    // Type 21 maps to column 22, which no topic has; 97 is the first value past the range 0 to 96.
    for (const int32_t type : {21, 97, 500, -1})
    {
        ASSERT_TRUE(Container()->CallExternal("onHelpClick", {type})) << type;
        PumpAndUpdate();
        EXPECT_FALSE(Dialog()->IsOpen()) << type;
    }
    // 22 + 1 = 23, the dialog column of topic 12.
    ASSERT_TRUE(Container()->CallExternal("onHelpClick", {22}));
    PumpAndUpdate();
    PumpAndUpdate();
    ASSERT_TRUE(Dialog()->IsOpen());
    EXPECT_EQ(HelpCalls("SelectHelpContents").back(), std::vector<std::string>{"12"});
    EXPECT_EQ(Calls("HelpAlarm", "HelpAlarmVisible").back(), std::vector<std::string>{"false"})
        << "an unraised topic is not marked";
}

TEST_F(HelpDialogTest, TheSearchFieldHoldsTheFocusUntilTheDialogCloses)
{
    EnterAs("Ria");
    Open();
    ASSERT_TRUE(HelpMovie()->CallExternal("onSearchFocusIn", {}));
    EXPECT_TRUE(Dialog()->IsSearchFocused());
    ASSERT_TRUE(HelpMovie()->CallExternal("onSearchFocusOut", {}));
    EXPECT_FALSE(Dialog()->IsSearchFocused());
    // The focus is taken again and never given back by the movie, so closing has to clear it.
    ASSERT_TRUE(HelpMovie()->CallExternal("onSearchFocusIn", {}));
    panel->Toggle(HelpDialog_cl::kDialogType, nullptr);
    EXPECT_FALSE(Dialog()->IsSearchFocused());
}
} // namespace
