/*
 * Turns tab-separated table sources into binary table files and checks what the game's table
 * manager then finds in them. Most tests take the same path: source lines go into a temporary
 * folder, BuildTableDataRoot writes a data root from them, LoadAll reads that root, and lookups by
 * key give the rows to compare. The build and the load must both succeed before any lookup, so
 * ASSERT stops a test at the first step that fails. One test calls the converter on a single table
 * and compares its error texts. Numbered columns let the later tests tie each named field or
 * accessor to its place in a row.
 */
#include "tools/TableWriter/TableSource.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

namespace
{
using Testing::TempDir;

TEST(TableSource, BuildsADataRootThatLoads)
{
    Testing::LooseTableConfig config;
    TempDir sources;
    sources.Write("Data_c.tsv", "2\t5\t9\n");
    // The line that starts with # gives no row. The backslash and t inside the first text are two
    // characters in the source and become one tab in the loaded text, while the UTF-8 pair C3 A9
    // becomes the single unit 00E9. The second row keeps its last tab because an empty text still
    // needs its column: without it the row would have two columns and be refused.
    sources.Write("tb_UI_String.tsv", "# id\tkind\ttext\n120\t1\tH\xc3\xa9llo\\tworld\n7\t0\t\n");
    // A negative key and several empty texts in the middle of the row. The closing 1 is the value
    // expected in forceDisabled, so an empty column that was dropped rather than kept would show
    // up there.
    sources.Write("tb_district.tsv", "-1\t100\t0\t0\tTown\tTown_Batch\t0\t0\t0\t\t\t0\t0\t\t0\t1\n");
    TempDir root;
    std::string error;
    ASSERT_TRUE(BuildTableDataRoot(sources.Path(), Testing::TableRoot(root), error)) << error;

    GameTableManager tables;
    // Only a few tables have a source here, so this also shows that a table without one stops
    // neither the build nor the load.
    ASSERT_TRUE(tables.LoadAll(Testing::TableRoot(root)));
    EXPECT_EQ(tables.GetDataVersion(), (std::array<int32_t, 3>{2, 5, 9}));
    ASSERT_NE(tables.FindUIString(120), nullptr);
    EXPECT_EQ(tables.FindUIString(120)->text, u"H\u00e9llo\tworld");
    ASSERT_NE(tables.FindUIString(7), nullptr);
    EXPECT_EQ(tables.FindUIString(7)->text, u"");
    const tb_district* town = tables.GetDistrict(-1);
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->sceneName, u"Town");
    EXPECT_EQ(town->forceDisabled, 1);
}

// The rows the program's roads reach: the lobby and the test district, the test-client world, the test class
// with its creation rows, its weapon and its twelve test items, and the texts of the first screens.
TEST(TableSource, TheSampleDataRootHoldsTheRowsOfTheRoads)
{
    Testing::LooseTableConfig config;
    TempDir root;
    std::string error;
    // The sources come from the folder that the macro names, not from text in this test, so a
    // change to those sample rows can fail the checks below.
    ASSERT_TRUE(BuildTableDataRoot(QM_SAMPLE_TABLE_SOURCES, Testing::TableRoot(root), error)) << error;
    GameTableManager tables;
    ASSERT_TRUE(tables.LoadAll(Testing::TableRoot(root)));
    ASSERT_NE(tables.FindUIString(1), nullptr);
    EXPECT_EQ(tables.FindUIString(1)->text, u"OK");
    ASSERT_NE(tables.GetDistrict(1102), nullptr);
    EXPECT_EQ(tables.GetDistrict(1102)->sceneName, u"Lobby");
    ASSERT_NE(tables.GetDistrict(2), nullptr);
    EXPECT_EQ(tables.GetDistrict(2)->batchName, u"Test1");
    ASSERT_NE(tables.GetMazeInfo(10001), nullptr);
    EXPECT_EQ(tables.GetMazeInfo(10001)->sceneName, u"TestField");
    ASSERT_NE(tables.FindCharacterInfo(1000), nullptr);
    EXPECT_EQ(tables.FindCharacterInfo(1000)->classOpen, 1);
    ASSERT_NE(tables.FindClassSelectInfo(1), nullptr);
    ASSERT_NE(tables.GetCreateCloth(601), nullptr);
    ASSERT_NE(tables.GetUIPopUp(1131), nullptr) << "the name confirmation of a new character";

    // The class's weapon, then the twelve test items: a weapon, a second weapon and one per equipment slot.
    const uint32_t kItems[] = {111000001, 111000002, 121000001, 131000001, 131000002, 131000003, 131000004,
                               131000005, 131000006, 131000007, 131000008, 131000009, 131000010};
    // Paired with kItems by index: 121000001 at index 2 expects 2, and 131000001 at index 3
    // expects 11. The loop takes its bound from kItems alone, so an item added there needs its
    // type at the same place here.
    const uint8_t kEquipTypes[] = {1, 1, 2, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    for (size_t i = 0; i < std::size(kItems); ++i)
    {
        SCOPED_TRACE(kItems[i]);
        const tb_Item* item = tables.GetItem(kItems[i]);
        ASSERT_NE(item, nullptr);
        // The slot type is not in the item's own row: the item holds the key of a classify row,
        // and that row holds the type.
        const tb_Item_Classify* classify = tables.FindItemClassify(item->Item_Classify);
        ASSERT_NE(classify, nullptr);
        EXPECT_EQ(classify->SlotType, kEquipTypes[i]);
    }
}

TEST(TableSource, ALineThatDoesNotFitItsRecordIsRefusedWithItsNumber)
{
    struct Case
    {
        const char* name;
        const char* source;
        const char* error;
    };
    const Case cases[] = {
        {"too few columns", "120\t1\n", "line 1: 2 columns, the record has 3 fields"},
        {"too many columns", "\n120\t1\tx\ty\n", "line 2: 4 columns, the record has 3 fields"},
        {"number too wide", "70000\t1\tx\n", "line 1: column 1 (\"70000\") does not fit its field"},
        {"not a number", "12a\t1\tx\n", "line 1: column 1 (\"12a\") does not fit its field"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string file;
        std::string error;
        EXPECT_FALSE(MakeTableFileFromSource("tb_UI_String", c.source, file, error));
        EXPECT_EQ(error, c.error);
    }
}

// Each column of an interaction object holds its own number (texts "c" and the number), so that every named
// field shows the place it is read from.
TEST(TableSource, TheInteractionObjectNamesItsColumnsAtTheirPlaces)
{
    Testing::LooseTableConfig config;
    // The columns that hold text. The set must agree with the record: a number column listed here
    // would get a value such as "c10", which is refused as not fitting its field.
    const std::set<int> texts = {3, 9, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
    std::string line;
    for (int column = 1; column <= 47; ++column)
    {
        // The tab goes before every column but the first, so the line does not end in an extra
        // empty column.
        if (column > 1) line += '\t';
        line += (texts.count(column) ? "c" : "") + std::to_string(column);
    }
    TempDir sources;
    sources.Write("tb_Interaction_Object.tsv", line + "\n");
    TempDir root;
    std::string error;
    ASSERT_TRUE(BuildTableDataRoot(sources.Path(), Testing::TableRoot(root), error)) << error;
    GameTableManager tables;
    ASSERT_TRUE(tables.LoadAll(Testing::TableRoot(root)));
    // Column 1 is the key and holds 1, so the row is found under 1.
    const tb_Interaction_Object* row = tables.FindInteractionObject(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->renderingType, 7);
    EXPECT_EQ(row->hasModel, 8);
    EXPECT_EQ(row->modelName, u"c9");
    EXPECT_EQ(row->renderingFlag, 10);
    EXPECT_EQ(row->noEnable, 11);
    EXPECT_EQ(row->enablingEpisode, 14u);
    EXPECT_EQ(row->classRestriction, 15u);
    EXPECT_EQ(row->requiredEpisode, 18u);
    EXPECT_EQ(row->runLimit, 21);
    EXPECT_EQ(row->timeMs, 22u);
    EXPECT_EQ(row->range, 23u);
    // The first and last names pin both ends of the run: c32 to c39 are eight columns, with texts
    // of other fields on either side in 31 and 40.
    EXPECT_EQ(row->motionNames.front(), u"c32");
    EXPECT_EQ(row->motionNames.back(), u"c39");
    EXPECT_EQ(row->enableEffect, u"c40");
    EXPECT_EQ(row->enableEffectValue, 41.0f);
    EXPECT_EQ(row->enableEffectVectors, (std::array<int16_t, 6>{42, 43, 44, 45, 46, 47}));
}

// A line whose every column holds its own number (texts "c" and the number).
std::string NumberedColumns(int columns, const std::set<int>& texts = {})
{
    std::string line;
    for (int column = 1; column <= columns; ++column)
    {
        if (column > 1) line += '\t';
        line += (texts.count(column) ? "c" : "") + std::to_string(column);
    }
    // For example, 4 columns give 1, 2, 3 and 4 parted by tabs. The count passed in must equal the
    // record's number of fields, or the build refuses the line.
    return line + "\n";
}

// The enhancement windows read their tables' columns by name; each name reads the column of its place.
TEST(TableSource, TheEnhancementTablesNameTheirColumnsAtTheirPlaces)
{
    Testing::LooseTableConfig config;
    TempDir sources;
    // The largest number in these rows is 84, which fits even a signed byte, so no column is
    // refused for its width.
    sources.Write("tb_Reinforce.tsv", NumberedColumns(84));
    sources.Write("tb_Item_Evolution.tsv", NumberedColumns(20));
    sources.Write("tb_Reinforce_Exchange.tsv", NumberedColumns(6));
    sources.Write("tb_Random_Change.tsv", NumberedColumns(8));
    sources.Write("tb_Rank_Change.tsv", NumberedColumns(4));
    sources.Write("tb_Random_Option.tsv", NumberedColumns(80));
    sources.Write("tb_Item.tsv", NumberedColumns(66, {21}));
    TempDir root;
    std::string error;
    ASSERT_TRUE(BuildTableDataRoot(sources.Path(), Testing::TableRoot(root), error)) << error;
    GameTableManager tables;
    ASSERT_TRUE(tables.LoadAll(Testing::TableRoot(root)));
    const tb_Reinforce* reinforce = tables.Find<tb_Reinforce>(1);
    ASSERT_NE(reinforce, nullptr);
    EXPECT_EQ(reinforce->MaxLevel(), 2);
    EXPECT_EQ(reinforce->UpCountLimit(), 3);
    // Costs are held in runs of ten levels, indexed from 0: ether in columns 5 to 14, gold from 15
    // and soul points from 25. Level 1 of gold is therefore 16, and level 9 of soul points is 34.
    EXPECT_EQ(reinforce->EtherCost(0), 5);
    EXPECT_EQ(reinforce->GoldCost(1), 16);
    EXPECT_EQ(reinforce->SoulPointCost(9), 34);
    EXPECT_EQ(reinforce->FirstMaterialId(0), 35);
    EXPECT_EQ(reinforce->FirstMaterialCount(0), 45);
    EXPECT_EQ(reinforce->SecondMaterialId(0), 55);
    EXPECT_EQ(reinforce->SecondMaterialCount(0), 65);
    EXPECT_EQ(reinforce->StatPercent(0), 75.0f);
    // Ten is the first index past the run. Column 15 comes next in the row, so a read that ran on
    // into it would give 15 instead of 0.
    EXPECT_EQ(reinforce->EtherCost(10), 0) << "a level past the table reads nothing";
    const tb_Item_Evolution* evolution = tables.FindItemEvolution(1);
    ASSERT_NE(evolution, nullptr);
    EXPECT_EQ(evolution->CandidateCount(), 2);
    EXPECT_EQ(evolution->MaterialItemId(), 4u);
    EXPECT_EQ(evolution->MaterialCount(), 5);
    EXPECT_EQ(evolution->EtherCost(), 6);
    EXPECT_EQ(evolution->GoldCost(), 7);
    EXPECT_EQ(evolution->SoulPointCost(), 8);
    EXPECT_EQ(evolution->Candidate(0), 9u);
    // Index 5 reaches column 14, so the candidates from index 0 at column 9 take six columns in a
    // row.
    EXPECT_EQ(evolution->Candidate(5), 14u);
    const tb_Reinforce_Exchange* exchange = tables.Find<tb_Reinforce_Exchange>(1);
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->Group(), 2);
    EXPECT_EQ(exchange->GiveItemId(), 3u);
    EXPECT_EQ(exchange->GiveCount(), 4);
    EXPECT_EQ(exchange->GetItemId(), 5u);
    EXPECT_EQ(exchange->GetUnit(), 6);
    const tb_Random_Change* change = tables.FindRandomChange(1);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->MaxPins(), 2);
    EXPECT_EQ(change->MaterialItemId(), 3u);
    // The index counts from 0, and index 4 lands on the row's last column, 8.
    EXPECT_EQ(change->NeededCount(4), 8);
    const tb_Rank_Change* rank = tables.FindRankChange(1);
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->MaterialItemId(), 2u);
    EXPECT_EQ(rank->MoneyFactor(), 3);
    EXPECT_EQ(rank->EtherFactor(), 4);
    ASSERT_NE(tables.FindRandomOption(1), nullptr);
    EXPECT_EQ(tables.FindRandomOption(1)->RandomChangeId(), 80u);
    const tb_Item* item = tables.GetItem(1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->AttackMin(), 24);
    EXPECT_EQ(item->AttackMax(), 25);
    // Defence starts at 27, not 26: one column lies between the attack pair and the defence pair.
    EXPECT_EQ(item->DefenceMin(), 27);
    EXPECT_EQ(item->DefenceMax(), 28);
    EXPECT_EQ(item->ReinforceOptionId(), 49u);
    EXPECT_EQ(item->EvolutionId(), 51u);
    EXPECT_EQ(item->ItemLevel(), 52);
    EXPECT_EQ(item->UnsealMax(), 65);
    EXPECT_EQ(item->RestoreMax(), 66);
}
} // namespace
