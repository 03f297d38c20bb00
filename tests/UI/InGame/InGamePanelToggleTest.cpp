// Opening and closing dialogs through the panel: the refusals, the on-demand load, the close stack, the UI
// mode that follows the open cursor dialogs, and the dialog that shows an inventory kind.
#include <gtest/gtest.h>

#include <memory>

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/Cinema/CinemaTalkDialog_cl.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/InGame/RevivalDialog_cl.h"
#include "GameClient/UI/Party/PartyAutoSearchDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "Platform/Engine/VTypedObject.h"
#include "Platform/Engine/VisTypedEngineObject_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using Testing::InGamePanelFixture;

// The dialogs' flags: the status dialog 0xa7 (with the container), the cinema talk 0, the maze result 0x11, the NPC
// talk 0x87, the revival 0x10, the quick menu 0x1f0, the system menu 0x1 and the party auto-search 0x8.
constexpr int32_t kSystemMenu = 36;

// Each test starts with an activated panel and the UI mode off, so a mode found on later comes
// from a dialog the test itself opened.
class InGamePanelToggleTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        panel->ToggleUIMode(false); // the play scene leaves the mode the panel starts in
        // A fatal failure here keeps the test body from running, so no test judges the UI mode
        // from a wrong starting point.
        ASSERT_FALSE(panel->IsUIMode());
    }
};

TEST_F(InGamePanelToggleTest, RefusalsLeaveTheDialogAsItWas)
{
    // These dialogs are loaded beforehand because a toggle that has to wait for its movie returns
    // false too, and a refusal could not be told apart from a pending load.
    for (const int32_t type : {kStatus, CNpc::kTalkDialogType, PartyAutoSearchDialog_cl::kDialogType,
                               QuickMenuDialog_cl::kDialogType, CinemaTalkDialog_cl::kDialogType})
        Loaded(type);
    // The talk opened in DialogClip greets with the functions of its own movie.
    LendChildFunctions("DialogClip", "NPC_conv", "RenewalNPCTalkDialogThis");
    // One row sets up a single condition with arrange, toggles the dialog of the given type and
    // names the expected return value.
    struct Case
    {
        const char* name;
        int32_t type;
        std::function<void()> arrange;
        bool result;
    };
    // Conditions that depend on the dialog come in pairs: an open NPC talk refuses the status
    // dialog but lets the cinema talk open, and a shown cash shop refuses the status dialog but
    // lets the NPC talk open.
    const Case cases[] = {
        {"a widget index", 97, [] {}, false},
        {"an empty slot", 6, [] {}, false},
        {"a disabled dialog", kStatus, [&] { Dialog(kStatus)->SetEnable(false); }, false},
        {"a container dialog whose movie is missing", 1, [] {}, false},
        {"NPC talk open and a talk-hidden dialog", kStatus, [&] { Dialog(CNpc::kTalkDialogType)->SetVisible(true); },
         false},
        {"NPC talk open and a dialog it does not hide", CinemaTalkDialog_cl::kDialogType,
         [&] { Dialog(CNpc::kTalkDialogType)->SetVisible(true); }, true},
        {"the cash shop shown", kStatus, [&] { panel->GetHudWidget(kCashShopWidget)->SetVisible(true); }, false},
        {"the cash shop shown and NPC talk", CNpc::kTalkDialogType,
         [&] { panel->GetHudWidget(kCashShopWidget)->SetVisible(true); }, true},
        {"party auto-search open and any dialog", CinemaTalkDialog_cl::kDialogType,
         [&] { Dialog(PartyAutoSearchDialog_cl::kDialogType)->SetVisible(true); }, false},
    };
    // The NPC talk opens only for an NPC with his row: without one it closes again at once.
    const tb_NPC partnerRow{};
    // Declared after its row, the NPC is destroyed before it, so the row passed by address
    // outlives him.
    CNpc partner;
    partner.SetNpcRow(&partnerRow);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.arrange();
        QuillmarshDialogBase_cl* dialog = Dialog(c.type);
        // Read after arrange, so that only the toggle can account for a change. The pointer is
        // checked first because the widget index and the empty slot need not have a dialog behind
        // them.
        const bool wasOpen = dialog && dialog->IsOpen();
        EXPECT_EQ(panel->Toggle(c.type, c.type == CNpc::kTalkDialogType ? &partner : nullptr), c.result);
        if (dialog)
        {
            // An accepted toggle must flip the state and a refused one must keep it. The cinema
            // talk beside an open NPC talk goes from closed to open, while beside an open party
            // auto-search it stays closed.
            EXPECT_EQ(dialog->IsOpen(), c.result ? !wasOpen : wasOpen);
        }
        // All cases share one panel, so every condition is undone before the next. An NPC talk
        // left open would refuse the status dialog in the cash shop case for the wrong reason.
        // SetVisible is used because Toggle could itself be refused here.
        for (const int32_t type :
             {kStatus, CNpc::kTalkDialogType, PartyAutoSearchDialog_cl::kDialogType, CinemaTalkDialog_cl::kDialogType})
            Dialog(type)->SetVisible(false);
        panel->GetHudWidget(kCashShopWidget)->SetVisible(false);
        // Left disabled, the status dialog would be refused in the later cases whatever they
        // arrange.
        Dialog(kStatus)->SetEnable(true);
    }
}

TEST_F(InGamePanelToggleTest, AnOpenDialogCanAlwaysBeClosed)
{
    // The three dialogs are shown directly: through Toggle the open party auto-search would refuse
    // the talk, and the open talk would refuse the status dialog.
    Loaded(kStatus)->SetVisible(true);
    Loaded(PartyAutoSearchDialog_cl::kDialogType)->SetVisible(true);
    Loaded(CNpc::kTalkDialogType)->SetVisible(true);
    // Both the party auto-search and the NPC talk are open here, and either would refuse to open
    // the status dialog. Closing it passes, so those refusals apply to opening only.
    EXPECT_TRUE(panel->Toggle(kStatus, nullptr));
    EXPECT_FALSE(Dialog(kStatus)->IsOpen());
    EXPECT_TRUE(panel->Toggle(PartyAutoSearchDialog_cl::kDialogType, nullptr));
    EXPECT_FALSE(Dialog(PartyAutoSearchDialog_cl::kDialogType)->IsOpen());
}

TEST_F(InGamePanelToggleTest, AnAliveOnlyDialogKeepsItsStateWhileThePlayerIsDead)
{
    CObjectMng objects;
    Testing::MakeLocalPlayer(objects, 5, "me");
    // The player has to be dead before the toggle, since his state is what keeps the dialog
    // closed.
    objects.GetMyPlayer()->SetStatus(QuillmarshDialogBase_cl::kPlayerStatusDead);
    Loaded(kStatus);
    // The toggle reports success although the dialog stays closed, unlike the refusals above,
    // which return false. A caller cannot take true to mean that the dialog has opened.
    EXPECT_TRUE(panel->Toggle(kStatus, nullptr));
    EXPECT_FALSE(Dialog(kStatus)->IsOpen());
    EXPECT_FALSE(panel->IsUIMode());
}

TEST_F(InGamePanelToggleTest, AnOnDemandDialogOpensWithTheFirstRequestsDataOnceItsMovieIsThere)
{
    // Each smart pointer holds one reference of the test's own, so a count of 2 means that the
    // reservation holds the other.
    VSmartPtr<VisTypedEngineObject_cl> first = new VisTypedEngineObject_cl;
    VSmartPtr<VisTypedEngineObject_cl> second = new VisTypedEngineObject_cl;
    // Counted as a difference, because setting up the panel may have asked for movies already.
    const size_t loadsBefore = CountCalls("UILoad");
    // False here means not open yet rather than refused: the toggle is kept with its data until
    // the movie has arrived.
    EXPECT_FALSE(panel->Toggle(kItemInfo, first.GetPtr()));
    EXPECT_FALSE(panel->Toggle(kItemInfo, second.GetPtr())) << "the toggle is reserved";
    EXPECT_EQ(LoadedNames().back(), "informationitem");
    EXPECT_EQ(CountCalls("UILoad"), loadsBefore + 1) << "one request";
    EXPECT_FALSE(Dialog(kItemInfo)->IsOpen());
    // The second request neither replaces the first one's data nor starts another load.
    EXPECT_EQ(Dialog(kItemInfo)->GetReservedData(), first.GetPtr());
    EXPECT_EQ(first->GetRefCount(), 2) << "the reservation holds its own reference";

    // Advancing the movies only delivers the movie. The reserved toggle runs in the panel's next
    // update, so both steps are needed, in this order.
    movies.Advance(0.0f);
    EXPECT_FALSE(Dialog(kItemInfo)->IsOpen()) << "the dialog opens in its update";
    panel->OnPanelUpdate();
    EXPECT_TRUE(Dialog(kItemInfo)->IsOpen());
    // -1 means that no toggle is reserved any more, so a later update does not run it a second
    // time.
    EXPECT_EQ(Dialog(kItemInfo)->GetReservedDialogType(), -1);
    EXPECT_EQ(first->GetRefCount(), 1) << "and lets it go once it has run";
    EXPECT_EQ(Container()->InvocationsOn("ItemInfoDialog").front().function, "onToggleUI");
    EXPECT_TRUE(panel->IsUIMode()) << "a cursor dialog opened";
}

TEST_F(InGamePanelToggleTest, AReservedCharacterIsKeptByItsIdAndIsGoneOnceDestroyed)
{
    // The monster is created from table row 1, which therefore has to exist first. Declared before
    // the object manager, the tables are also destroyed after it.
    Testing::CharacterTables tables{{.monsters = {Testing::MonsterRow(1)}}};
    CObjectMng objects;
    CMonster* monster = objects.CreateMonster(hkvVec3(), 11, 1, 0, 0);
    ASSERT_NE(monster, nullptr);
    EXPECT_FALSE(panel->Toggle(kItemInfo, monster));
    // The cast gives the comparison the base pointer, the type in which the reservation hands its
    // object back.
    EXPECT_EQ(Dialog(kItemInfo)->GetReservedData(), static_cast<VTypedObject*>(monster));
    // The monster is destroyed between the reservation and the opening. A stored pointer would
    // dangle at this point, while a lookup by id finds nothing and gives null.
    ASSERT_TRUE(objects.DestroyMonster(11));
    EXPECT_EQ(Dialog(kItemInfo)->GetReservedData(), nullptr) << "looked up again, it is gone";
    movies.Advance(0.0f);
    panel->OnPanelUpdate();
    EXPECT_TRUE(Dialog(kItemInfo)->IsOpen()) << "the dialog still opens, without the character";
}

TEST_F(InGamePanelToggleTest, AnObjectWithoutAnOwnerOrAReferenceCountIsNotKept)
{
    // The capture has to stand before the toggle, which writes the message.
    Testing::LogCapture& log = CaptureLog();
    VTypedObject bare;
    // False would come back for a valid object as well, since the movie is still missing. The null
    // data and the logged message are what show that the object was turned down.
    EXPECT_FALSE(panel->Toggle(kItemInfo, &bare));
    EXPECT_EQ(Dialog(kItemInfo)->GetReservedData(), nullptr);
    EXPECT_TRUE(log.Contains("KeptObjectHandle::Keep>> a VTypedObject cannot be kept"));
}

TEST_F(InGamePanelToggleTest, EscapeDialogsStandOnTheCloseStackAndCloseTheSystemMenuFirst)
{
    Loaded(kSystemMenu);
    Loaded(kStatus);
    ASSERT_TRUE(panel->Toggle(kSystemMenu, nullptr));
    EXPECT_TRUE(panel->GetCloseStack().empty()) << "the system menu has no escape flag";
    // Opening the inventory closes the system menu, which is not on the close stack and so could
    // not be reached through it.
    ASSERT_TRUE(panel->Toggle(kInventory, nullptr));
    EXPECT_FALSE(Dialog(kSystemMenu)->IsOpen());
    ASSERT_TRUE(panel->Toggle(kStatus, nullptr));
    // The oldest dialog stands at the front and the newest at the back, the end from which
    // CloseTopDialog takes.
    EXPECT_EQ(panel->GetCloseStack(), (std::deque<QuillmarshDialogBase_cl*>{Dialog(kInventory), Dialog(kStatus)}));

    panel->CloseTopDialog();
    EXPECT_FALSE(Dialog(kStatus)->IsOpen()) << "the last opened goes first";
    // The inventory is still open, and one open cursor dialog is enough to keep the mode on.
    EXPECT_TRUE(panel->IsUIMode());
    // Toggling an open dialog closes it and takes it off the stack, so the stack does not keep
    // dialogs that are already closed.
    ASSERT_TRUE(panel->Toggle(kInventory, nullptr));
    EXPECT_TRUE(panel->GetCloseStack().empty());
    EXPECT_FALSE(panel->IsUIMode()) << "the last cursor dialog closed";
    // With an empty stack there is nothing to close, and the call leaves the mode alone.
    panel->CloseTopDialog();
    EXPECT_FALSE(panel->IsUIMode());
    // Removing a dialog that is not on the stack is allowed and changes nothing.
    panel->RemoveFromDialogStack(Dialog(kStatus));
    EXPECT_TRUE(panel->GetCloseStack().empty());
}

TEST_F(InGamePanelToggleTest, TheQuickMenuNeverSwitchesTheUIModeAndTheMazeResultClosesTheOthers)
{
    Loaded(QuickMenuDialog_cl::kDialogType);
    Loaded(MazeResultDialog_cl::kDialogType);
    Loaded(RevivalDialog_cl::kDialogType);
    Dialog(kInventory)->SetVisible(true); // open without the panel, so the mode is still off
    // With the inventory open, working out the mode anew would switch it on. It stays off, so
    // opening the quick menu does not touch the mode at all.
    ASSERT_TRUE(panel->Toggle(QuickMenuDialog_cl::kDialogType, nullptr));
    EXPECT_FALSE(panel->IsUIMode());
    Dialog(RevivalDialog_cl::kDialogType)->SetVisible(true);
    // The maze result closes the inventory but is a cursor dialog itself, so the mode is on after
    // the exchange.
    ASSERT_TRUE(panel->Toggle(MazeResultDialog_cl::kDialogType, nullptr));
    EXPECT_TRUE(panel->IsUIMode());
    EXPECT_FALSE(Dialog(kInventory)->IsOpen()) << "closed by the maze result";
    EXPECT_TRUE(Dialog(RevivalDialog_cl::kDialogType)->IsOpen()) << "not a cursor dialog";
    EXPECT_TRUE(Dialog(MazeResultDialog_cl::kDialogType)->IsOpen()) << "keeps open too";
}

TEST_F(InGamePanelToggleTest, SearchDialogFindsTheDialogOfAnInventoryKind)
{
    // Each pair is an inventory kind and the type of the dialog that shows it. Several kinds share
    // a dialog: 5, 6, 14, 16, 17 and 18 all lead to type 2.
    const std::pair<int32_t, int32_t> cases[] = {{0, 1},  {1, 1},  {3, 1},  {2, 0},  {4, 0},  {13, 0}, {5, 2},
                                                 {6, 2},  {14, 2}, {16, 2}, {17, 2}, {18, 2}, {11, 52}, {15, 76}};
    for (const auto& [kind, type] : cases)
        EXPECT_EQ(panel->SearchDialog(kind), Dialog(type)) << kind;
    // These kinds lie below, between and above the mapped ones, and each gives null, so a caller
    // has to check the result before using it.
    for (const int32_t kind : {-1, 7, 8, 9, 10, 12, 19, 40})
        EXPECT_EQ(panel->SearchDialog(kind), nullptr) << kind;
}
} // namespace
