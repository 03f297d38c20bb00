/*
 * Checks how skill, gesture and furniture slots bind to table rows and which icon calls they send
 * to the movie. The fixture writes a few rows into a temporary directory, loads them through the
 * table manager and then loads the in-game panel, so the tests start with rows to look up and a
 * movie that records calls. A test binds a slot with Init, shows or hides it with UpdateSlotInfo,
 * and compares the slot flags and the recorded InsertIcon and DeleteIcon calls. Failed bindings
 * are told apart by the line they log.
 */
#include "GameClient/UI/Widgets/VUserInterfaceCubeEquip.h"
#include "GameClient/UI/Widgets/VUserInterfaceSkill.h"
#include "GameClient/UI/Widgets/VUserInterfaceSocial.h"

#include <gtest/gtest.h>

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/WidgetTestFixture.h"

namespace
{
constexpr uint32_t kSlotSkill = 110100;
constexpr uint16_t kWave = 12;
constexpr uint32_t kChair = 5001;
constexpr uint32_t kLamp = 5002; // no furniture row

class QuickSlotTest : public Testing::WidgetTestFixture
{
protected:
    void SetUp() override
    {
        WidgetTestFixture::SetUp();
        OS::Testing::SetMessageBoxEcho(false);
        WriteTables();
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        LoadInGamePanel();
    }

    void WriteTables()
    {
        // Runs before the WriteTable calls below, so the rows they write are the ones LoadAll
        // finds.
        Testing::WriteEmptyTables(root);
        tb_Skill skill{};
        skill.id = kSlotSkill;
        skill.scriptId = 7;
        Testing::WriteTable<tb_Skill>(root, "tb_Skill", {skill});
        tb_Skill_Script skillScript{};
        skillScript.id = 7;
        skillScript.f4 = u"other";
        skillScript.icon = u"skill_slash";
        Testing::WriteTable<tb_Skill_Script>(root, "tb_Skill_Script", {skillScript});
        tb_Gesture wave{};
        wave.id = kWave;
        wave.iconName = u"gesture_wave";
        Testing::WriteTable<tb_Gesture>(root, "tb_Gesture", {wave});
        tb_Item chair{};
        chair.id = kChair;
        chair.Item_Script_ID = 60;
        chair.furnitureId = 900;
        // The lamp shares script row 60 with the chair and differs only in its id and in furniture
        // id 901, which has no row. Its Init can therefore fail on the furniture lookup alone.
        tb_Item lamp = chair;
        lamp.id = kLamp;
        lamp.furnitureId = 901;
        Testing::WriteTable<tb_Item>(root, "tb_Item", {chair, lamp});
        tb_item_script chairScript{};
        chairScript.id = 60;
        chairScript.iconName = u"icon_chair";
        Testing::WriteTable<tb_item_script>(root, "tb_item_script", {chairScript});
        tb_Myroom_Furniture furniture{};
        furniture.id = 900;
        Testing::WriteTable<tb_Myroom_Furniture>(root, "tb_Myroom_Furniture", {furniture});
    }

    Testing::TempDir root;
};

TEST_F(QuickSlotTest, QuickSlotsStartNeitherEmptyNorShownAndDrawTheirIcons)
{
    VUserInterfaceSkill skill;
    skill.Init(4, 2, kSlotSkill);
    VUserInterfaceSocial gesture;
    gesture.Init(4, 3, 9, kWave);
    EXPECT_EQ(skill.GetSlotFlags(), 0u);
    EXPECT_EQ(gesture.GetSlotFlags(), 0u);
    EXPECT_EQ(skill.GetExtraPosition(), 2);
    EXPECT_EQ(gesture.GetExtraPosition(), 9);
    EXPECT_EQ(skill.GetIconPath(), VString("skill_slash.png"));

    skill.UpdateSlotInfo(true, 0);
    gesture.UpdateSlotInfo(true, 0);
    // Only the skill slot is hidden again, so its flags go from 0 to shown and back to 0 while the
    // gesture slot keeps the shown bit.
    skill.UpdateSlotInfo(false, 0);
    EXPECT_EQ(skill.GetSlotFlags(), 0u);
    EXPECT_EQ(gesture.GetSlotFlags(), VUserInterfaceSlot::kSlotShown);
    // The first two arguments are the ones given to Init. InsertIcon gets the bare icon name,
    // whereas GetIconPath adds ".png" to it.
    EXPECT_EQ(IconCalls(), (std::vector<ScaleformInvocation>{{"InsertIcon", {4, 2, "skill_slash", 1}},
                                                             {"InsertIcon", {4, 3, "gesture_wave", 1}},
                                                             {"DeleteIcon", {4, 2}}}));
}

TEST_F(QuickSlotTest, ASkillWithoutRowsHasNoIcon)
{
    VUserInterfaceSkill skill;
    // Id 999 has no skill row, so no script row can be reached either, and the path must be empty
    // rather than a lone ".png".
    skill.Init(4, 0, 999);
    EXPECT_EQ(skill.GetSkillRow(), nullptr);
    EXPECT_EQ(skill.GetSkillScriptRow(), nullptr);
    EXPECT_TRUE(skill.GetIconPath().IsEmpty());
}

TEST_F(QuickSlotTest, CubeSlotsNeedTheirItemScriptAndFurnitureRows)
{
    Testing::LogCapture& log = CaptureLog();
    VUserInterfaceCubeEquip chair;
    EXPECT_TRUE(chair.Init(30, 5, 11, 12, kChair));
    EXPECT_EQ(chair.GetSlotFlags(), 0u);
    EXPECT_EQ(chair.GetExtraPosition(), 5);
    EXPECT_EQ(chair.GetFirstValue(), 11);
    chair.UpdateSlotInfo(true, 0);
    EXPECT_EQ(IconCalls(), (std::vector<ScaleformInvocation>{{"InsertIcon", {30, 5, "icon_chair", 1}}}));

    struct Case
    {
        uint32_t itemId;
        const char* line;
    };
    // The lamp has an item row and stops at furniture 901; item 4242 stops one step earlier, at
    // the item lookup. The logged id shows which step failed.
    for (const Case& c : {Case{kLamp, "VUserInterfaceCubeEquip::Init>> Wrong Furniture ID:901"},
                          Case{4242, "VUserInterfaceCubeEquip::Init>> Wrong Item ID:4242"}})
    {
        VUserInterfaceCubeEquip slot;
        EXPECT_FALSE(slot.Init(30, 6, 0, 0, c.itemId));
        EXPECT_FALSE(slot.IsEmpty()) << "the empty bit is cleared before the rows are looked up";
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
    }
}
} // namespace
