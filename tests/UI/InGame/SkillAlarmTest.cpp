// The skill alarms: new skill points that make two tree entries learnable queue two alarms of type 2, in entry
// order, with the next level's name and level; the quick menu's skill count follows the skill list only; a learned
// break skill queues type 4 and another skill nothing.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/UI/InGame/DialogFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Builds small skill, script and alarm tables in memory, puts three entries in the skill list and
// calls the alarm manager directly. Both tests read the result from the manager's queue; the first
// also reads the quick menu's notice count. The skill list and the manager are shared instances
// reached through GetInstance, so SetUp prepares both and TearDown clears both. The first test
// takes its snapshot before it checks the points, so that the check has an earlier state to
// compare with.
constexpr int32_t kAlarmSlash1 = 1001;
constexpr int32_t kAlarmSlash2 = 1002;
constexpr int32_t kAlarmGuard = 1101;
constexpr int32_t kAlarmThrust1 = 1201;
constexpr int32_t kAlarmThrust2 = 1202;
constexpr int32_t kAlarmBreak = 1301;

// A next of 0 ends a line of levels. The script id repeats the skill id, so a row from
// AlarmScriptRow with the same number names the skill. Levels of one line share a skillGroup: 1001
// / 100 and 1002 / 100 both give 10.
tb_Skill AlarmSkillRow(int32_t id, uint8_t level, uint8_t maxLevel, int32_t next, uint8_t cost, uint8_t kind)
{
    tb_Skill row{};
    row.id = static_cast<uint32_t>(id);
    row.skillGroup = static_cast<uint32_t>(id / 100);
    row.scriptId = static_cast<uint16_t>(id);
    row.rank = level;
    row.maxRank = maxLevel;
    row.pointCost = cost;
    row.nextRankSkillId = static_cast<uint32_t>(next);
    row.slotKind = kind;
    return row;
}

Testing::CharacterTableRows AlarmSkillRows()
{
    Testing::CharacterTableRows rows;
    const uint8_t tree = CMySkillList::kSlotKindTree;
    // The second levels cost 4 and 3, both more than the 2 points SetUp leaves free. The guard has
    // no next level and so can't add a third alarm. The break skill differs from the rest by its
    // slot kind.
    rows.skills = {AlarmSkillRow(kAlarmSlash1, 1, 2, kAlarmSlash2, 3, tree), AlarmSkillRow(kAlarmSlash2, 2, 2, 0, 4, tree),
                   AlarmSkillRow(kAlarmGuard, 1, 1, 0, 1, tree), AlarmSkillRow(kAlarmThrust1, 1, 2, kAlarmThrust2, 3, tree),
                   AlarmSkillRow(kAlarmThrust2, 2, 2, 0, 3, tree),
                   AlarmSkillRow(kAlarmBreak, 1, 1, 0, 0, CMySkillList::kSlotKindSpecialA)};
    return rows;
}

tb_Skill_Script AlarmScriptRow(int32_t id, const char16_t* name)
{
    tb_Skill_Script row{};
    row.id = static_cast<uint16_t>(id);
    row.name = name;
    return row;
}

class SkillAlarmTest : public Testing::DialogFixture<SkillDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The first-level rows get no script, so an alarm that reads "Slash" must have taken its
        // text from the next level's row.
        tables.ReplaceTable<tb_Skill_Script>("tb_Skill_Script",
                                             {AlarmScriptRow(kAlarmSlash2, u"Slash"), AlarmScriptRow(kAlarmThrust2, u"Thrust"),
                                              AlarmScriptRow(kAlarmBreak, u"Break")});
        std::vector<tb_MessageNotifyer> rows;
        // These are the two alarm types the tests expect in the queue.
        for (const uint32_t type : {2u, 4u})
        {
            tb_MessageNotifyer row{};
            row.id = type;
            rows.push_back(row);
        }
        tables.ReplaceTable<tb_MessageNotifyer>("tb_MessageNotifyer", rows);
        uiText.Load();
        CMySkillList& skills = CMySkillList::GetInstance();
        skills.Reset();
        skills.m_nTotalSkillPoint = 20;
        skills.m_nUsedSkillPoint = 18;
        SetEntry(0, kAlarmSlash1, 1, 2);
        SetEntry(1, kAlarmGuard, 1, 1);
        SetEntry(2, kAlarmThrust1, 1, 2);
        alarms.Init();
    }
    void TearDown() override
    {
        alarms.Init();
        CMySkillList::GetInstance().Reset();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    static void SetEntry(int32_t entry, int32_t skillId, uint8_t level, uint8_t maxLevel)
    {
        // The cast turns a negative entry into a huge index, so callers must pass a real tree
        // entry.
        SkillTreeSlot& slot = CMySkillList::GetInstance().m_aSkillTreeSlot[static_cast<size_t>(entry)];
        slot.m_nSkillId = skillId;
        slot.m_nLevel = level;
        slot.m_nMaxLevel = maxLevel;
    }

    // Members are built in declaration order: the tables exist before the player is made, and the
    // player is made through objects.
    const Testing::CharacterTables tables{AlarmSkillRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    CGeneralMessageAlarmManager& alarms = CGeneralMessageAlarmManager::GetInstance();
};

TEST_F(SkillAlarmTest, PointsThatMakeTwoEntriesLearnableQueueTwoAlarmsInEntryOrder)
{
    alarms.TakeSkillSnapshot();
    ASSERT_TRUE(alarms.HasSkillSnapshot());
    QuickMenuDialog_cl* menu = panel->Find<QuickMenuDialog_cl>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetNoticeCount(SkillDialog_cl::kDialogType), 0) << "nothing learnable with two points";
    alarms.CheckSkillAlarms(10);
    const auto& queue = alarms.GetQueue();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].type, 2);
    EXPECT_EQ(queue[0].text, u"Slash");
    // The value is the level to be learned, 2, not the entry's present level 1.
    EXPECT_EQ(queue[0].values[0], 2);
    EXPECT_EQ(queue[1].text, u"Thrust");
    EXPECT_EQ(CMySkillList::GetInstance().m_nUsedSkillPoint, 18) << "the points are given back after the check";
    EXPECT_EQ(menu->GetNoticeCount(SkillDialog_cl::kDialogType), 0) << "the count waits for the next skill list";
    alarms.CheckSkillAlarms(10);
    EXPECT_EQ(queue.size(), 2u) << "an entry is announced once";
}

TEST_F(SkillAlarmTest, OnlyALearnedBreakSkillQueuesItsAlarm)
{
    // The slash goes first, so the single alarm counted afterwards can only come from the break
    // skill.
    alarms.CheckLearnedSkillAlarm(kAlarmSlash1);
    EXPECT_TRUE(alarms.GetQueue().empty());
    alarms.CheckLearnedSkillAlarm(kAlarmBreak);
    ASSERT_EQ(alarms.GetQueue().size(), 1u);
    EXPECT_EQ(alarms.GetQueue()[0].type, 4);
    EXPECT_EQ(alarms.GetQueue()[0].text, u"Break");
}
} // namespace
