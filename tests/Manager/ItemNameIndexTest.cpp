// The item-name index: names filed by each character that counts, searches through the bucket of the first
// such character of the text with a whole-text filter, and the characters that are skipped.
#include "GameClient/Manager/CItemNameAutoCompleteManager.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
Testing::CharacterTableRows NameRows()
{
    Testing::CharacterTableRows rows;
    const struct
    {
        uint32_t id;
        const char16_t* name;
        uint8_t kind;
    } kItems[] = {{10, u"Potion R", 0},       {11, u"3 Ring", 0},  {12, u"Ring of 3 R", 0}, {13, u"Hidden Ring", 2},
                  {14, u"Potion R", 0},       {15, u"Axe 0", 0},   {16, u"Rare 3 R sword", 0}};
    for (const auto& item : kItems)
    {
        tb_Item row;
        row.id = item.id;
        row.Item_Script_ID = item.id + 1000;
        row.f11 = item.kind;
        rows.items.push_back(row);
        tb_item_script script;
        script.id = item.id + 1000;
        script.itemName = item.name;
        rows.itemScripts.push_back(script);
    }
    tb_Item unnamed;
    unnamed.id = 17;
    unnamed.Item_Script_ID = 9999;
    rows.items.push_back(unnamed);
    return rows;
}

std::vector<int32_t> Ids(const CItemNameAutoCompleteManager::NameMap& map)
{
    std::vector<int32_t> ids;
    for (const auto& [id, name] : map)
        ids.push_back(id);
    return ids;
}

class ItemNameIndexTest : public ::testing::Test
{
protected:
    ItemNameIndexTest() { names.Build(); }
    ~ItemNameIndexTest() override { names.Clear(); }

    Testing::CharacterTables tables{NameRows()};
    CItemNameAutoCompleteManager& names = CItemNameAutoCompleteManager::GetInstance();
};

TEST_F(ItemNameIndexTest, SearchesFindTheNamesContainingTheWholeText)
{
    const struct
    {
        const char16_t* text;
        std::vector<int32_t> ids;
    } kCases[] = {
        {u"3 R", {11, 12, 16}},      // the digit and the space are skipped: the bucket of R, then the filter
        {u"Potion R", {10, 14}},     // two items of one name, each under its own id
        {u"Ring", {11, 12}},         // the hidden ring (kind 2) is never indexed
        {u"0", {15}},                // the digit 0 counts
        {u"[]", {}},                 // only skipped characters
        {u"123 9", {}},
        {u"", {}},
        {u"Zebra", {}},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
        CItemNameAutoCompleteManager::NameMap result{{99, u"left over"}};
        names.Find(c.text, result);
        EXPECT_EQ(Ids(result), c.ids);
    }
    CItemNameAutoCompleteManager::NameMap result{{99, u"left over"}};
    names.Find(nullptr, result);
    EXPECT_TRUE(result.empty());
}

TEST_F(ItemNameIndexTest, ARepeatedCharacterFilesTheItemOnceAndSkippedOnesFileNothing)
{
    CItemNameAutoCompleteManager::NameMap bucket;
    names.CollectBucket(u"o", bucket);
    EXPECT_EQ(Ids(bucket), (std::vector<int32_t>{10, 12, 14, 16})) << "\"Potion\" files its o once";
    bucket.clear();
    names.CollectBucket(u" ", bucket);
    names.CollectBucket(u"3", bucket);
    names.CollectBucket(u"[", bucket);
    EXPECT_TRUE(bucket.empty());
    names.AddIndexEntry(u"o", 10, u"Renamed");
    names.AddIndexEntry(nullptr, 20, u"x");
    names.CollectBucket(u"o", bucket);
    EXPECT_EQ(bucket.at(10), u"Potion R") << "an item already in the bucket keeps its name";
    EXPECT_TRUE(CItemNameAutoCompleteManager::HasItem(bucket, 12));
    EXPECT_FALSE(CItemNameAutoCompleteManager::HasItem({}, 12));
}

TEST_F(ItemNameIndexTest, AText64CharactersLongIsCutTo63)
{
    names.AddIndexEntry(u"x", 30, std::u16string(63, u'x').c_str());
    CItemNameAutoCompleteManager::NameMap result;
    names.Find(std::u16string(64, u'x').c_str(), result);
    EXPECT_EQ(Ids(result), std::vector<int32_t>{30}) << "the 64th character is cut off";
}
} // namespace
