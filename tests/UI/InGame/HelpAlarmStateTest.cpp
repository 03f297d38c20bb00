// The help topics' states of the local character: alarm topics armed when the game is entered, raised once when
// the game reaches their slot's moment, read from the help dialog, and kept in the character's "Helper.dat".
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "Platform/OS/ProfileIni.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
// Kind 1 makes an alarm topic that waits for its slot, kind 0 one that does not. The dialog column
// is one above the dialog type, so the default 0 ties the topic to no dialog.
tb_Help HelpRow(uint32_t id, int32_t kind, int32_t slot, int32_t dialog = 0)
{
    tb_Help row;
    row.id = id;
    row.kind = kind;
    row.alarmSlot = slot;
    row.dialog = dialog;
    return row;
}

// The help manager and the data root are process-wide. The fixture points the root at a temporary
// folder, so the state files of these tests stay out of real user data, and undoes both
// afterwards.
class HelpAlarmStateTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        // Has to precede Activate(), or the minimap that shows the hints would find no movie to
        // load.
        movies.RegisterMovieScript("minimap.gfx", Testing::SampleMovie("minimap"));
        Activate();
        PumpAndUpdate();
        ASSERT_NE(FindDialog<MiniMapControl_cl>(), nullptr);
        CGeneral* general = CGeneral::GetInstance();
        // Copies the full 260 bytes, so m_szDataRoot must be at least as large as m_oldRoot.
        std::memcpy(m_oldRoot, general->m_szDataRoot, sizeof(m_oldRoot));
        std::snprintf(general->m_szDataRoot, sizeof(general->m_szDataRoot), "%s", dataRoot.Path().c_str());
        // Writing a file makes the UserData folder exist before the first state is stored in it.
        dataRoot.Write("UserData/.keep", "");
        help.Reset();
    }

    void TearDown() override
    {
        help.Reset();
        std::memcpy(CGeneral::GetInstance()->m_szDataRoot, m_oldRoot, sizeof(m_oldRoot));
        // The loaded help rows would otherwise stay in the shared table manager for later tests,
        // so a set of empty tables is loaded over them.
        Testing::TempDir empty;
        Testing::WriteEmptyTables(empty);
        GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(empty));
        InGamePanelFixture::TearDown();
    }

    void LoadTopics(const std::vector<tb_Help>& rows)
    {
        // Every table gets an empty file first, so LoadAll finds a full set; the help table is
        // then written over its empty one.
        Testing::WriteEmptyTables(tables);
        Testing::WriteTable(tables, "tb_Help", rows);
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(tables)));
    }

    // Reads the file on disk and not the manager's memory. A key that was never written gives
    // "none", which cannot be confused with a stored state number.
    std::string StoredState(int32_t helpId, const char* name = "Ria") const
    {
        return OS::GetPrivateProfileString(CHelpDataManager::kSection, std::to_string(helpId), "none",
                                           dataRoot.File(std::string("UserData/") + name + "Helper.dat"));
    }

    CHelpDataManager& help = CHelpDataManager::GetInstance();
    Testing::TempDir tables;
    Testing::TempDir dataRoot;
    CObjectMng objects;
    char m_oldRoot[260] = {};
};

TEST_F(HelpAlarmStateTest, ARaisedTopicIsStoredOnceAndAReadOneLeavesTheAlarm)
{
    // Topics 5 and 6 are alarms on slots 9 and 11; topic 12 has no alarm and belongs to dialog
    // type 40. The stored numbers are 2 for raised and 3 for read.
    LoadTopics({HelpRow(5, 1, 9), HelpRow(6, 1, 11), HelpRow(12, 0, 0, 41)});
    Testing::MakeLocalPlayer(objects, 1, "Ria");
    ASSERT_TRUE(help.Load());
    EXPECT_EQ(help.FindEntry(5)->state, CHelpDataManager::kStateArmed);
    EXPECT_EQ(help.FindEntry(12)->state, CHelpDataManager::kStateNotMet) << "not an alarm topic";
    EXPECT_EQ(help.GetDialogHelpId(40), 12) << "dialog column 41 is dialog type 40";
    EXPECT_EQ(help.GetDialogHelpId(39), 0);

    EXPECT_TRUE(help.CompleteHelpAlarm(9));
    EXPECT_FALSE(help.CompleteHelpAlarm(9)) << "a slot raises its topic once";
    // None of these slots has a topic here, and a negative slot must be refused like the others.
    for (const int32_t slot : {8, -1, 22})
        EXPECT_FALSE(help.CompleteHelpAlarm(slot)) << slot;
    EXPECT_EQ(help.FindEntry(5)->state, CHelpDataManager::kStateRaised);
    EXPECT_EQ(StoredState(5), "2");
    EXPECT_EQ(StoredState(6), "none") << "nothing is written before its moment";
    EXPECT_TRUE(help.CompleteHelpAlarm(11));
    EXPECT_EQ(help.GetRaised(), (std::vector<int32_t>{5, 6}));

    help.MarkHelpRead(12);
    EXPECT_EQ(help.FindEntry(12)->state, CHelpDataManager::kStateNotMet) << "an unraised topic is not marked read";
    EXPECT_EQ(StoredState(12), "none");
    // Reading moves topic 5 from 2 to 3 and takes it off the raised list, while topic 6 stays
    // there.
    help.MarkHelpRead(5);
    EXPECT_EQ(help.GetRaised(), (std::vector<int32_t>{6}));
    EXPECT_EQ(help.FindEntry(5)->state, CHelpDataManager::kStateRead);
    EXPECT_EQ(StoredState(5), "3");
}

TEST_F(HelpAlarmStateTest, EnteringTheGameAgainTakesTheStoredStates)
{
    LoadTopics({HelpRow(5, 1, 9), HelpRow(6, 1, 11), HelpRow(7, 1, 3), HelpRow(8, 1, 3)});
    // Written before Load(), which merges it with the table: 5 comes back as raised, 6 as read,
    // and 7 and 8 have no line and are armed.
    dataRoot.Write("UserData/RiaHelper.dat", "[Help Data]\n5=2\n6=3\n");
    Testing::MakeLocalPlayer(objects, 1, "Ria");
    ASSERT_TRUE(help.Load());
    EXPECT_EQ(help.GetRaised(), (std::vector<int32_t>{5})) << "a raised topic waits to be read";
    EXPECT_FALSE(help.CompleteHelpAlarm(9)) << "a raised topic is not armed again";
    EXPECT_FALSE(help.CompleteHelpAlarm(11)) << "nor a read one";
    EXPECT_TRUE(help.CompleteHelpAlarm(3));
    EXPECT_EQ(help.GetRaised().back(), 8) << "of two unread topics of one slot the higher id waits there";
    // Slot 3 raised topic 8, and topic 7 keeps its armed state.
    EXPECT_EQ(help.FindEntry(7)->state, CHelpDataManager::kStateArmed);
}

// The state file is named after the local character, so without one there is no path. Load() then
// fails before it makes any entry, even though the table has a topic.
TEST_F(HelpAlarmStateTest, WithoutALocalPlayerNothingLoadsAndNothingIsWritten)
{
    LoadTopics({HelpRow(5, 1, 9)});
    EXPECT_FALSE(help.Load());
    EXPECT_EQ(help.FindEntry(5), nullptr);
    EXPECT_FALSE(help.CompleteHelpAlarm(9));
    EXPECT_TRUE(CHelpDataManager::StateFilePath().empty());
}

TEST_F(HelpAlarmStateTest, ASeparatorInTheCharacterNameStaysInsideTheUserDataFolder)
{
    LoadTopics({HelpRow(5, 1, 9)});
    Testing::MakeLocalPlayer(objects, 1, "../Ria");
    ASSERT_TRUE(help.Load());
    // The slash in "../Ria" becomes an underscore, so the name is a single file name and the
    // leading dots cannot climb out of the folder.
    EXPECT_EQ(CHelpDataManager::StateFilePath(), dataRoot.Path() + "/UserData/.._RiaHelper.dat");
    EXPECT_TRUE(help.CompleteHelpAlarm(9));
    EXPECT_EQ(StoredState(5, ".._Ria"), "2");
}

TEST_F(HelpAlarmStateTest, EachQueuedHintShowsForFiveSecondsWithHalfASecondBetweenTwo)
{
    std::vector<tb_Help> rows = {HelpRow(5, 1, 1), HelpRow(6, 1, 2), HelpRow(7, 1, 3)};
    for (size_t i = 0; i < rows.size(); ++i)
    {
        // Titles 901 to 903 read "Hint 1" to "Hint 3"; text 49500 is added behind each, giving
        // "Hint 1 (click)".
        rows[i].titleTextId = static_cast<uint16_t>(901 + i);
        uiStrings[static_cast<uint16_t>(901 + i)] = std::u16string(u"Hint ") + static_cast<char16_t>(u'1' + i);
    }
    uiStrings[49500] = u"(click)";
    LoadTopics(rows);
    uiText.Load();
    Testing::MakeLocalPlayer(objects, 1, "Ria");
    ASSERT_TRUE(help.Load());
    MiniMapControl_cl* minimap = FindDialog<MiniMapControl_cl>();
    // Notes how many calls the alarm column has had, so the check below looks at those made by the
    // three raises.
    const size_t before = Container()->InvocationsOn("HelpAlarm").size();
    // Each raise hands its topic to the minimap's alarm.
    for (const int32_t slot : {1, 2, 3})
        ASSERT_TRUE(help.CompleteHelpAlarm(slot));
    EXPECT_EQ(minimap->GetHelpQueue(), (std::deque<int32_t>{5, 6, 7}));
    EXPECT_EQ(Calls("HelpAlarm", "SetHelpAlarmText", before), (std::vector<std::vector<std::string>>{{"Hint 1 (click)"}}))
        << "a hint queued behind another leaves the shown text";

    CGeneral::GetInstance()->m_iWorldReady = 1;
    // Quarter seconds add up exactly; the step at which each text shows and the box hides.
    std::vector<std::string> events;
    // Counts just the calls that hide the box; the same function is also called to show it.
    const auto hides = [this] {
        size_t count = 0;
        for (const auto& args : Calls("HelpAlarm", "HelpTalkBoxVisible"))
            count += args == std::vector<std::string>{"false"} ? 1 : 0;
        return count;
    };
    // 80 steps are 20 seconds, well past the last hide, so a hint shown again or a second hide
    // would add an event.
    for (int step = 1; step <= 80; ++step)
    {
        const size_t texts = Calls("HelpAlarm", "SetHelpAlarmText").size();
        const size_t hidden = hides();
        minimap->Update(0.25f);
        // The hide is looked at before the text, so if both fell in one step they would be listed
        // in that order.
        if (hides() > hidden) events.push_back(std::to_string(step) + ":hide");
        if (Calls("HelpAlarm", "SetHelpAlarmText").size() > texts)
            events.push_back(std::to_string(step) + ":" + Calls("HelpAlarm", "SetHelpAlarmText").back()[0]);
    }
    // At 0.25 second a step, 5 seconds are 20 steps and half a second is 2. The first hint hides
    // at 20, the second runs from 22 to 42, the third from 44 to 64.
    EXPECT_EQ(events, (std::vector<std::string>{"20:hide", "22:Hint 2 (click)", "42:hide", "44:Hint 3 (click)",
                                                "64:hide"}));
    EXPECT_FALSE(minimap->IsHelpTalkBoxShown()) << "after the last hint the box stays hidden";
    EXPECT_TRUE(minimap->GetHelpQueue().empty());
}
// The daily mission's alarm, talk box, text and event mark are the alarm column's own functions, the talk box with
// its second argument 10.
TEST_F(HelpAlarmStateTest, TheDailyMissionAlarmCallsTheAlarmColumnsOwnFunctions)
{
    const MiniMapControl_cl* minimap = FindDialog<MiniMapControl_cl>();
    ASSERT_NE(minimap, nullptr);
    // Each setter is expected to make one call at once, with no Update() between. The function
    // names are the movie's own spelling, so the expected strings must keep it.
    minimap->SetDailyMissionAlarmVisible(true);
    minimap->SetDailyMissionTalkBoxVisible(true);
    minimap->SetDailyMissionAlarmText(u"Three missions left");
    minimap->SetDailyMissionEventVisible(false);
    EXPECT_EQ(Calls("HelpAlarm", "DailyMissioinAlarmVisible"), (std::vector<std::vector<std::string>>{{"true"}}));
    EXPECT_EQ(Calls("HelpAlarm", "DailyMissioinTalkBoxVisible"),
              (std::vector<std::vector<std::string>>{{"true", "10"}}));
    EXPECT_EQ(Calls("HelpAlarm", "SetDailyMissionAlarmText"),
              (std::vector<std::vector<std::string>>{{"Three missions left"}}));
    EXPECT_EQ(Calls("HelpAlarm", "DailyMissionEventVisible"), (std::vector<std::vector<std::string>>{{"false"}}));
}
} // namespace
