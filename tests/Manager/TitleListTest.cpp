// The local character's title list: the entries of its class with their option texts, the states of the load's
// two lists, the sort with owned titles first, the worn titles and their removal.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CTitleList.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Loads a small title table for a local player of class 3 and checks what the title list singleton
// makes of it. The table rows are written first, then the player is made, since a load picks
// titles by the player's class. Text lookups go through two stub functions whose output shows
// which one was called and with what. Worn titles are kept apart from the loaded entries, so
// clearing the list does not reset them.
constexpr uint8_t kClass = 3;

// The second value of f3_4 holds the class. Title 1 uses class 0 and is still listed for a player
// of class 3.
tb_Title_Info Title(uint32_t id, uint8_t titleClass, uint16_t order)
{
    tb_Title_Info row{};
    row.id = id;
    row.f3_4[1] = titleClass;
    row.f5 = order;
    return row;
}

Testing::CharacterTableRows TitleRows()
{
    Testing::CharacterTableRows rows;
    tb_Title_Info described = Title(1, 0, 5);
    described.f14_18 = {900, 50, 60, 70, 80};      // 900 is looked up as 1100
    // Values pair with the option ids above by index, so 12.7 belongs to 900 and 0.0 to 60.
    described.f19_23 = {12.7f, 1.0f, 0.0f, 2.0f, 3.0f};
    tb_Title_Info owned = Title(2, kClass, 900);
    // Option 50 with 5.0 would give a text, as it does in title 1. The option kind set below is
    // thus the only reason for an empty description.
    owned.f14_18[0] = 50;
    owned.f19_23[0] = 5.0f;
    owned.f8_13[1] = 1; // an option kind: not described
    // Its order of 1 would put it ahead of the other rows if the class filter let it through.
    tb_Title_Info otherClass = Title(3, kClass + 1, 1);
    rows.titles = {described, owned, otherClass};
    tb_Option_String numbered{};
    numbered.id = 1100;
    numbered.textId = 10;
    tb_Option_String plain{};
    plain.id = 250;
    plain.textId = 11;
    tb_Option_String hidden{};
    hidden.id = 280;
    hidden.f5_6[0] = 4;
    rows.optionStrings = {numbered, plain, hidden};
    return rows;
}

class TitleListTest : public ::testing::Test
{
protected:
    TitleListTest()
    {
        player.SetClassId(kClass);
        // The number stub builds its text from single characters. Text id 10 gives '0' + 10, which
        // is a colon, and 12 gives its last digit 2, so the result is "#:=2".
        titles.SetServices({.text = [](uint16_t id) { return id == 11 ? std::u16string(u"plain") : std::u16string(); },
                            .formatNumber = [](uint16_t id, int32_t number)
                            { return u"#" + std::u16string(1, static_cast<char16_t>(u'0' + id)) + u"=" +
                                     std::u16string(1, static_cast<char16_t>(u'0' + number % 10)); }});
    }
    ~TitleListTest() override
    {
        // Clearing leaves the worn titles in place, so they are zeroed separately to keep them out
        // of the next test.
        titles.Clear();
        titles.SetEquippedTitles({0, 0, 0, 0});
        titles.SetServices({});
        objects.DestroyMyPlayer();
    }

    Testing::CharacterTables tables{TitleRows()};
    CObjectMng objects;
    // Made from the object manager above, so it must stay declared after it.
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 5, "me");
    CTitleList& titles = CTitleList::GetInstance();
};

TEST_F(TitleListTest, TheLoadKeepsTheClassesTitlesDescribesTheirOptionsAndSortsOwnedFirst)
{
    // Id 77 has no row in the table and must not produce an entry.
    titles.Load({.owned = {2, 77}, .open = {1}});
    EXPECT_TRUE(titles.IsLoaded());
    EXPECT_EQ(titles.GetTitle(3), nullptr) << "another class's title";
    const CTitleList::TitleInfo* described = titles.GetTitle(1);
    ASSERT_NE(described, nullptr);
    EXPECT_EQ(described->state, CTitleList::kOpen);
    // 900 -> 1100 takes the number branch (12.7 truncated); 50 -> 250 its text; slot 2's value is 0.0;
    // 70 -> 270 has no row; 80 -> 280 is of the undescribed kind.
    EXPECT_EQ(described->descriptions, (std::vector<std::u16string>{u"#\x3a=2", u"plain", u"titleNone"}));
    EXPECT_TRUE(titles.GetTitle(2)->descriptions.empty()) << "a slot with an option kind";
    ASSERT_EQ(titles.GetSortedTitles().size(), 2u);
    EXPECT_EQ(titles.GetSortedTitles()[0]->order, 900) << "owned (key 900) before open (key 100005)";
    EXPECT_EQ(titles.GetSortedTitles()[1]->order, 5);
}

TEST_F(TitleListTest, ANumberedTextThatComesOutEmptyIsKeptAsADescription)
{
    // The two stubs now differ in kind: plain texts are never empty and numbered ones are always
    // empty, so the empty first description can come only from the number branch.
    titles.SetServices({.text = [](uint16_t) { return std::u16string(u"plain"); },
                        .formatNumber = [](uint16_t, int32_t) { return std::u16string(); }});
    // Neither list names title 1, yet it still gets an entry with its descriptions.
    titles.Load({.owned = {}, .open = {}});
    ASSERT_NE(titles.GetTitle(1), nullptr);
    EXPECT_EQ(titles.GetTitle(1)->descriptions, (std::vector<std::u16string>{u"", u"plain", u"titleNone"}));
}

TEST_F(TitleListTest, WithoutALocalPlayerTheLoadChangesNothing)
{
    // The fixture's player reference must not be used after this line.
    objects.DestroyMyPlayer();
    titles.Load({.owned = {2}});
    EXPECT_FALSE(titles.IsLoaded());
    EXPECT_EQ(titles.GetTitle(2), nullptr);
}

TEST_F(TitleListTest, RemovingAWornTitleClearsEverySlotHoldingIt)
{
    titles.Load({.owned = {2}});
    // The first two values are the effect slots and the last two the display slots. Title 2 is
    // worn in one of each.
    titles.SetEquippedTitles({2, 9, 2, 8});
    EXPECT_EQ(titles.GetEffectTitle(0), 2);
    EXPECT_EQ(titles.GetDisplayTitle(0), 2);
    EXPECT_EQ(titles.GetDisplayTitle(1), 8);
    titles.RemoveTitle(2);
    EXPECT_EQ(titles.GetEffectTitle(0), 0);
    EXPECT_EQ(titles.GetDisplayTitle(0), 0);
    EXPECT_EQ(titles.GetEffectTitle(1), 9);
    // Removal keeps the entry and only takes its state back.
    EXPECT_EQ(titles.GetTitle(2)->state, CTitleList::kNotOpen);
    titles.Clear();
    EXPECT_FALSE(titles.IsLoaded());
    EXPECT_EQ(titles.GetDisplayTitle(1), 8) << "the worn titles stay";
}
} // namespace

namespace
{
TEST_F(TitleListTest, ASecondLoadWithoutAClearBuildsTheEntriesAnewWithTheirNewStates)
{
    titles.Load({.owned = {2}, .open = {1}});
    titles.SetEquippedTitles({2, 0, 2, 0});
    // Title 1 goes from open to owned, and title 2 is no longer named, so it falls back to not
    // open. With that, title 1 sorts first although title 2 led after the first load.
    titles.Load({.owned = {1}});
    ASSERT_EQ(titles.GetSortedTitles().size(), 2u) << "each title once";
    EXPECT_EQ(titles.GetTitle(1)->state, CTitleList::kOwned);
    EXPECT_EQ(titles.GetTitle(2)->state, CTitleList::kNotOpen);
    EXPECT_EQ(titles.GetSortedTitles()[0]->order, 5) << "the sorted list holds the new entries";
    EXPECT_EQ(titles.GetEffectTitle(0), 2) << "the worn titles stay";
}
} // namespace
