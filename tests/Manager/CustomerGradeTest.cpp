// The NPC credit: discounts by benefit kind with the league's bonus, the grade rows looked up, the purchase-limit
// benefit on shop counts through the resets, and the notices of a credit update.
#include "GameClient/Manager/CCustomerGradeMgr.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A grade's row id is the credit key times 10 plus the grade, so key 4 has the rows 41, 42 and 45
// in this fixture.
constexpr int32_t kKey = 4;
constexpr int32_t kLimitedItem = 5501;

// The credit key leads to NPC 70, and that row's script id 700 to the name Mara, which the notices
// must show.
Testing::CharacterTableRows CreditRows()
{
    Testing::CharacterTableRows rows;
    tb_NPC npc{};
    npc.id = 70;
    npc.creditKey = kKey;
    npc.nameScriptId = 700;
    rows.npcs = {npc};
    tb_NPC_Script name{};
    name.id = 700;
    name.name = u"Mara";
    rows.npcNames = {name};
    return rows;
}

class CustomerGradeTest : public ::testing::Test
{
protected:
    CustomerGradeTest()
    {
        // A rate is stored in hundredths of a percent: 500 is 5 % and 20000 is 200 %. Kind 8 holds
        // item ids instead of a rate.
        tables.ReplaceTable("tb_Customer_Benefit",
                            std::vector<tb_Customer_Benefit>{{.id = 1, .kind = 1, .value = 500},
                                                             {.id = 2, .kind = 8, .f6_9 = {kLimitedItem, 0, 0, 0}},
                                                             {.id = 3, .kind = 4, .value = 20000}});
        // Grade 1 grants all three benefits, and the zeros fill unused places. f5 is the credit
        // count that belongs to the grade: 6 for grade 2 and 9 for the top grade.
        tables.ReplaceTable("tb_Customer_Grade",
                            std::vector<tb_Customer_Grade>{{.id = kKey * 10 + 1, .f2 = kKey, .f3 = 1, .f5 = 3,
                                                            .benefitIds = {1, 2, 3, 0, 0, 0}},
                                                           {.id = kKey * 10 + 2, .f2 = kKey, .f3 = 2, .f5 = 6},
                                                           {.id = kKey * 10 + 5, .f2 = kKey, .f3 = 5, .f5 = 9}});
        // The tables must be replaced before Load, which reads them; a test that replaces one
        // later has to load again.
        grades.Load();
        // Each notice becomes one string of id, name and value, so a notice without a value ends
        // in a space. The character-by-character narrowing is good for plain ASCII names only.
        grades.SetServices({.hasChatWindow = [this] { return chatWindow; },
                            .notify = [this](uint16_t id, const std::u16string& name, const std::u16string& value)
                            { notices.push_back(std::to_string(id) + " " + std::string(name.begin(), name.end()) + " " +
                                                std::string(value.begin(), value.end())); },
                            .showHelpPopupOnce = [this](int32_t id) { popups.push_back(id); }});
    }
    // The manager outlives the fixture, and its services hold a pointer to this object, so they
    // must be removed here. Clear runs as well because ResetAll keeps the second count map and the
    // NPC row ids. The league values are shared too and would change the discounts of later tests.
    ~CustomerGradeTest() override
    {
        grades.ResetAll();
        grades.Clear();
        grades.SetServices({});
        CLeagueManager::GetInstance().SetLeagueSkillValue(5, 0);
        CLeagueManager::GetInstance().SetLeagueSkillValue(6, 0);
    }

    Testing::CharacterTables tables{CreditRows()};
    CCustomerGradeMgr& grades = CCustomerGradeMgr::GetInstance();
    std::vector<std::string> notices;
    std::vector<int32_t> popups;
    bool chatWindow = true;
};

TEST_F(CustomerGradeTest, DiscountsFollowTheRatesOfTheLastGradeAndTheLeaguesBonus)
{
    ASSERT_NE(grades.GetNpcCredit(kKey), nullptr);
    EXPECT_EQ(grades.GetNpcCredit(kKey)->npcRowId, 70);
    grades.OnNpcCredit(kKey, {.creditKey = kKey, .grade = 1}, false);
    // The league's value counts in whole percent and is added to the benefit's rate: 5 % + 2 % = 7
    // %.
    CLeagueManager::GetInstance().SetLeagueSkillValue(6, 2);
    EXPECT_EQ(grades.ApplyDiscount(1, 1000), 930) << "1000 - truncate(1000 x 0.07)";
    EXPECT_EQ(grades.ApplyDiscount(0, 1000), 1000);
    // Kind 7 has no benefit in this grade and no league bonus either, so the price stays as it is.
    EXPECT_EQ(grades.ApplyDiscount(7, 1000), 1000);
    EXPECT_EQ(grades.ApplyDiscount(4, 1000), 0) << "a rate above 100 % gives no negative price";
    EXPECT_FLOAT_EQ(grades.GetDiscountRate(9), 0.0f);
}

TEST_F(CustomerGradeTest, ThePurchaseLimitBenefitSurvivesTheShopResetsButNotTheFullOne)
{
    // Receiving the grade creates the item's entry with count 0 and the flag set, before anything
    // has been bought.
    grades.OnNpcCredit(kKey, {.creditKey = kKey, .grade = 1}, false);
    const ShopItemCount* entry = grades.GetShopItemCount(kLimitedItem);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->count, 0);
    EXPECT_EQ(entry->bonus, 1);
    grades.SetShopItemCount(kLimitedItem, 3);
    EXPECT_EQ(grades.GetShopItemCount(kLimitedItem)->bonus, 1) << "a count keeps the flag";
    grades.ResetShopItemCounts();
    // The entry is looked up afresh after each change instead of reusing the earlier pointer,
    // which a reset may leave without its entry.
    EXPECT_EQ(grades.GetShopItemCount(kLimitedItem)->count, 0);
    EXPECT_EQ(grades.GetShopItemCount(kLimitedItem)->bonus, 1);
    grades.SetShopItemCountEx(kLimitedItem, 2);
    grades.ResetAll();
    EXPECT_EQ(grades.GetShopItemCount(kLimitedItem), nullptr);
    EXPECT_EQ(grades.GetShopItemCountEx(kLimitedItem)->count, 2) << "the second map stays";
    EXPECT_EQ(grades.GetNpcCredit(kKey)->npcRowId, 70) << "the NPC row id stays";
}

TEST_F(CustomerGradeTest, AtTheTopGradeTheNextGradeIsTheTopOne)
{
    grades.OnNpcCredit(kKey, {.creditKey = kKey, .grade = 5, .creditCount = 9}, false);
    // -1 asks for the grade after the present one. Grade 5 has no row 46, so its own row 45 is
    // returned; the count of 9 meets that row's f5, which makes the grade reached.
    const tb_Customer_Grade* next = grades.GetGradeInfo(kKey, -1);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->id, kKey * 10 + 5);
    EXPECT_TRUE(grades.IsGradeReached(kKey));
    EXPECT_EQ(grades.GetGradeInfo(99, -1), nullptr) << "a key without a record";
}

// The rows' 16-bit keys hold no grade of a credit key beyond them: neither one whose number overflows 32 bits
// nor one that cut to 16 bits would name another key's row (3 and 5 here).
TEST_F(CustomerGradeTest, ACreditKeyWhoseGradeNumberLiesBeyondTheRowsKeysHasNoGrade)
{
    tables.ReplaceTable("tb_Customer_Grade", std::vector<tb_Customer_Grade>{{.id = 3}, {.id = 5}});
    grades.Load();
    // 214748365 x 10 + 1 = 2147483651 is past the signed 32-bit limit of 2147483647, and its low
    // 16 bits are 3. 6554 x 10 + 1 = 65541, and less 65536 that is 5.
    for (const int32_t key : {214748365, 6554})
    {
        SCOPED_TRACE(key);
        grades.OnNpcCredit(key, {.creditKey = key, .grade = 1}, false);
        EXPECT_EQ(grades.GetGradeInfo(key, 1), nullptr);
    }
}

// The rows' keys are unsigned 16-bit: a credit key whose grade number lies above the signed half still has its row.
TEST_F(CustomerGradeTest, ACreditKeyWhoseGradeNumberFillsTheUpperHalfOfTheRowsKeysHasItsGrade)
{
    // 6553 x 10 + 1 = 65531 still fits below 65535, but read as a signed 16-bit number it would be
    // -5 and the row would be missed.
    tables.ReplaceTable("tb_Customer_Grade", std::vector<tb_Customer_Grade>{{.id = 65531, .f2 = 6553, .f3 = 1}});
    grades.Load();
    grades.OnNpcCredit(6553, {.creditKey = 6553, .grade = 1}, false);
    const tb_Customer_Grade* row = grades.GetGradeInfo(6553, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, 65531);
}

TEST_F(CustomerGradeTest, AnUpdatePostsItsNoticesInOrder)
{
    // The record starts at grade 0 and count 0, so the gain of 2 is posted first and the new grade
    // after it, with its help pop-up.
    grades.OnNpcCredit(kKey, {.creditKey = kKey, .grade = 1, .creditCount = 2}, true);
    EXPECT_EQ(notices, (std::vector<std::string>{"21000 Mara 2", "21001 Mara 1"}));
    EXPECT_EQ(popups, std::vector<int32_t>{316});
    notices.clear();
    // The value posted is the gain, 6 - 2 = 4, not the total. The grade stays 1, so 21001 is not
    // repeated, and 6 meets the count of grade 2, which brings 21031.
    grades.OnNpcCredit(kKey, {.creditKey = kKey, .grade = 1, .creditCount = 6}, true);
    EXPECT_EQ(notices, (std::vector<std::string>{"21000 Mara 4", "21031 Mara "}));
    notices.clear();
    grades.OnNpcCredit(kKey, {.creditKey = kKey, .grade = 1, .creditCount = 6}, true);
    EXPECT_EQ(notices, std::vector<std::string>{"21031 Mara "}) << "an unchanged count at the next limit still says so";
    notices.clear();
    grades.OnNpcCredit(kKey, {.creditKey = kKey, .grade = 0, .creditCount = 0}, false);
    EXPECT_TRUE(notices.empty()) << "the login list posts nothing";
}

TEST_F(CustomerGradeTest, WithoutTheChatWindowAnUpdateTellsNothingAndShowsNoHelpPopup)
{
    // The service reads this field when it is called, so changing it after SetServices takes
    // effect.
    chatWindow = false;
    grades.OnNpcCredit(kKey, {.creditKey = kKey, .grade = 1, .creditCount = 6}, true);
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(popups.empty()) << "the grade's pop-up 316 follows its notice";
    EXPECT_EQ(grades.GetNpcCredit(kKey)->grade, 1) << "the record is kept all the same";
}
} // namespace
