/*
 * Answers the questions of GlobalKeyCommands and carries out its orders by looking up the live
 * objects at each call. The class has no fields, so nothing here can go stale when a panel, dialog
 * or player is created or destroyed between two keys. A missing panel, dialog or player is turned
 * into a plain answer such as false or 0, or into no action, and the caller never handles a null
 * pointer. Two number ranges meet here: dialog types go to GetDialog, while HUD widgets use a
 * combined index that HudWidgetAt converts.
 */
#include "GameClient/System/GlobalKeyHost.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/GeneralServices.h"
#include "GameClient/Core/IGeneralOptionLink.h"
#include "GameClient/Core/TextBuffer.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerInputLock.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/CXQAuthManager.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/UI/CashShop/WebCashShopDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Dungeon/CasualRaidEnterUI_cl.h"
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Gacha/GachaResultDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisMessage.h"
#include "Platform/Engine/VisScreenShot.h"
#include "Platform/OS/Clock.h"

#include <filesystem>
#include <string>

namespace
{
constexpr uint32_t kFirstRoomRow = 1;
// UI objects of the in-game panel by their index over dialogs and HUD widgets: 97 and up are the widgets.
constexpr int32_t kTooltipObject = 99;
// In the combined index, so HudWidgetAt turns it into widget 118 - 97 = 21.
constexpr int32_t kInfiniteTowerEntryObject = 118;

// Converts the combined index into the panel's own widget index: 99 becomes 2 and 113 becomes 16.
// A number below kDialogTypeCount would come out negative, so dialog types must not be passed
// here.
QuillmarshUIBase_cl* HudWidgetAt(const InGamePanel_cl& panel, int32_t objectIndex)
{
    return panel.GetHudWidget(objectIndex - InGamePanel_cl::kDialogTypeCount);
}

// An object that was never created counts as not shown, so callers can pass a lookup result
// unchecked.
bool IsShown(const QuillmarshUIBase_cl* object)
{
    return object && object->GetVisible();
}

// A modifier of a binding is held when its engine key (the key code less 127) is down; 127 is none.
bool IsModifierHeld(int32_t modifierCode)
{
    // A binding without a modifier is satisfied at once, so it also matches while some modifier
    // happens to be down.
    if (modifierCode == CKeyOption::kNoKey) return true;
    // A modifier code of 156, for example, asks the keyboard for engine key 29.
    return VInputManagerPC::GetKeyboard().IsKeyPressed(modifierCode - CKeyOption::kNoKey);
}

// Adapts a callback that returns nothing to the message box's form, which returns a bool; the
// wrapper always answers true. An empty callback stays null, so the box gets no callback instead
// of a wrapper with nothing to call.
MessageBoxCallback AnswerWith(IGlobalKeyHost::ButtonCallback onButton)
{
    if (!onButton) return nullptr;
    // The callback is moved into the wrapper, which then owns it and doesn't depend on the
    // parameter that ends with this call.
    return [onButton = std::move(onButton)](int32_t button)
    {
        onButton(button);
        return true;
    };
}
} // namespace

bool GlobalKeyHost::OfferKeyToItemTooltip(int32_t keyCode, int32_t state)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    // The cast gives null if the slot is empty or holds another kind of widget, and the key then
    // counts as not taken.
    auto* tooltip = panel ? dynamic_cast<ToolTip_cl*>(HudWidgetAt(*panel, kTooltipObject)) : nullptr;
    return tooltip && tooltip->OnKeyInput(keyCode, state);
}

bool GlobalKeyHost::IsDialogShown(int32_t dialogType) const
{
    const InGamePanel_cl* panel = GetInGamePanel();
    return panel && IsShown(panel->GetDialog(dialogType));
}

// Only the web cash shop is ever busy: while it waits for the shop's address a second open would ask again.
bool GlobalKeyHost::IsDialogBusy(int32_t dialogType) const
{
    const InGamePanel_cl* panel = GetInGamePanel();
    // Other dialog types are answered before the shop is looked up, so a new dialog with a waiting
    // state needs its own case here.
    if (!panel || dialogType != WebCashShopDialog_cl::kDialogType) return false;
    const WebCashShopDialog_cl* shop = panel->Find<WebCashShopDialog_cl>();
    return shop && shop->IsWaitingForAddress();
}

// Tells whether the dialog object exists, shown or not; IsDialogShown is the test for visibility.
bool GlobalKeyHost::HasDialog(int32_t dialogType) const
{
    const InGamePanel_cl* panel = GetInGamePanel();
    return panel && panel->GetDialog(dialogType);
}

// The character and the quest windows open on the local player.
void GlobalKeyHost::ToggleDialog(int32_t dialogType, bool withPlayer)
{
    // The panel receives null both when the dialog needs no player and when there is no local
    // player.
    if (InGamePanel_cl* panel = GetInGamePanel())
        panel->Toggle(dialogType, withPlayer ? CObjectMng::FindMyPlayer() : nullptr);
}

bool GlobalKeyHost::IsPanelInputBlocked() const
{
    // Without a panel nothing is blocked, which lets the screenshot key through where no in-game
    // panel exists.
    return GetInGamePanel() && InGamePanel_cl::IsKeyInputBlocked();
}

// The key switches the mode either way and leaves the open cursor windows open.
void GlobalKeyHost::ToggleUIMode()
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->ToggleUIMode(false);
}

bool GlobalKeyHost::IsUIModeFlagSet() const
{
    const InGamePanel_cl* panel = GetInGamePanel();
    return panel && panel->IsUIMode();
}

bool GlobalKeyHost::IsUIHidden() const
{
    const InGamePanel_cl* panel = GetInGamePanel();
    return panel && !panel->GetVisible();
}

void GlobalKeyHost::SetUIHidden(bool hidden)
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetVisible(!hidden);
}

bool GlobalKeyHost::HandleCloseKey()
{
    // Without a panel the answer is false, meaning the close key was not used.
    InGamePanel_cl* panel = GetInGamePanel();
    return panel && panel->HandleEscapeKey();
}

bool GlobalKeyHost::IsGachaResultShown() const
{
    return IsOpenDialog(FindDialog<GachaResultDialog_cl>());
}

// Both widgets get state 1, a release, because RunReleaseSteps asks only on release; a call for
// another state would report it wrongly. The raid entrance sees the key only if the maze entrance
// leaves it.
bool GlobalKeyHost::OfferKeyToEntryWidgets(int32_t keyCode)
{
    // A key the entrances leave goes on to the key commands.
    if (MazeEnterUI_cl* maze = FindDialog<MazeEnterUI_cl>(); maze && maze->OnMazeKey(keyCode, 1)) return true;
    CasualRaidEnterUI_cl* raid = FindDialog<CasualRaidEnterUI_cl>();
    return raid && raid->ProcessKey(keyCode, 1);
}

bool GlobalKeyHost::IsInfiniteTowerEntryShown() const
{
    return IsHudWidgetShown(kInfiniteTowerEntryObject);
}

// Expects the combined index, such as 113 or 118, and not the widget's own position.
bool GlobalKeyHost::IsHudWidgetShown(int32_t widget) const
{
    const InGamePanel_cl* panel = GetInGamePanel();
    return panel && IsShown(HudWidgetAt(*panel, widget));
}

void GlobalKeyHost::OpenPopup(int32_t popupId, ButtonCallback onButton)
{
    // The id is passed once cut to 16 bits and once whole, so ids must stay within 0 to 65535. The
    // highest one the key commands use, 52324, fits; 65536 would become 0.
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenPopup(static_cast<uint16_t>(popupId), popupId, AnswerWith(std::move(onButton)));
}

bool GlobalKeyHost::IsChatShownAndIdle() const
{
    const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    // Idle means the window is open but its text field has no focus, so a player who is typing is
    // left alone by ChangeUIMode.
    return chat && chat->IsOpen() && !chat->IsTextFocus();
}

void GlobalKeyHost::DisableChatWritingMode()
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->SetDisableChattingWritableMode();
}

void GlobalKeyHost::SendMacroChat(int32_t macro)
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->SendMacro(macro);
}

// The leading :: in the call picks the free function. Without it the name would find this member
// again and the call would never end. Text ids must fit in 16 bits, as 58247 does.
void GlobalKeyHost::AddChatSystemMessage(uint32_t textId)
{
    ::AddChatSystemMessage(static_cast<uint16_t>(textId));
}

void GlobalKeyHost::ReservePopup(int32_t popupId)
{
    // No callback goes along, so this suits notices whose button needs no reaction.
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->ReservePopup(static_cast<uint16_t>(popupId), nullptr, 0, nullptr, 0);
}

bool GlobalKeyHost::HasPlayer() const
{
    return CObjectMng::FindMyPlayer() != nullptr;
}

bool GlobalKeyHost::PlayerInputProcess(int32_t keyCode, int32_t state)
{
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    // False covers both a missing player and a key the player didn't use; in either case OnPress
    // leaves the interaction alone.
    return player && player->InputProcess(keyCode, state) != 0;
}

void GlobalKeyHost::PlayerCancelInteraction()
{
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->CancelInteraction();
}

void GlobalKeyHost::ShowHelpPopupOnce(int32_t popupId)
{
    CHelpPopupManager::GetInstance().ShowHelpPopupOnce(popupId);
}

void GlobalKeyHost::FollowPlayerWithCamera()
{
    CLogicCamera_cl::FollowLocalPlayer(false);
}

// The player's blocking byte is the cut-scene's hold on it. Windows that take the player's input while they are
// open (the cash shop, the market) hold it by the game logic's share and must still hear the close key.
bool GlobalKeyHost::IsPlayerBlocked() const
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player && (player->InputLock().GetInputLockBits() & LocalPlayerInputLock::kInputLockCutScene) != 0;
}

// The shop block's state byte read signed: 2 while the player's shop sells, 0 or -1 (255) while it has none.
int32_t GlobalKeyHost::GetPlayerPersonalShop() const
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    // The signed cast turns a stored 255 into -1, which RunReleaseSteps treats like 0. Read
    // unsigned, 255 would count as an active shop and shut the action table.
    return player ? static_cast<int8_t>(player->ShopStall().GetState()) : 0;
}

int32_t GlobalKeyHost::GetPlayerLevel() const
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player ? player->GetLevel() : 0;
}

int32_t GlobalKeyHost::GetMyPlayerId() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    // -1 stands for a missing object manager; it is not an id to send.
    return objects ? objects->GetMyPlayerID() : -1;
}

bool GlobalKeyHost::IsKeyForAction(int32_t action, int32_t keyCode) const
{
    const CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    const int32_t bound = keys.GetKeyCode(action);
    // An unbound action holds 127, so that value is refused first; otherwise key code 127 would
    // match every unbound action. The modifier is read from the keyboard at this moment, not from
    // the event, so a shortcut that fires on release needs its modifier still down when the main
    // key comes up.
    return bound != CKeyOption::kNoKey && bound == keyCode && IsModifierHeld(keys.GetModifierCode(action));
}

// Gives the bare key, without its modifier, and 127 if the action is unbound. Use IsKeyForAction
// to test a whole binding.
int32_t GlobalKeyHost::GetStoredActionKey(int32_t action) const
{
    return COptionManager::GetInstance().GetKeyOption().GetKeyCode(action);
}

int32_t GlobalKeyHost::GetKeyCaptureKind() const
{
    return COptionManager::GetInstance().GetKeyCaptureKind();
}

int32_t GlobalKeyHost::GetScreenshotKey() const
{
    return COptionManager::GetInstance().GetScreenShotKeyCode();
}

bool GlobalKeyHost::IsHideUIOnScreenshot() const
{
    return COptionManager::GetInstance().IsScreenshotWithoutUI();
}

// The character's gold is the inventory's; without the window there is none to spend.
int64_t GlobalKeyHost::GetPlayerMoney() const
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // With 0 as the answer, any positive price counts as too high in EnterPersonalRoom.
    return inventory ? inventory->GetMoney() : 0;
}

void GlobalKeyHost::ToggleQuickMenu()
{
    if (QuickMenuDialog_cl* menu = FindDialog<QuickMenuDialog_cl>()) menu->ToggleQuickMenu();
}

// Tells where the player is now; OwnsRoom tells whether there is a room at all. EnterPersonalRoom
// needs both, since an owner may be elsewhere.
bool GlobalKeyHost::IsInOwnRoom() const
{
    return CMyRoomMgr::GetInstance().IsMyRoom();
}

bool GlobalKeyHost::OwnsRoom() const
{
    return CMyRoomMgr::GetInstance().HasRoom();
}

// A new room's level and price: row 1 of the room table.
bool GlobalKeyHost::GetRoomRequirements(int32_t& requiredLevel, int64_t& price) const
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Myroom_Info* row = tables ? tables->GetMyroomInfo(kFirstRoomRow) : nullptr;
    // On failure both outputs keep the caller's values, so they mean something only after true is
    // returned.
    if (!row) return false;
    requiredLevel = static_cast<int32_t>(row->requiredLevel);
    price = row->price;
    return true;
}

void GlobalKeyHost::SendRoomEnterRequest(int32_t owner)
{
    CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_ENTER_REQ(owner, 0);
}

void GlobalKeyHost::SendRoomCreateRequest(int32_t room)
{
    CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_CREATE_REQ(room);
}

bool GlobalKeyHost::IsRoomEnterRequestBlocked() const
{
    // A missing player counts as blocked, so no room popup opens without one.
    return CMyRoomMgr::GetInstance().IsEnterRequestBlocked() || !HasPlayer();
}

bool GlobalKeyHost::IsPlayScene() const
{
    return SceneManager::GetInstance().IsPlaySceneCurrent();
}

bool GlobalKeyHost::IsDistrict() const
{
    // Compares the same single value as IsMaze, so the two can't both hold; a world of a third
    // kind fails both.
    return GameWorldManager::s_currentWorldKind == GameWorldManager::kDistrict;
}

bool GlobalKeyHost::IsMaze() const
{
    return GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze;
}

int32_t GlobalKeyHost::GetMazeKind() const
{
    // Read whatever the current world is, so the number describes the present place only after
    // IsMaze has answered true.
    return WorldResourceHandler::GetInstance().m_mazeKind;
}

bool GlobalKeyHost::HasCutSceneManager() const
{
    return g_Process.cutSceneManager != nullptr;
}

bool GlobalKeyHost::IsCutScenePlaying() const
{
    return g_Process.IsCutScenePlaying();
}

bool GlobalKeyHost::HandleCutSceneSkipKey(int32_t keyCode, int32_t state)
{
    // The manager is checked again here, so the call works even if HasCutSceneManager was not
    // asked first.
    return g_Process.cutSceneManager && g_Process.cutSceneManager->OnKeyEvent(keyCode, state);
}

int32_t GlobalKeyHost::GetCameraMode() const
{
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    return camera ? camera->m_iCameraMode : CAMERA_MODE_FOLLOW;
}

// Into "ScreenShot" under the option model's screenshot root (the data root without the model), named by the
// local time; none while the option model captures a key.
void GlobalKeyHost::TakeScreenshot(bool includeUI)
{
    const IGeneralOptionLink* link = CGeneral::GetOptionLink();
    // The screenshot key itself may be what the player is binding, and Screenshot doesn't check
    // for a capture, so the refusal has to be here.
    if (link && link->GetKeyCaptureKind() != 0) return;
    const std::string root = link ? link->GetScreenShotRoot() : std::string(CGeneral::GetInstance()->m_szDataRoot);
    char folder[260];
    SPrintf260(folder, "%s/%s", root.c_str(), "ScreenShot");
    std::error_code error;
    // The error_code forms report failure without throwing. The result is ignored because
    // create_directories also returns false when the folder already exists; the is_directory test
    // below decides.
    std::filesystem::create_directories(folder, error);
    // If the folder can't be made, or a plain file has its name, the picture goes to the current
    // directory.
    if (!std::filesystem::is_directory(folder, error)) CopyTextBuffer(folder, ".");
    const OS::SystemTime now = OS::GetLocalTime();
    char fileName[260];
    // Month, day and time are padded to two digits, so hour 7 is written 07 and names sort by
    // time. The name is no finer than a second, so two pictures within the same second get the
    // same one.
    SPrintf260(fileName, "%s\\QMScreenShot_%d%02d%02d[%02d-%02d-%02d]", folder, now.year, now.month, now.day, now.hour,
               now.minute, now.second);
    // The outcome only selects the message; the caller isn't told of a failure. Write protection
    // is suggested for every failure, whatever its cause.
    const bool saved = Vision::SaveScreenShot(fileName, includeUI, true);
    Vision::Message.Add("%s", saved ? "Saved screenshot ..." : "Screenshot could not be saved! Write protection?");
}

bool GlobalKeyHost::GetFeatureSwitch(int32_t index) const
{
    return CGeneral::GetInstance()->GetFeatureSwitch(index);
}

int32_t GlobalKeyHost::GetServerOption(int32_t optionId) const
{
    return CServerOptionManager::GetInstance().GetServerOption(optionId);
}

int32_t GlobalKeyHost::GetArenaMatchingState() const
{
    // Callers read 0 as no matching under way; any other phase makes TogglePartySearch show its
    // popup.
    return BattleArenaMatchState::GetInstance().GetMatchingPhase();
}

// Translates the sign-in manager's modes so that the key commands don't depend on its type. A mode
// without a case here becomes Other, for which OpenCashShop opens nothing.
IGlobalKeyHost::SignInMode GlobalKeyHost::GetSignInMode() const
{
    switch (CXQAuthManager::GetInstance().GetSignInMode())
    {
    case CXQAuthManager::kModeLauncher:
        return SignInMode::Launcher;
    case CXQAuthManager::kModeSteam:
        return SignInMode::Steam;
    default:
        return SignInMode::Other;
    }
}

bool GlobalKeyHost::IsShopWaitFlagSet() const
{
    return CXQAuthManager::GetInstance().IsShopWaiting();
}

void GlobalKeyHost::OpenShopWaitBox()
{
    // Goes to the same manager whose waiting state IsShopWaitFlagSet reads. This method doesn't
    // test that state, so callers ask first, as GlobalKeyCommands::OpenCashShop does.
    CXQAuthManager::GetInstance().OpenCashShop();
}
