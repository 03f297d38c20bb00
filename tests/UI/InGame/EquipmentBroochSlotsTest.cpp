// The equipment window's brooches over the shipped "equip" movie: a set on a shape part shows the set-effect
// button and a set on a costume part alone never does; the set-item sum uses the highest tier the worn pieces
// reach (three pieces of a 2/4 set the 2-piece tier, five the 4-piece tier only); a second set-effect choice
// before the answer sends nothing, and the choice is cut to 16 bits; the window keeps the tab its movie chose.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"
#include "tests/UI/ItemEnhance/ItemEnhanceTesting.h"

namespace
{
constexpr uint32_t kBroochWornCoat = 98001;
// The ring is given the coat's id as its second id in the item rows, because classification rows
// are made just for the coat and the brooch.
constexpr uint32_t kBroochWornRing = 98002;
constexpr uint32_t kBroochWornBrooch = 98010;
constexpr uint32_t kBroochWornSetItem = 5;
constexpr int32_t kBroochWornOption = 10;
// Three brooches of series 3, grade 2, in the part of slot 1 (sockets 0 to 2, set digit 1): 3 x 10000 + 1000 + 222.
constexpr uint16_t kBroochWornSetRow = 31222;

Testing::CharacterTableRows BroochWornRows()
{
    Testing::CharacterTableRows rows;
    rows.classifications = {Testing::EnhanceClassifyRow(kBroochWornCoat), Testing::EnhanceClassifyRow(kBroochWornBrooch, 52)};
    rows.items = {Testing::EnhanceItemRow(kBroochWornCoat, kBroochWornCoat), Testing::EnhanceItemRow(kBroochWornRing, kBroochWornCoat),
                  Testing::EnhanceItemRow(kBroochWornBrooch, kBroochWornBrooch, 2)};
    // The index follows the order of the items list above: 1 is the ring, 2 the brooch. Reordering
    // that list moves the set and brooch data to the wrong item.
    rows.items[1].setItemId = kBroochWornSetItem;
    rows.items[2].linkedKind = 6;
    // The series 3 here and the grade 2 passed for the brooch above give the digits of set row
    // 31222. Changing either one means changing that row id too, or the worn coat finds no set.
    rows.items[2].linkedValue = 3;
    rows.itemScripts = {Testing::EnhanceScriptRow(kBroochWornCoat, u"Coat", u"coat")};
    tb_Item_SetItem set;
    set.id = kBroochWornSetItem;
    // The three arrays are read by the same position: 2 pieces give the option 1.5, 4 pieces give
    // it 4.0, and the zero entries stand for no tier.
    set.requiredCounts = {2, 4, 0, 0, 0};
    set.optionIds1 = {kBroochWornOption, kBroochWornOption, 0, 0, 0};
    set.values1 = {1.5f, 4.0f, 0.0f, 0.0f, 0.0f};
    rows.itemSets = {set};
    Tb_Broach_Set broochSet;
    broochSet.id = kBroochWornSetRow;
    broochSet.effectTextId = 60200;
    // The icon name in the table has no extension; the slot test expects it to reach the movie as
    // "coatset.png".
    broochSet.text = u"coatset";
    rows.broochSets = {broochSet};
    return rows;
}

class EquipmentBroochSlotsTest : public Testing::DialogFixture<EquipmentDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The text id matches effectTextId of the brooch set, and the strings are loaded before
        // the window opens.
        uiStrings[60200] = u"Coat effect";
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        dialog = Open();
        ASSERT_TRUE(dialog && dialog->IsOpen());
        STBroochInfo record;
        // The brooch record is tied to server id 9801, the id the first test gives to the coat it
        // wears. A part worn under another server id has no brooches here.
        record.itemServerId = 9801;
        record.broochIds[0] = record.broochIds[1] = record.broochIds[2] = kBroochWornBrooch;
        CMyBroachManager::GetInstance().SetBroachInfo(&record);
    }
    void TearDown() override
    {
        dialog->ClearAll();
        // The brooch manager is a singleton, so the record put in by SetUp would otherwise stay
        // for the next test.
        CMyBroachManager::GetInstance().ClearAll();
        DialogFixture::TearDown();
    }
    void Wear(int32_t container, int32_t slot, uint32_t itemId, int64_t serverId)
    {
        STItemInfo item = Testing::ItemRecord(static_cast<int32_t>(itemId), serverId);
        // One character for each socket: the three leading ones match the three brooches of the
        // record in sockets 0 to 2.
        item.broochSockets = "111000000000000";
        ASSERT_TRUE(dialog->SetItem(container, slot, item));
    }
    // Gives the arguments of the latest call of the function. Without a call it gives an empty
    // list, so a comparison fails cleanly instead of reading the back of an empty vector.
    std::vector<std::string> Last(const char* function) const
    {
        const auto calls = Calls(EquipmentDialog_cl::kRootClip, function);
        return calls.empty() ? std::vector<std::string>{} : calls.back();
    }

    // As a member, the tables are in place before SetUp opens the window and stay until after
    // TearDown.
    const Testing::CharacterTables tables{BroochWornRows()};
    EquipmentDialog_cl* dialog = nullptr;
};

TEST_F(EquipmentBroochSlotsTest, AShapePartsSetShowsTheSetEffectButtonAndACostumePartsSetNever)
{
    struct Case
    {
        const char* name;
        int32_t container;
        std::string button;
    };
    for (const Case& c : {Case{"a costume part", 1, "false"}, Case{"a shape part", 0, "true"}})
    {
        // Takes off the part of the previous case, so the button's state comes from one worn part
        // alone.
        dialog->ClearAll();
        Wear(c.container, 1, kBroochWornCoat, 9801);
        dialog->RefreshBroochSlots();
        EXPECT_EQ(Last("SetVisibleSetEffectBtn"), std::vector<std::string>{c.button}) << c.name;
        int32_t index = 0;
        // The movie index goes by slot group, which is not the container number: container 0 is
        // group 2 and container 1 is group 3.
        ASSERT_TRUE(EquipmentDialog_cl::SlotToScaleformIndex(c.container == 0 ? 2 : 3, 1, index));
        // Each call for this slot overwrites the result, so the latest one decides; a right call
        // followed by a wrong one still fails.
        bool shown = false;
        for (const auto& call : Calls(EquipmentDialog_cl::kRootClip, "SetBroochSlot"))
            if (call[0] == std::to_string(index))
                shown = call == std::vector<std::string>{call[0], "2", "2", "2", "1", "coatset.png", "3", "3", "3"};
        EXPECT_TRUE(shown) << c.name << ": the three grades, the set grade and the set's icon";
    }
}

TEST_F(EquipmentBroochSlotsTest, TheSetItemSumUsesTheHighestTierTheWornPiecesReach)
{
    struct Case
    {
        int32_t pieces;
        float sum;
    };
    // One piece is below the first tier and gives 0. Five pieces reach both tiers yet give 4.0,
    // not 1.5 + 4.0 = 5.5, because the tiers replace each other.
    for (const Case& c : {Case{1, 0.0f}, Case{3, 1.5f}, Case{5, 4.0f}})
    {
        dialog->ClearAll();
        // The pieces are the same ring item in neighbouring slots, from slot 2 up to slot 6 for
        // five pieces. Their server ids differ, and each worn copy counts as a piece.
        for (int32_t piece = 0; piece < c.pieces; ++piece)
            Wear(2, 2 + piece, kBroochWornRing, 9810 + piece);
        EXPECT_FLOAT_EQ(dialog->SumSetItemOption(kBroochWornOption), c.sum) << c.pieces << " pieces";
        EXPECT_FLOAT_EQ(dialog->SumSetItemOption(kBroochWornOption + 1), 0.0f) << "another option";
    }
}

TEST_F(EquipmentBroochSlotsTest, ASecondSetEffectChoiceBeforeTheAnswerSendsNothing)
{
    // Both calls are accepted by the window, so the difference shows in what the peer receives:
    // one message, carrying the first choice.
    ASSERT_TRUE(DialogMovie()->CallExternal("onChangeSetEffect", {27001}));
    ASSERT_TRUE(DialogMovie()->CallExternal("onChangeSetEffect", {27002}));
    auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 6);
    EXPECT_EQ(sent[0].Sub(), 25);
    EXPECT_EQ(sent[0].Reader().U32(), 27001u);
}

TEST_F(EquipmentBroochSlotsTest, TheSetEffectChoiceIsCutTo16BitsAndANumberBeyondTheTypeSendsNone)
{
    struct Case
    {
        const char* name;
        double number;
        uint32_t sent;
    };
    // 70000 - 65536 = 4464 shows the cut. The last two cases do send a message, but its value is
    // 0: a number that does not fit the type is not wrapped to its low bits.
    const Case cases[] = {
        {"a buff id", 27001, 27001},
        {"cut to 16 bits", 70000, 4464},
        {"beyond 32 bits", 1e12, 0},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Closing and opening again drops the pending choice. Without this pair the second case
        // would send nothing, since no answer arrives in this test.
        panel->Toggle(EquipmentDialog_cl::kDialogType, nullptr);
        panel->Toggle(EquipmentDialog_cl::kDialogType, nullptr);
        ASSERT_TRUE(dialog->IsOpen()) << "opened again, no choice pending";
        ASSERT_TRUE(DialogMovie()->CallExternal("onChangeSetEffect", {c.number}));
        auto sent = Testing::SentBeforeMarker(socket, Peer());
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Reader().U32(), c.sent);
    }
}

TEST_F(EquipmentBroochSlotsTest, TheWindowKeepsTheTabItsMovieChose)
{
    // Each tab differs from the one before it, so a window that ignored the movie's call could not
    // pass all three.
    for (const int32_t tab : {3, 2, 1})
    {
        ASSERT_TRUE(DialogMovie()->CallExternal("EquipChangeTab", {tab}));
        EXPECT_EQ(dialog->GetEquipSelectTab(), tab);
    }
}
} // namespace
