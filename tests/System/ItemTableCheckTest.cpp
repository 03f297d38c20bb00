#include "GameClient/System/ItemTableCheck.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/OS/Shell.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TableFiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Line = ItemTableCheck::Line;
using Lines = std::vector<Line>;

tb_Item Item(uint32_t id, uint32_t classify, uint32_t modelId, uint32_t scriptId, uint32_t alter)
{
    tb_Item item;
    item.id = id;
    item.Item_Classify = classify;
    item.Item_Model_ID = modelId;
    item.Item_Script_ID = scriptId;
    item.Alter = alter;
    return item;
}

tb_Item_Classify Classify(uint32_t id, uint8_t slotType)
{
    tb_Item_Classify classify;
    classify.id = id;
    classify.SlotType = slotType;
    return classify;
}

tb_item_script Script(uint32_t id, const std::u16string& icon)
{
    tb_item_script script;
    script.id = id;
    script.iconName.assign(icon);
    return script;
}

tb_item_model Model(uint32_t id, const std::u16string& first, const std::u16string& second,
                    const std::u16string& animation)
{
    tb_item_model model;
    model.id = id;
    model.modelName.assign(first);
    model.secondModelName.assign(second);
    model.animationName.assign(animation);
    return model;
}

class ItemTableCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OS::Testing::SetMessageBoxEcho(false);
        Testing::WriteEmptyTables(m_root);
        m_root.Write("GUI/icon_ok.png", "png");
        m_root.Write("Models/sword.dds", "dds");
        m_root.Write("Models/bow.anim", "anim");
        Vision::File.AddDataDirectory(m_root.Path());
        Testing::WriteTable(m_root, "tb_Item_Classify",
                            std::vector<tb_Item_Classify>{Classify(1, 3), Classify(2, 5), Classify(3, 30)});
        Testing::WriteTable(
            m_root, "tb_item_script",
            std::vector<tb_item_script>{Script(10, u"icon_ok"), Script(11, u"icon_gone"), Script(12, u"x")});
        Testing::WriteTable(m_root, "tb_item_model",
                            std::vector<tb_item_model>{Model(20, u"Models\\sword", u"Models\\gone", u"Models\\bow"),
                                                       Model(21, u"Models\\gone", u"Models\\second", u"Models\\walk")});
        Testing::WriteTable(m_root, "tb_Item",
                            std::vector<tb_Item>{
                                Item(100, 1, 20, 10, 1),   // second model missing; Alter 1 is no roll-up
                                Item(101, 9, 0, 11, 0),    // icon file missing, classify missing
                                Item(102, 1, 0, 12, 999),  // one-letter icon skipped; roll-up missing
                                Item(103, 1, 21, 13, 104), // script missing; models missing; slot types differ
                                Item(104, 2, 0, 0, 104),   // roll-up of itself
                                Item(105, 1, 77, 0, 0),    // model record missing, slot type 3
                                Item(106, 3, 77, 0, 0),    // model record missing, slot type 30: not listed
                            });
        ASSERT_TRUE(m_tables.LoadAll(Testing::TableRoot(m_root)));
    }
    void TearDown() override { Vision::File.RemoveDataDirectory(m_root.Path()); }

    Testing::TempDir m_root;
    GameTableManager m_tables;
};

TEST_F(ItemTableCheckTest, EveryMissingRecordOrFileBecomesALine)
{
    const ItemTableCheck::Lists lists = ItemTableCheck::Collect(m_tables);
    EXPECT_EQ(lists.icons, (Lines{{101, "GUI/icon_gone.png"}, {103, "Item_Script_ID is not exist>> 13"}}));
    EXPECT_EQ(lists.classifies, (Lines{{101, "Item_Classify is not exist>> 9"}}));
    EXPECT_EQ(lists.rollups, (Lines{{102, "Rollup Item is not exist>> 102 / Alter : 999"},
                                    {103, "Rollup Item's SlotType is different.>> 103(3) != 104(5)"},
                                    {104, "Rollup Item's ID is equal to original item ID.>> 104(104)"}}));
    EXPECT_EQ(lists.models, (Lines{{100, "Models\\gone.model"},
                                   {103, "Models\\gone.model"},
                                   {103, "Models\\walk.xml"},
                                   {105, "Item_Model_ID is not exist>> 77 / SlotType : 3"}}))
        << "the second model is tested only when the first was found";
}

TEST_F(ItemTableCheckTest, TheReportIsWrittenAndOpened)
{
    OS::Testing::TakeShellRequests();
    const std::string path = ItemTableCheck::Run(m_tables, m_root.Path());
    const std::string report = m_root.Read(path.substr(m_root.Path().size() + 1));
    EXPECT_EQ(report.rfind("Icon Missing List>>> Count : 2\n\n101\t: GUI/icon_gone.png\n", 0), 0u) << report;
    EXPECT_NE(report.find("\n\n-------------------------------------------------------\n\nModel Missing List>>> "
                          "Count : 4\n\n"),
              std::string::npos);
    EXPECT_NE(report.find("Rollup Item List>>> Count : 3\n\n"), std::string::npos);
    EXPECT_EQ(OS::Testing::TakeShellRequests(),
              (std::vector<OS::ShellRequest>{{"open", "notepad.exe", path, OS::kSwShowNormal}}));
}
} // namespace
