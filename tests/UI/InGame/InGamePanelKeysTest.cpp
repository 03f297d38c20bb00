// The in-game keys: Escape ends a drag before it closes anything, closes every stacked dialog on one press,
// and is swallowed while an item process runs; Enter confirms an open divide box and otherwise opens or leaves the
// chat input unless the cash shop is shown; the whisper reply walks through the whisper partners. In a personal
// room the room's setting window and placing take the keys last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using Testing::InGamePanelFixture;

// Puts two dialogs on the close stack before each test, so a key that something else takes can be
// told from one that closes dialogs: afterwards the inventory and the status dialog are either
// both still open or both gone.
class InGamePanelKeysTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        panel->ToggleUIMode(false);
        // The dialogs have to be loaded before the toggles below. A toggle on a dialog whose movie
        // is still missing returns false and is only reserved, which would fail the assertions
        // here and skip the test body.
        Loaded(ChattingDialog_cl::kDialogType);
        Loaded(kStatus);
        ASSERT_TRUE(panel->Toggle(kInventory, nullptr));
        ASSERT_TRUE(panel->Toggle(kStatus, nullptr));
        ASSERT_EQ(panel->GetCloseStack().size(), 2u);
    }
};

TEST_F(InGamePanelKeysTest, EscapeClosesBothStackedDialogsOnOnePressAndLeavesTheUIMode)
{
    ASSERT_TRUE(panel->IsUIMode());
    EXPECT_TRUE(panel->HandleEscapeKey());
    EXPECT_FALSE(Dialog(kInventory)->IsOpen());
    EXPECT_FALSE(Dialog(kStatus)->IsOpen());
    EXPECT_FALSE(panel->IsUIMode());
    // The result tells whether the key was taken. With the stack empty and UI mode left, the
    // second press returns false.
    EXPECT_FALSE(panel->HandleEscapeKey()) << "nothing is left to take it";
}

TEST_F(InGamePanelKeysTest, EscapeEndsAHeldSkillBeforeAnyDialogCloses)
{
    // The slot needs a skill first, or there would be nothing for the drag on slot 0 to hold.
    panel->Find<QuickSlotDialog_cl>()->SetSkill(0, 1001);
    panel->Icons().DragIcon(QuickSlotDialog_cl::kDialogType, 0);
    ASSERT_TRUE(panel->Icons().IsDraggingIcon(true));
    EXPECT_TRUE(panel->HandleEscapeKey());
    EXPECT_FALSE(panel->Icons().IsDraggingIcon(true));
    EXPECT_TRUE(Dialog(kInventory)->IsOpen());
    EXPECT_TRUE(Dialog(kStatus)->IsOpen());
    EXPECT_EQ(CountCalls("SetClearIcon"), 1u);
}

TEST_F(InGamePanelKeysTest, EscapeIsSwallowedWhileAnItemProcessRuns)
{
    panel->SetItemProcessLock(true);
    // True here means taken, not acted on: the press is used up while both dialogs stay open.
    EXPECT_TRUE(panel->HandleEscapeKey());
    EXPECT_TRUE(Dialog(kInventory)->IsOpen());
    EXPECT_TRUE(Dialog(kStatus)->IsOpen());
    panel->SetItemProcessLock(false);
}

TEST_F(InGamePanelKeysTest, EnterAndEscapeCloseTheTradeMessageBox)
{
    panel->CountBoxes().OpenTradeBox(1, 7001, 100, 1, 0, 0, false);
    // Enter passes the confirmation to the movie and does not end the box itself. The Escape after
    // it still finds the box, brings its state to 0 and so never reaches the stacked dialogs.
    EXPECT_TRUE(panel->HandleEnterKey());
    EXPECT_EQ(CountCalls("EnterTradeMessageBox"), 1u);
    EXPECT_TRUE(panel->HandleEscapeKey()) << "the open dialogs take no Escape, the trade box does";
    EXPECT_EQ(panel->CountBoxes().GetTradeBoxState(), 0);
    EXPECT_TRUE(Dialog(kInventory)->IsOpen());
    EXPECT_TRUE(panel->HandleEnterKey()) << "with the trade box closed Enter goes to the chat input";
}

TEST_F(InGamePanelKeysTest, EnterOpensAndLeavesTheChatInputUnlessTheCashShopIsShown)
{
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    QuillmarshUIBase_cl* shop = panel->GetHudWidget(kCashShopWidget);
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(shop, nullptr);
    // The shop's visibility decides where Enter goes, so it is set explicitly before each half of
    // the test instead of relying on the state after loading.
    shop->SetVisible(false);
    EXPECT_TRUE(panel->HandleEnterKey());
    EXPECT_TRUE(chat->IsWriteMode());
    EXPECT_TRUE(panel->HandleEnterKey());
    EXPECT_FALSE(chat->IsWriteMode()) << "a second Enter leaves the input";

    shop->SetVisible(true);
    // With the shop shown, Enter is not taken at all: the result is false and the chat input stays
    // closed.
    EXPECT_FALSE(panel->HandleEnterKey());
    EXPECT_FALSE(chat->IsWriteMode());
    shop->SetVisible(false);
}

TEST_F(InGamePanelKeysTest, TheWhisperReplyAnswersTheLatestSender)
{
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    EXPECT_FALSE(chat->ReplyToWhisper()) << "nobody whispered yet";
    EXPECT_FALSE(chat->IsWriteMode()) << "and nothing opened";
    chat->AddWhisperPartner(u"Ria");
    chat->AddWhisperPartner(u"Wren");
    std::vector<std::u16string> targets;
    // Two rounds are needed to tell repeating from stepping back. Ria whispered first and Wren
    // last; a reply that walked through the partners would give Wren and then Ria, but both rounds
    // give Wren. Each round closes the input again so that the next reply has to open it.
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_TRUE(chat->ReplyToWhisper());
        EXPECT_TRUE(chat->IsWriteMode());
        EXPECT_EQ(chat->GetInputChannel(), 5) << "a whisper";
        targets.push_back(chat->GetInputTarget());
        chat->ToggleChatInput();
        EXPECT_FALSE(chat->IsWriteMode());
    }
    EXPECT_EQ(targets, (std::vector<std::u16string>{u"Wren", u"Wren"})) << "only the latest sender is kept";
}

TEST_F(InGamePanelKeysTest, TheContainersTextFocusTakesEscapeAndItsCancelClosesTheTradeBox)
{
    // The call comes in from the movie's side, the way a focused text field reports itself. The
    // flag it sets ranks above the close stack, so the first Escape only clears the focus.
    Container()->CallExternal("SetFocusInputText", {VScaleformValue(true)});
    ASSERT_TRUE(panel->IsTextFocus());
    EXPECT_TRUE(panel->HandleEscapeKey());
    EXPECT_FALSE(panel->IsTextFocus());
    EXPECT_TRUE(Dialog(kInventory)->IsOpen()) << "the focus took the Escape";

    panel->CountBoxes().OpenTradeBox(2, 7001, 100, 1, 0, 0, false);
    // This time the box is ended by the movie's own cancel callback, with no key involved, and the
    // state must reach 0 just the same.
    Container()->CallExternal("onCancelTradeMessage", {});
    EXPECT_EQ(panel->CountBoxes().GetTradeBoxState(), 0);
}

TEST_F(InGamePanelKeysTest, KeysAreNotBlockedOutsideThePlayScene)
{
    // The answer is false even though the setup has left two dialogs open.
    EXPECT_FALSE(InGamePanel_cl::IsKeyInputBlocked());
}
// In a room, once nothing else takes Escape, it hides the setting window, then ends a placing (the cube inventory
// comes back); Enter confirms the setting window while the movie shows it.
TEST_F(InGamePanelKeysTest, InARoomTheSettingWindowAndThePlacingTakeTheKeysLast)
{
    constexpr int32_t kCubeInventory = 52;
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    rooms.EnterRoom(5);
    rooms.SetSettingVisible(true);
    VScaleformValue setting;
    ASSERT_TRUE(Container()->CreateObject(setting));
    setting.SetMember("visible", VScaleformValue(true));
    panel->GetMovieValue("InGamePanel").SetMember("m_MyroomSetting", setting);

    EXPECT_TRUE(panel->HandleEnterKey());
    EXPECT_EQ(CountCalls("DispatchMyRoomSettingOkEvent"), 1u);
    EXPECT_TRUE(panel->HandleEscapeKey());
    EXPECT_TRUE(rooms.IsSettingVisible()) << "the stacked dialogs take the first press";
    EXPECT_TRUE(panel->HandleEscapeKey());
    EXPECT_FALSE(rooms.IsSettingVisible());
    // The first call comes from SetSettingVisible(true) above, the second from the Escape that hid
    // the window. The first Escape, which closed the dialogs, adds none.
    EXPECT_EQ(Calls("InGamePanel", "SetMyroomSettingVisible"), (std::vector<std::vector<std::string>>{{"true"}, {"false"}}));

    rooms.SetPlacing(true);
    // The cube inventory must be closed at this point, or finding it open after the Escape would
    // prove nothing.
    EXPECT_FALSE(Dialog(kCubeInventory)->IsOpen());
    EXPECT_TRUE(panel->HandleEscapeKey());
    EXPECT_FALSE(rooms.IsPlacing());
    EXPECT_TRUE(Dialog(kCubeInventory)->IsOpen()) << "the cube inventory comes back";
    // Closes the cube inventory again. Left open, it would take the next Escape and the check for
    // an unclaimed key would fail.
    panel->Toggle(kCubeInventory, nullptr);
    EXPECT_FALSE(panel->HandleEscapeKey()) << "nothing is left to take it";
    EXPECT_FALSE(CMyRoomMgr::GetInstance().HandleConfirm()) << "no setting window";
    // The room manager is a singleton, so the room entered here would otherwise carry over into
    // later tests.
    rooms.Reset();
}
} // namespace
