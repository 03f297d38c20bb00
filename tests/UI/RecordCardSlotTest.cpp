/*
 * Checks the record card slot: what it reads from its table row, where it finds itself on the
 * hot-key bar, and what it sends to the movie. The fixture writes item and record rows, loads them
 * and defines a cell clip, but leaves loading the in-game panel to the test that needs it. Init
 * binds a slot to a card id, and the getters and UpdateSlotInfo work from that binding. Hot-key
 * places live in the CMySkillList singleton, which the tests fill through PutOnCardPlace and
 * TearDown empties.
 */
#include "GameClient/UI/Widgets/VUserInterfaceCard.h"

#include <gtest/gtest.h>

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/WidgetTestFixture.h"

namespace
{
constexpr uint32_t kSlotCard = 3001, kShortAlternative = 3002, kGradeSeven = 3003, kPlainItem = 3004;

class RecordCardSlotTest : public Testing::WidgetTestFixture
{
protected:
    void SetUp() override
    {
        WidgetTestFixture::SetUp();
        OS::Testing::SetMessageBoxEcho(false);
        uiStrings = {{90, u"Fire card"}};
        // A cell clip of the test's own: no dialog of the program hands the card one.
        script.Clip("Cell").Define("Cell", "AkashicInit");
        Testing::WriteEmptyTables(root);
        std::vector<tb_Item> items;
        // Four ids get an item row but only three get a record row below, so kPlainItem fails to
        // bind for want of the record row alone.
        for (uint32_t id : {kSlotCard, kShortAlternative, kGradeSeven, kPlainItem})
        {
            tb_Item item{};
            item.id = id;
            items.push_back(item);
        }
        Testing::WriteTable<tb_Item>(root, "tb_Item", items);
        Testing::WriteTable<tb_Akashic_Records>(root, "tb_Akashic_Records",
                                                {Record(kSlotCard, 6, u"card_fire", u"card_fire_kid"),
                                                 Record(kShortAlternative, 4, u"card_ice", u"x"),
                                                 Record(kGradeSeven, 7, u"card_old", u"")});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        uiText.Load();
    }

    static tb_Akashic_Records Record(uint32_t id, uint8_t grade, const char16_t* icon, const char16_t* alternative)
    {
        tb_Akashic_Records record{};
        record.id = id;
        record.nameTextId = 90;
        record.f6_10[0] = grade;
        record.f11_13[0] = icon;
        // The second icon is the alternative shown for a low content age. A one-character name
        // such as "x" does not count as an icon, and the first one is used instead.
        record.f11_13[1] = alternative;
        return record;
    }

    void TearDown() override
    {
        // The skill list is a singleton that outlives the fixture, so places left in it would be
        // found by the next test.
        CMySkillList::GetInstance().m_aQuickCard = {};
        WidgetTestFixture::TearDown();
    }

    static void PutOnCardPlace(int32_t place, uint32_t cardItemId)
    {
        const auto id = static_cast<int32_t>(cardItemId);
        // Places count from 1 and entries from 0, so place 3 is entry 2. The place must be at
        // least 1, because 0 would turn into a huge index.
        CMySkillList::GetInstance().m_aQuickCard[static_cast<size_t>(place - 1)] = {id, id};
    }

    Testing::TempDir root;
};

TEST_F(RecordCardSlotTest, IconGradeClassAndNameFollowTheRecordRow)
{
    int32_t age = 15;
    // The callback reads the local variable by reference, so a later change of age shows in the
    // next GetIconPath call without a new Init. It must not be called after this test body ends.
    GetWidgetEnvironment().contentAge = [&age] { return age; };
    VUserInterfaceCard fire, ice, old, plain;
    ASSERT_TRUE(fire.Init(3, 1, 0, kSlotCard));
    ASSERT_TRUE(ice.Init(3, 2, 0, kShortAlternative));
    ASSERT_TRUE(old.Init(3, 3, 0, kGradeSeven));
    EXPECT_FALSE(plain.Init(3, 4, 0, kPlainItem));

    EXPECT_EQ(fire.GetCardName(), u"Fire card");
    EXPECT_EQ(std::string(fire.GetIconPath().AsChar()), "card_fire.png");
    age = 12;
    EXPECT_EQ(std::string(fire.GetIconPath().AsChar()), "card_fire_kid.png");
    EXPECT_EQ(std::string(ice.GetIconPath().AsChar()), "card_ice.png") << "a one-character alternative is no icon";
    EXPECT_EQ(std::string(plain.GetIconPath().AsChar()), "");

    // Grade 6 gives class 2 and grade 4 gives class 1. Grade 7 has no class and reports -1, the
    // same as a slot without a record row.
    EXPECT_EQ(fire.GetCardClass(), 2);
    EXPECT_EQ(ice.GetCardClass(), 1);
    EXPECT_EQ(old.GetCardClass(), -1);
    EXPECT_EQ(plain.GetCardClass(), -1);
    EXPECT_EQ(fire.GetSlotFlags(), 0u) << "neither shown nor empty";
}

TEST_F(RecordCardSlotTest, QuickSlotPositionIsTheFirstCardPlaceHoldingTheCard)
{
    // The hot-key bar's card places 1 to 5 are entries 0 to 4 of the skill list's card list.
    PutOnCardPlace(3, kSlotCard);
    PutOnCardPlace(5, kSlotCard);
    VUserInterfaceCard fire, ice, unbound;
    ASSERT_TRUE(fire.Init(3, 1, 0, kSlotCard));
    ASSERT_TRUE(ice.Init(3, 2, 0, kShortAlternative));
    // The card stands on places 3 and 5, and the lower one is reported. A card on no place and a
    // slot that was never bound both give -1.
    EXPECT_EQ(fire.GetQuickSlotPosition(), 3);
    EXPECT_EQ(ice.GetQuickSlotPosition(), -1);
    EXPECT_EQ(unbound.GetQuickSlotPosition(), -1);
}

TEST_F(RecordCardSlotTest, ShowingInitialisesTheCellAndHidingDeletesTheIcon)
{
    VUserInterfaceCard card;
    ASSERT_TRUE(card.Init(3, 4, 0, kSlotCard));
    // The panel is not loaded yet, so there is no movie to receive a DeleteIcon call.
    card.UpdateSlotInfo(false, 0);
    EXPECT_EQ(card.GetSlotFlags(), 0u) << "without the icon clip only the bit changes";

    LoadInGamePanel();
    VScaleformValue cell;
    ASSERT_TRUE(MovieOf(*panel)->GetVariable("Cell", cell));
    card.UpdateSlotInfo(true, 0, cell);
    EXPECT_TRUE(card.GetSlotFlags() & VUserInterfaceSlot::kSlotShown);
    // The cell receives the slot's position 4 and the full icon path, not the group 3. Hiding goes
    // through the icon clip instead, with group and position.
    EXPECT_EQ(MovieOf(*panel)->InvocationsOn("Cell"),
              (std::vector<ScaleformInvocation>{{"AkashicInit", {4, "card_fire.png"}}}));
    card.UpdateSlotInfo(false, 0);
    EXPECT_FALSE(card.GetSlotFlags() & VUserInterfaceSlot::kSlotShown);
    EXPECT_EQ(IconCalls(), (std::vector<ScaleformInvocation>{{"DeleteIcon", {3, 4}}}));
}

TEST_F(RecordCardSlotTest, AFailedReBindingLeavesNoCardBehind)
{
    PutOnCardPlace(2, kSlotCard);
    VUserInterfaceCard slot;
    ASSERT_TRUE(slot.Init(3, 1, 0, kSlotCard));
    ASSERT_EQ(slot.GetQuickSlotPosition(), 2);

    for (const uint32_t id : {kPlainItem, 9999u})
    {
        SCOPED_TRACE(id);
        // Binding a good card again at the start of each round makes the failing Init clear a live
        // card, not the empty state left by the round before.
        ASSERT_TRUE(slot.Init(3, 1, 0, kSlotCard));
        EXPECT_FALSE(slot.Init(3, 1, 0, id)) << "no record row, or no item at all";
        EXPECT_EQ(slot.GetRecordRow(), nullptr);
        EXPECT_EQ(std::string(slot.GetIconPath().AsChar()), "");
        EXPECT_EQ(slot.GetCardClass(), -1);
        EXPECT_EQ(slot.GetCardItemId(), 0u);
        // The card still stands on place 2 of the list, so -1 proves that the slot itself let go
        // of the card id.
        EXPECT_EQ(slot.GetQuickSlotPosition(), -1);
        EXPECT_EQ(slot.GetCardName(), u"");
    }
}
} // namespace
