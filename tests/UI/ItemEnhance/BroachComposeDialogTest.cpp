// The brooch composition window over the shipped "broochcompose" movie, opened by the use of a composition tool
// in the inventory: the first brooch fixes the series and a brooch of another series is refused; five materials
// enable the compose button with text 18016; the press sends the tool's and the five materials' places once, a
// second press before the reply sends nothing; the result shows the new brooch; closing gives every mark and the
// slot mode back and stops the window's loop sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/BroachComposeDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"
#include "tests/UI/ItemEnhance/ItemEnhanceTesting.h"

namespace
{
// The tool has a classification of its own, while the three brooches share kComposeBroochClassify.
// What separates the brooches is their series and, for the result, the grade 3 instead of 2.
constexpr uint32_t kComposeTool = 95001;
constexpr uint32_t kComposeBroochClassify = 95100;
constexpr uint32_t kComposeSeriesSeven = 95101;
constexpr uint32_t kComposeSeriesEight = 95102;
constexpr uint32_t kComposeResult = 95103;

Testing::CharacterTableRows ComposeRows()
{
    Testing::CharacterTableRows rows;
    rows.classifications = {Testing::EnhanceClassifyRow(kComposeTool, 68), Testing::EnhanceClassifyRow(kComposeBroochClassify, 52)};
    rows.items = {Testing::EnhanceItemRow(kComposeTool, kComposeTool), Testing::EnhanceItemRow(kComposeSeriesSeven, kComposeBroochClassify, 2),
                  Testing::EnhanceItemRow(kComposeSeriesEight, kComposeBroochClassify, 2),
                  Testing::EnhanceItemRow(kComposeResult, kComposeBroochClassify, 3)};
    // The indexes follow the order of the items above: 1 is series seven, 2 is series eight and 3
    // is the result. linkedValue carries the series, which the tests read back as the slot mode
    // argument.
    rows.items[1].linkedValue = 7;
    rows.items[2].linkedValue = 8;
    rows.items[3].linkedValue = 7;
    // The composed brooch's fixed options: a text option found through its key (850 + 200), a stat option, a
    // stat option of 0, a text option of its own id and a negative percent option.
    rows.items[3].optionKinds = {850, 80, 80, 1500, 81};
    // Kinds and values are paired by index, so both lists must keep the same length and order. The
    // pair 80 with 0 checks that a stat option without a value shows its name alone.
    rows.items[3].optionValues = {12, 5, 0, 3, -4};
    // Kinds 850, 80 and 81 are found under the kind plus 200, as rows 1050, 280 and 281, while
    // 1500 is found under its own id. The fourth field is the id of the text in uiStrings.
    rows.optionStrings = {tb_Option_String{1050, 0, 0, 18030, {}}, tb_Option_String{280, 0, 0, 18031, {}},
                          tb_Option_String{1500, 0, 0, 18032, {}}, tb_Option_String{281, 0, 0, 18033, {1, 0}}};
    rows.itemScripts = {Testing::EnhanceScriptRow(kComposeTool, u"Anvil", u"anvil"),
                        Testing::EnhanceScriptRow(kComposeSeriesSeven, u"Reed Brooch", u"reed"),
                        Testing::EnhanceScriptRow(kComposeSeriesEight, u"Moss Brooch", u"moss"),
                        Testing::EnhanceScriptRow(kComposeResult, u"Great Reed Brooch", u"reed2")};
    return rows;
}

class BroachComposeDialogTest : public Testing::DialogFixture<BroachComposeDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        uiStrings[18016] = u"Ready";
        uiStrings[18017] = u"Five brooches";
        uiStrings[18018] = u"All slots are full";
        uiStrings[49600] = u"Notice";
        uiStrings[18030] = u"Heals {0}";
        uiStrings[18031] = u"Attack";
        uiStrings[18032] = u"Guards {0}";
        uiStrings[18033] = u"Crit";
        // The strings have to be in uiStrings before Load, since the tests compare the texts that
        // the window sends to its movie.
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        inventory = FindDialog<InventoryDialog_cl>();
        // The server ids mirror the places: 7000 plus the slot number within kind 2. A material
        // added as 7003 must therefore go out as place 2, 3.
        ASSERT_TRUE(inventory->UpdateSlotItem(2, 0, Testing::ItemRecord(kComposeTool, 7000)));
        // Six brooches of one series, one more than the window takes, so that the full window can
        // be tested.
        for (int32_t n = 1; n <= 6; ++n)
            ASSERT_TRUE(inventory->UpdateSlotItem(2, n, Testing::ItemRecord(kComposeSeriesSeven, 7000 + n)));
        ASSERT_TRUE(inventory->UpdateSlotItem(2, 9, Testing::ItemRecord(kComposeSeriesEight, 7009)));
        ASSERT_TRUE(inventory->OpenBroochComposition(*inventory->GetSlot(2, 0)));
        PumpAndUpdate();
        PumpAndUpdate();
        dialog = Dialog();
        ASSERT_TRUE(dialog->IsOpen());
    }
    void TearDown() override
    {
        // The inventory was fetched after the base SetUp, so it is emptied before the base
        // TearDown runs.
        for (const int32_t kind : {2, 4, 13})
            inventory->ClearKind(kind);
        DialogFixture::TearDown();
    }
    std::vector<std::string> Last(const char* function) const
    {
        // Gives the arguments of the latest call, or an empty list if the movie never got one.
        // Comparing whole lists then fails plainly, but reading by index needs a call to have
        // happened.
        const auto calls = Calls(BroachComposeDialog_cl::kRootClip, function);
        return calls.empty() ? std::vector<std::string>{} : calls.back();
    }
    // The result tells whether the movie's callback was taken, not whether the window acted on it:
    // with four materials the press returns true and still nothing is sent.
    bool Press(const char* callback) { return DialogMovie()->CallExternal(callback, {}); }

    // Members are constructed before SetUp runs, so the rows are in place before the first item
    // record enters the inventory.
    const Testing::CharacterTables tables{ComposeRows()};
    Testing::UISoundLog sounds;
    InventoryDialog_cl* inventory = nullptr;
    BroachComposeDialog_cl* dialog = nullptr;
};

TEST_F(BroachComposeDialogTest, TheFirstBroochFixesTheSeriesAndAnotherSeriesIsRefusedWithoutTouchingTheSlot)
{
    EXPECT_EQ(panel->GetSlotMode(), BroachComposeDialog_cl::kCommonToolSlotMode);
    EXPECT_EQ(inventory->GetSlot(2, 0)->GetInUseMark(), 1) << "the tool is in use";
    // The first material sets the slot mode argument to its series, 7, which is what the next drop
    // is measured against.
    ASSERT_TRUE(dialog->DropItem(inventory->GetSlot(2, 1), 0));
    EXPECT_EQ(panel->GetSlotModeArgument(), 7);
    EXPECT_FALSE(dialog->DropItem(inventory->GetSlot(2, 9), 0));
    EXPECT_FALSE(dialog->GetMaterial(0).IsEmpty()) << "the slot keeps its material";
    EXPECT_EQ(inventory->GetSlot(2, 9)->GetInUseMark(), 0);
    // A double-click on a filled slot takes the material out again, which also gives back its mark
    // in the inventory.
    EXPECT_TRUE(dialog->DoubleClickItem(0));
    EXPECT_EQ(panel->GetSlotModeArgument(), 0) << "the last material gone, any series again";
    EXPECT_EQ(inventory->GetSlot(2, 1)->GetInUseMark(), 0);
    // The same brooch that was refused above is now accepted, so the refusal came from the fixed
    // series and not from the item.
    EXPECT_TRUE(dialog->DropItem(inventory->GetSlot(2, 9), 0));
    EXPECT_EQ(panel->GetSlotModeArgument(), 8);
}

TEST_F(BroachComposeDialogTest, FiveMaterialsEnableTheButtonAndOnePressSendsTheToolAndTheFivePlacesOnce)
{
    for (int32_t n = 1; n <= 4; ++n)
        dialog->AddMaterial(7000 + n);
    EXPECT_EQ(Last("SetEnableBroochComposeBtn"), std::vector<std::string>{"false"});
    EXPECT_EQ(Last("SetInfoText"), std::vector<std::string>{"Five brooches"});
    ASSERT_TRUE(Press("OnClickBroochCompose"));
    EXPECT_TRUE(Testing::SentBeforeMarker(socket, Peer()).empty()) << "four are not enough";
    dialog->AddMaterial(7005);
    EXPECT_EQ(Last("SetEnableBroochComposeBtn"), std::vector<std::string>{"true"});
    EXPECT_EQ(Last("SetInfoText"), std::vector<std::string>{"Ready"});
    dialog->AddMaterial(7006);
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), -1) << "a sixth brooch: the slots are full";
    // Two presses with no reply between them; the first one puts the window into its waiting
    // state.
    ASSERT_TRUE(Press("OnClickBroochCompose"));
    ASSERT_TRUE(Press("OnClickBroochCompose"));
    auto sent = Testing::SentBeforeMarker(socket, Peer());
    ASSERT_EQ(sent.size(), 1u) << "the second press waits for the reply";
    // The fields are read in the order they were sent, each read moving on: the tool's kind and
    // slot, the number of materials, then a kind and slot for each. Brooch 7001 in slot 1 goes out
    // as 2, 1; the server ids themselves are not sent.
    EXPECT_EQ(sent[0].Sub(), 35);
    Testing::PeerReader fields = sent[0].Reader();
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.U16(), 0) << "the tool";
    EXPECT_EQ(fields.U8(), 5);
    for (int32_t n = 1; n <= 5; ++n)
    {
        EXPECT_EQ(fields.U8(), 2);
        EXPECT_EQ(fields.U16(), n);
    }
    // While the reply is awaited the reset button is off and the window is not active.
    EXPECT_EQ(Last("SetEnableResetBtn"), std::vector<std::string>{"false"});
    EXPECT_FALSE(dialog->IsActive());
}

TEST_F(BroachComposeDialogTest, TheResultShowsTheNewBroochAndClosingGivesEverythingBack)
{
    for (int32_t n = 1; n <= 5; ++n)
        dialog->AddMaterial(7000 + n);
    ASSERT_TRUE(Press("OnClickBroochCompose"));
    // The new brooch has to be in the inventory first, because SetComposeResult gets only its
    // server id.
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 20, Testing::ItemRecord(kComposeResult, 7020)));
    // These two calls stand in for the server's reply: first the result, then the end of the wait.
    dialog->SetComposeResult(7020);
    dialog->SetWaitingReply(false);
    EXPECT_EQ(dialog->GetMaterialCount(), 0);
    EXPECT_FALSE(dialog->GetResult().IsEmpty());
    EXPECT_EQ(Last("SetResultBroochCompose")[1], "Great Reed Brooch");
    // The pairs give one line each: 850 with 12 is "Heals 12", 80 with 5 is "Attack +5", 80 with 0
    // is "Attack", 1500 with 3 is "Guards 3" and 81 with -4 is "Crit -4%". A positive stat gets
    // its plus sign, a negative one keeps its minus.
    EXPECT_EQ(Last("SetResultBroochCompose")[3], "Heals 12\nAttack +5\nAttack\nGuards 3\nCrit -4%")
        << "an id of 850 looks up row 1050 and takes its \"{0}\" form";
    EXPECT_EQ(Last("SetEnableResetBtn"), std::vector<std::string>{"true"});
    dialog->AddMaterial(7006);
    EXPECT_EQ(dialog->GetMaterialCount(), 0) << "new materials wait for the window to open again";
    // The window is open, so Toggle closes it; the checks below cover what closing has to give
    // back.
    panel->Toggle(BroachComposeDialog_cl::kDialogType, nullptr);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(panel->GetSlotMode(), 0);
    EXPECT_EQ(panel->GetSlotModeArgument(), 0);
    EXPECT_EQ(inventory->GetSlot(2, 0)->GetInUseMark(), 0) << "the tool";
    // Stops the test here if nothing was logged, since back() on an empty list is undefined.
    ASSERT_FALSE(sounds.played.empty());
    EXPECT_EQ(sounds.played.back().first, "stop Broach_Window_Loop");
}
} // namespace
