// The character events on the game container: the new-title signal and its queued alarm, the grade-up and the
// class-up effects with their texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Character/CharacterEventSignals.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using CallList = std::vector<std::vector<std::string>>;

// The alarm manager is a singleton that outlives a test, so Init runs in both SetUp and TearDown
// to keep one test's queued messages out of the next.
class CharacterEventSignalsTest : public Testing::InGamePanelFixture
{
protected:
    // The base fixture comes first, then the tables, then activation. The call log is cleared
    // last, because the tests compare the full list of calls to a function, and anything sent
    // while the panel starts would otherwise be counted with them.
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        OS::Testing::SetMessageBoxEcho(false);
        WriteTables();
        Activate();
        PumpAndUpdate();
        uiStrings = {{2005, u"New title"}, {5060, u"Grade up"}, {5061, u"Grade"}, {5090, u"Skills"}};
        uiText.Load();
        CGeneralMessageAlarmManager::GetInstance().Init();
        Container()->ClearCallLog();
    }
    void TearDown() override
    {
        CGeneralMessageAlarmManager::GetInstance().Init();
        InGamePanelFixture::TearDown();
    }

    // Empty tables are written first, and the two that need a row are then written again with one.
    // Title string 300 and notifier type 11 are the only rows, which is what makes 301 and 12
    // missing ids in the first test.
    void WriteTables()
    {
        Testing::WriteEmptyTables(root);
        tb_Title_String title{};
        title.id = 300;
        title.texts[0] = u"Dragon Slayer";
        Testing::WriteTable<tb_Title_String>(root, "tb_Title_String", {title});
        tb_MessageNotifyer notifyer{};
        notifyer.id = 11;
        Testing::WriteTable<tb_MessageNotifyer>(root, "tb_MessageNotifyer", {notifyer});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    }

    CallList RootCalls(const std::string& function) const { return Calls("InGamePanel", function); }
    const CharacterEventSignals& Events() const { return panel->CharacterEvents(); }

    Testing::TempDir root;
};

TEST_F(CharacterEventSignalsTest, ANewTitleIsSignalledAndQueuedAsAGeneralMessage)
{
    tb_Title_Info title{};
    title.id = 3;
    title.titleStringId = 300;
    // The name is found through titleStringId, 300, and not through the title's own id, 3. The
    // second argument is UI string 2005.
    Events().SetTitleSignal(title);
    EXPECT_EQ(RootCalls("SetTitleSignal"), (CallList{{"Dragon Slayer", "New title"}}));
    const auto& queue = CGeneralMessageAlarmManager::GetInstance().GetQueue();
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0].type, 11);
    EXPECT_EQ(queue[0].text, u"Dragon Slayer");

    // String 301 has no row. The signal still goes out, with an empty name, but the alarm is left
    // unqueued, so the queue stays at one entry.
    title.titleStringId = 301;
    Events().SetTitleSignal(title);
    EXPECT_EQ(RootCalls("SetTitleSignal").back(), (std::vector<std::string>{"", "New title"}));
    EXPECT_EQ(queue.size(), 1u) << "no title string: nothing queued";
    EXPECT_FALSE(CGeneralMessageAlarmManager::GetInstance().AddNameAlarm(12, u"x", false)) << "a type without a row";
}

TEST_F(CharacterEventSignalsTest, GradeAndClassUpEffectsCarryTheirTexts)
{
    Events().SetGradeUp(2);
    // The raw invocations are read here instead of RootCalls, because the third argument has to be
    // checked for being an array.
    const auto grade = Container()->InvocationsOn("InGamePanel");
    ASSERT_FALSE(grade.empty());
    ASSERT_EQ(grade.back().function, "SetGradeUp");
    ASSERT_EQ(grade.back().args.size(), 3u);
    EXPECT_EQ(grade.back().args[0].GetString(), "Grade") << "no local player";
    EXPECT_EQ(grade.back().args[1].GetString(), "Skills");
    EXPECT_TRUE(grade.back().args[2].IsArray());

    Events().SetClassUp({u"a", u"b", u"c", u"d", u"e", u"f"});
    EXPECT_EQ(RootCalls("SetClassUp"), (CallList{{"a", "b", "c", "d", "e", "f"}}));
}
} // namespace
