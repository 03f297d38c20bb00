// The record-card window over the shipped "akashicrecordmake" movie: its texts go once per loaded movie, the trade
// page's to its own sub-movie; every opening shows page 0 and the inventory, with the window's sounds; an opening
// without an NPC keeps the last NPC; a tab outside the four is kept; closing hides the card pop-up and releases the
// NPC's service mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/UI/InGame/DialogFixture.h"
#include "tests/UI/ItemEnhance/ItemEnhanceTesting.h"

namespace
{
constexpr uint32_t kCardNpcRow = 71;
constexpr uint32_t kCardNpcObject = 7100;

class AkashicRecordDialogTest : public Testing::DialogFixture<AkashicRecordDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        uiStrings[6036] = u"Record cards";
        uiStrings[953] = u"Synthesis";
        uiStrings[984] = u"Trade";
        uiText.Load();
    }
    void TearDown() override
    {
        objects.DeleteAll();
        DialogFixture::TearDown();
    }
    void Toggle(VTypedObject* npc)
    {
        panel->Toggle(AkashicRecordDialog_cl::kDialogType, npc);
        PumpAndUpdate();
        PumpAndUpdate();
    }
    bool Call(const char* name, std::vector<ScaleformScriptArg> args = {})
    {
        return Dialog()->GetMovieValue(AkashicRecordDialog_cl::kRootClip).GetMovie()->CallExternal(name, std::move(args));
    }

    const Testing::CharacterTables tables{{.npcs = {Testing::NpcRow(kCardNpcRow)}}};
    CObjectMng objects;
    Testing::UISoundLog sounds;
};

TEST_F(AkashicRecordDialogTest, TheTextsGoOncePerMovieAndEveryOpeningShowsPageZeroAndTheInventory)
{
    Toggle(nullptr);
    AkashicRecordDialog_cl* dialog = Dialog();
    ASSERT_TRUE(dialog->IsOpen());
    ASSERT_TRUE(Call("onAkashicrecordMakeTabClick", {3}));
    EXPECT_EQ(dialog->GetPage(), 3);
    Toggle(nullptr);
    Toggle(nullptr);
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->GetPage(), 0);
    const auto texts = Calls(AkashicRecordDialog_cl::kRootClip, "SetText");
    ASSERT_EQ(texts.size(), 1u) << "once for the loaded movie";
    ASSERT_EQ(texts[0].size(), 19u);
    EXPECT_EQ(texts[0][0], "Record cards");
    EXPECT_EQ(texts[0][1], "") << "a missing text goes as an empty one";
    EXPECT_EQ(Calls(AkashicRecordDialog_cl::kRootClip, "SetSynthesisText").size(), 1u);
    const auto trade = Calls(AkashicRecordDialog_cl::kTradePageClip, "SetAkashicrecordTradeText");
    ASSERT_EQ(trade.size(), 1u);
    EXPECT_EQ(trade[0][0], "Trade");
    EXPECT_EQ(Calls(AkashicRecordDialog_cl::kRootClip, "SetAkashicrecordMakeTabSelected"),
              (std::vector<std::vector<std::string>>{{"0"}, {"0"}}));
    EXPECT_EQ(Calls(AkashicRecordDialog_cl::kRootClip, "SetCardPopupVisible"),
              (std::vector<std::vector<std::string>>{{"false"}}));
    EXPECT_TRUE(FindDialog<InventoryDialog_cl>()->IsOpen());
    EXPECT_EQ(sounds.Take(), (Testing::UISoundLog::Sounds{{"Window_Normal", 2}, {"Window_Normal", 3}, {"Window_Normal", 2}}));
}

TEST_F(AkashicRecordDialogTest, AnOpeningWithoutAnNpcKeepsTheLastAndClosingReleasesItsServiceMark)
{
    CNpc* npc = objects.CreateNpc(hkvVec3(), kCardNpcObject, kCardNpcRow, "Archivist");
    ASSERT_NE(npc, nullptr);
    Toggle(npc);
    AkashicRecordDialog_cl* dialog = Dialog();
    EXPECT_TRUE(npc->HasServiceFlag(CNpc::kServiceDialogOpened));
    EXPECT_EQ(dialog->GetNpcObjectId(), kCardNpcObject);
    EXPECT_EQ(dialog->GetNpcTableId(), kCardNpcRow);
    Toggle(nullptr);
    EXPECT_FALSE(npc->HasServiceFlag(CNpc::kServiceDialogOpened));
    Toggle(nullptr);
    EXPECT_EQ(dialog->GetNpcObjectId(), kCardNpcObject) << "no NPC given: the last one stays";
    EXPECT_EQ(dialog->GetNpcTableId(), kCardNpcRow);
}

TEST_F(AkashicRecordDialogTest, ATabOutsideTheFourIsKept)
{
    Toggle(nullptr);
    for (const int32_t page : {1, 7, 2, -1})
    {
        ASSERT_TRUE(Call("onAkashicrecordMakeTabClick", {page}));
        EXPECT_EQ(Dialog()->GetPage(), page);
    }
}
} // namespace
