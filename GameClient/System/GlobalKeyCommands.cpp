/*
 * Turns key events into interface commands and hands what is left to the local player. OnKeyInput
 * sorts events by state, and only a release (1) can run a command: RunReleaseSteps goes first, and
 * kKeyCommands is searched only if it answers ActionTable. RunReleaseSteps is an ordered chain
 * whose steps may end the key, send it to the player, or act and let it go on, so moving a step
 * changes which keys work in which situation. The game is read and changed through m_host; the
 * only state used directly is the UI-hide count, which lives in a cell owned elsewhere.
 */
#include "GameClient/System/GlobalKeyCommands.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/System/IGlobalKeyHost.h"

#include <array>

namespace
{
// Key actions of the key options.
constexpr int32_t kActionPickupItem = 28;
constexpr int32_t kActionUIModeChange = 40;
constexpr int32_t kActionUIHide = 41;
constexpr int32_t kActionCharacterInfo = 42;
constexpr int32_t kActionEquip = 43;
constexpr int32_t kActionInventory = 44;
constexpr int32_t kActionSkill = 45;
constexpr int32_t kActionQuest = 46;
constexpr int32_t kActionCommunity = 47;
constexpr int32_t kActionAchievement = 48;
constexpr int32_t kActionLeague = 49;
constexpr int32_t kActionMyRoom = 50;
constexpr int32_t kActionHelper = 51;
constexpr int32_t kActionPartySearch = 52;
constexpr int32_t kActionMemorial = 53;
constexpr int32_t kActionTrade = 54;
constexpr int32_t kActionMap = 55;
constexpr int32_t kActionSystemMenuAndClose = 56;
constexpr int32_t kActionKeyHelp = 57;
constexpr int32_t kActionCashShop = 58;
// First of kMacroCount consecutive actions: macro 0 is action 59 and macro 9 is action 68, so no
// other action may take a number in that range.
constexpr int32_t kActionMacroChat1 = 59;
constexpr int32_t kMacroCount = 10;
// A raw key code, not an action number: it is compared with the key directly, so no binding in the
// key options moves it.
constexpr int32_t kKeyCodeQuickMenu = 213;

// In-game panel dialog types.
constexpr int32_t kDialogInventory = 0;
constexpr int32_t kDialogShape = 1;
constexpr int32_t kDialogSkill = 3;
constexpr int32_t kDialogQuest = 8;
constexpr int32_t kDialogChat = 9;
constexpr int32_t kDialogNpcTalk = 13;
constexpr int32_t kDialogStatus = 16;
constexpr int32_t kDialogWorldMap = 20;
constexpr int32_t kDialogCommunity = 23;
constexpr int32_t kDialogQuickMenu = 32;
constexpr int32_t kDialogSoulMetry = 34;
constexpr int32_t kDialogSystemMenu = 36;
constexpr int32_t kDialogAchievement = 38;
constexpr int32_t kDialogPartySearch = 45;
constexpr int32_t kDialogPartyAutoSearch = 47;
constexpr int32_t kDialogHelperInfo = 53;
constexpr int32_t kDialogLeague = 55;
constexpr int32_t kDialogExchange = 64;
constexpr int32_t kDialogKeyHelp = 69;
constexpr int32_t kDialogWebCashShop = 93;
// Counted over dialogs and HUD widgets together, so it belongs in IsHudWidgetShown and not in
// IsDialogShown.
constexpr int32_t kHudWidgetBlockingKeys = 113;

constexpr int32_t kPopupRoomCreate = 22000;
constexpr int32_t kPopupRoomLevelTooLow = 22002;
constexpr int32_t kPopupRoomMoneyTooLow = 22003;
constexpr int32_t kPopupRoomEnter = 22004;
constexpr int32_t kPopupArenaMatching = 29119;
constexpr int32_t kPopupNotHere = 52324;
constexpr uint32_t kTextRoomNotHere = 29063;
constexpr uint32_t kTextAlreadyInRoom = 58247;
constexpr int32_t kHelpUIMode = 103;
constexpr int32_t kHelpWorldMap = 320;
constexpr int32_t kMazeKindRoomWorld = 6;
constexpr int32_t kMazeKindPlayerInput = 1;
constexpr int32_t kCameraModeLocked = 1;
// At this shop state neither the inventory key nor the action table is tried. Other states except
// 0 and -1 close the table but still let the inventory key work.
constexpr int32_t kPersonalShopBlocksKeys = 2;
constexpr int32_t kRoomKindFirst = 1;
constexpr int32_t kButtonConfirm = 0;

// One shortcut and its effect. The array size must equal the number of rows written: a spare row
// would be zero-filled, standing for action 0 with a null effect to call.
struct KeyCommandRow
{
    bool byKeyCode; // the row tests a fixed key code rather than an action's binding
    int32_t value;
    void (GlobalKeyCommands::*effect)();
};

// Tested top to bottom; the first match acts and ends the key.
constexpr std::array<KeyCommandRow, 16> kKeyCommands = {{
    {false, kActionEquip, &GlobalKeyCommands::ToggleEquipment},
    {true, kKeyCodeQuickMenu, &GlobalKeyCommands::ToggleQuickMenu},
    {false, kActionSkill, &GlobalKeyCommands::ToggleSkills},
    {false, kActionCharacterInfo, &GlobalKeyCommands::ToggleStatus},
    {false, kActionLeague, &GlobalKeyCommands::ToggleLeague},
    {false, kActionQuest, &GlobalKeyCommands::ToggleQuests},
    {false, kActionMap, &GlobalKeyCommands::ToggleWorldMap},
    {false, kActionCommunity, &GlobalKeyCommands::ToggleCommunity},
    {false, kActionAchievement, &GlobalKeyCommands::ToggleAchievements},
    {false, kActionHelper, &GlobalKeyCommands::ToggleHelperInfo},
    {false, kActionPartySearch, &GlobalKeyCommands::TogglePartySearch},
    {false, kActionMemorial, &GlobalKeyCommands::ToggleSoulMetry},
    {false, kActionTrade, &GlobalKeyCommands::ToggleExchange},
    {false, kActionMyRoom, &GlobalKeyCommands::EnterPersonalRoom},
    {false, kActionKeyHelp, &GlobalKeyCommands::ToggleKeyHelp},
    {false, kActionCashShop, &GlobalKeyCommands::OpenCashShop},
}};
} // namespace

void GlobalKeyCommands::OnKeyInput(int32_t keyCode, int32_t state)
{
    // The tooltip is asked only while the panel's input is open, and a key it takes goes no
    // further, whatever its state.
    if (m_host.IsPanelInputBlocked() || m_host.OfferKeyToItemTooltip(keyCode, state)) return;
    switch (state)
    {
    case 0:
        OnPress(keyCode);
        return;
    case 2:
    case 3:
        PassToPlayer(keyCode, state);
        return;
    case 1:
        break;
    default:
        return;
    }
    // Outside the play scene a release can do nothing but take a screenshot. Inside it the same
    // key is tested in RunReleaseSteps, after the steps that may end the key earlier.
    if (!m_host.IsPlayScene())
    {
        if (keyCode == m_host.GetScreenshotKey()) Screenshot();
        return;
    }
    OnReleaseInPlayScene(keyCode, state);
}

void GlobalKeyCommands::OnPress(int32_t keyCode)
{
    if (!m_host.HasPlayer()) return;
    // The player acts first, and its interaction is cancelled only if it used the key. The pickup
    // test here compares the stored key alone, without its modifier, whereas
    // CancelInteractionUnlessPickup also wants the modifier held.
    if (m_host.PlayerInputProcess(keyCode, 0) && keyCode != m_host.GetStoredActionKey(kActionPickupItem))
        m_host.PlayerCancelInteraction();
}

void GlobalKeyCommands::OnReleaseInPlayScene(int32_t keyCode, int32_t state)
{
    const ReleaseFlow flow = RunReleaseSteps(keyCode, state);
    if (flow == ReleaseFlow::Stop) return;
    // A key that matches no row still reaches the player, just as with ToPlayer; a matched row
    // keeps it from the player.
    if (flow == ReleaseFlow::ActionTable && RunActionTable(keyCode)) return;
    PassToPlayer(keyCode, state);
}

GlobalKeyCommands::ReleaseFlow GlobalKeyCommands::RunReleaseSteps(int32_t keyCode, int32_t state)
{
    // Comes before everything else, so while the web shop is shown a release neither cancels the
    // interaction nor takes a screenshot.
    if (m_host.IsDialogShown(kDialogWebCashShop)) return ReleaseFlow::Stop;
    CancelInteractionUnlessPickup(keyCode);
    // A blocked player still gets the key, but the UI, menu, screenshot and macro keys below are
    // skipped.
    if (m_host.HasPlayer() && m_host.IsPlayerBlocked()) return ReleaseFlow::ToPlayer;
    // The UI mode, UI hide and system menu steps act without returning, so the same key may also
    // trigger a later step or reach the player.
    if (m_host.IsKeyForAction(kActionUIModeChange, keyCode)) ChangeUIMode();
    if (m_host.IsKeyForAction(kActionUIHide, keyCode)) CycleUIHide();
    // HandleCloseKey stands last because it acts as well as answers: it must not run during a cut
    // scene, and the system menu is toggled only when it leaves the key unused.
    if (m_host.IsKeyForAction(kActionSystemMenuAndClose, keyCode) && m_host.HasCutSceneManager() &&
        !m_host.IsCutScenePlaying() && !m_host.HandleCloseKey())
        m_host.ToggleDialog(kDialogSystemMenu, false);
    if (keyCode == m_host.GetScreenshotKey())
    {
        Screenshot();
        return ReleaseFlow::Stop;
    }
    if (m_host.IsMaze())
    {
        if (m_host.HasCutSceneManager() && m_host.HandleCutSceneSkipKey(keyCode, state)) return ReleaseFlow::Stop;
        if (m_host.GetMazeKind() == kMazeKindPlayerInput)
        {
            // The key is delivered here, so the answer has to be Stop; ToPlayer would make
            // OnReleaseInPlayScene deliver it a second time.
            PassToPlayer(keyCode, state);
            return ReleaseFlow::Stop;
        }
    }
    // Stop, not ToPlayer: with this camera mode the release is dropped for the player too.
    if (m_host.GetCameraMode() == kCameraModeLocked) return ReleaseFlow::Stop;
    // While the options capture a key, a release must not send chat text. The loop has no break,
    // so a key bound to two macros sends both.
    if (m_host.GetKeyCaptureKind() == 0 && keyCode != kNoKey)
    {
        // A macro key sends its text and the key goes on to the dialog keys below.
        for (int32_t macro = 0; macro < kMacroCount; ++macro)
            if (m_host.IsKeyForAction(kActionMacroChat1 + macro, keyCode)) m_host.SendMacroChat(macro);
    }
    const int32_t personalShop = m_host.HasPlayer() ? m_host.GetPlayerPersonalShop() : 0;
    if (personalShop == kPersonalShopBlocksKeys) return ReleaseFlow::ToPlayer;
    const bool gachaOrTower = m_host.IsGachaResultShown() || m_host.IsInfiniteTowerEntryShown();
    // The inventory key is used up even when the gacha result or tower entry keeps the window from
    // toggling, so it doesn't fall through to the player.
    if (m_host.IsKeyForAction(kActionInventory, keyCode))
    {
        if (!gachaOrTower) m_host.ToggleDialog(kDialogInventory, false);
        return ReleaseFlow::Stop;
    }
    // The table opens only for shop states 0 and -1. State 1, for example, got past the inventory
    // test above but goes to the player here.
    if ((personalShop != 0 && personalShop != -1) || keyCode == kNoKey || gachaOrTower ||
        m_host.IsHudWidgetShown(kHudWidgetBlockingKeys))
        return ReleaseFlow::ToPlayer;
    // Asked last because the entry widgets may act on the key; the earlier checks must have let it
    // through first.
    return m_host.OfferKeyToEntryWidgets(keyCode) ? ReleaseFlow::Stop : ReleaseFlow::ActionTable;
}

// Answers whether a row matched, not whether its effect did anything: a league key that is
// switched off still counts as used. If one key is bound to both equipment and skills, only the
// equipment row runs, as it stands first.
bool GlobalKeyCommands::RunActionTable(int32_t keyCode)
{
    for (const KeyCommandRow& row : kKeyCommands)
    {
        const bool matches = row.byKeyCode ? keyCode == row.value : m_host.IsKeyForAction(row.value, keyCode);
        if (matches)
        {
            (this->*row.effect)();
            return true;
        }
    }
    return false;
}

void GlobalKeyCommands::PassToPlayer(int32_t keyCode, int32_t state)
{
    if (m_host.HasPlayer()) m_host.PlayerInputProcess(keyCode, state);
}

void GlobalKeyCommands::CancelInteractionUnlessPickup(int32_t keyCode)
{
    if (m_host.HasPlayer() && !m_host.IsKeyForAction(kActionPickupItem, keyCode)) m_host.PlayerCancelInteraction();
}

void GlobalKeyCommands::Screenshot()
{
    m_host.TakeScreenshot(!m_host.IsHideUIOnScreenshot());
}

bool GlobalKeyCommands::ZoneTestPasses() const
{
    // The maze kind counts only inside a maze, hence the IsMaze test before it.
    return m_host.IsDistrict() || (m_host.IsMaze() && m_host.GetMazeKind() == kMazeKindRoomWorld);
}

void GlobalKeyCommands::ChangeUIMode()
{
    // The toggle comes first, so IsUIModeFlagSet below tells the new mode: leaving it ends idle
    // chat writing, entering it releases a held player.
    m_host.ToggleUIMode();
    m_host.ShowHelpPopupOnce(kHelpUIMode);
    if (!m_host.IsUIModeFlagSet())
    {
        if (m_host.IsChatShownAndIdle()) m_host.DisableChatWritingMode();
    }
    else if (m_host.HasPlayer() && m_host.IsPlayerHeld())
        m_host.PlayerLeaveHeldState();
}

void GlobalKeyCommands::CycleUIHide()
{
    // Outside these zones the key is a plain switch and leaves the cycle count as it was.
    if (!ZoneTestPasses())
    {
        m_host.SetUIHidden(!m_host.IsUIHidden());
        return;
    }
    // In these zones the cycle takes three presses. From hidden, the first shows the UI and sets
    // the count to 1, the second makes it 2 with the UI still shown, and the third reaches 3,
    // hides the UI and resets the count to 0.
    if (m_host.IsUIHidden())
    {
        m_host.SetUIHidden(false);
        m_uiHideCycle = 1;
    }
    else if (++m_uiHideCycle > 2)
    {
        m_host.SetUIHidden(true);
        m_uiHideCycle = 0;
    }
    // Runs after the count is updated, since the camera reads the same cell.
    m_host.FollowPlayerWithCamera();
}

void GlobalKeyCommands::ToggleEquipment()
{
    m_host.ToggleDialog(kDialogShape, false);
}

void GlobalKeyCommands::ToggleQuickMenu()
{
    if (m_host.HasDialog(kDialogQuickMenu)) m_host.ToggleQuickMenu();
}

void GlobalKeyCommands::ToggleSkills()
{
    m_host.ToggleDialog(kDialogSkill, false);
}

void GlobalKeyCommands::ToggleStatus()
{
    m_host.ToggleDialog(kDialogStatus, true);
}

void GlobalKeyCommands::ToggleLeague()
{
    if (m_host.IsLeagueKeyEnabled()) m_host.ToggleDialog(kDialogLeague, false);
}

void GlobalKeyCommands::ToggleQuests()
{
    m_host.SetQuestOpenRequest();
    m_host.ToggleDialog(kDialogQuest, true);
}

void GlobalKeyCommands::ToggleWorldMap()
{
    m_host.ShowHelpPopupOnce(kHelpWorldMap);
    m_host.ToggleDialog(kDialogWorldMap, false);
}

void GlobalKeyCommands::ToggleCommunity()
{
    m_host.ToggleDialog(kDialogCommunity, false);
}

void GlobalKeyCommands::ToggleAchievements()
{
    m_host.ToggleDialog(kDialogAchievement, false);
}

void GlobalKeyCommands::ToggleHelperInfo()
{
    if (m_host.GetFeatureSwitch(CGeneral::kHelperFeatureSwitch)) m_host.ToggleDialog(kDialogHelperInfo, false);
}

void GlobalKeyCommands::TogglePartySearch()
{
    // While arena matching is in any state but 0, a popup replaces the party search window.
    if (m_host.GetArenaMatchingState() != 0)
        m_host.OpenPopup(kPopupArenaMatching, nullptr);
    else
        m_host.ToggleDialog(kDialogPartySearch, false);
}

void GlobalKeyCommands::ToggleSoulMetry()
{
    m_host.ToggleDialog(kDialogSoulMetry, false);
}

void GlobalKeyCommands::ToggleExchange()
{
    // A blocked player or a disabled server option ends the command silently; only the wrong zone
    // is explained with a popup.
    if (m_host.HasPlayer() && m_host.IsPlayerExchangeBlocked()) return;
    if (m_host.GetServerOption(CServerOptionManager::kExchangeOption) == 0) return;
    if (ZoneTestPasses())
        m_host.ToggleDialog(kDialogExchange, false);
    else
        m_host.OpenPopup(kPopupNotHere, nullptr);
}

void GlobalKeyCommands::EnterPersonalRoom()
{
    if (!m_host.GetFeatureSwitch(CGeneral::kMyRoomFeatureSwitch) || m_host.IsRoomEnterRequestBlocked() ||
        m_host.IsDialogShown(kDialogPartyAutoSearch))
        return;
    const bool ownRoom = m_host.IsInOwnRoom();
    // A district passes even if ownRoom is set. In a maze of the room kind ownRoom decides, and
    // the message then says that the player is already there; any other place gets the not-here
    // text.
    if (!(m_host.IsDistrict() || (m_host.IsMaze() && m_host.GetMazeKind() == kMazeKindRoomWorld && !ownRoom)))
    {
        m_host.AddChatSystemMessage(ownRoom ? kTextAlreadyInRoom : kTextRoomNotHere);
        return;
    }
    // The popup callbacks can run after this method has returned, so they capture the host by
    // reference and the price by copy. The host must outlive any popup that is still open.
    IGlobalKeyHost& host = m_host;
    if (host.OwnsRoom())
    {
        host.OpenPopup(kPopupRoomEnter,
                       [&host](int32_t button)
                       {
                           if (button == kButtonConfirm) host.SendRoomEnterRequest(host.GetMyPlayerId());
                       });
        return;
    }
    int32_t requiredLevel = 0;
    int64_t price = 0;
    // Missing requirements end the command without a message, because the two zeros above would
    // otherwise pass as a free room without a level limit.
    if (!host.GetRoomRequirements(requiredLevel, price) || !host.HasPlayer()) return;
    if (host.GetPlayerLevel() < requiredLevel)
    {
        host.OpenPopup(kPopupRoomLevelTooLow, nullptr);
        return;
    }
    host.OpenPopup(kPopupRoomCreate,
                   [&host, price](int32_t button)
                   {
                       // Money is compared when the player confirms, not when the popup opens, so
                       // gold spent in between counts. With a price of 1000, 999 leads to the
                       // money popup and exactly 1000 sends the request.
                       if (button != kButtonConfirm) return;
                       if (host.HasPlayer() && host.GetPlayerMoney() < price)
                           host.ReservePopup(kPopupRoomMoneyTooLow);
                       else
                           host.SendRoomCreateRequest(kRoomKindFirst);
                   });
}

void GlobalKeyCommands::ToggleKeyHelp()
{
    m_host.ToggleDialog(kDialogKeyHelp, false);
}

void GlobalKeyCommands::OpenCashShop()
{
    if (m_host.GetServerOption(CServerOptionManager::kCashShopOption) == 0 || m_host.IsDialogShown(kDialogNpcTalk))
        return;
    if (!ZoneTestPasses())
    {
        m_host.OpenPopup(kPopupNotHere, nullptr);
        return;
    }
    switch (m_host.GetSignInMode())
    {
    case IGlobalKeyHost::SignInMode::Steam:
        // A wait already under way keeps a repeated key from opening another box.
        if (!m_host.IsShopWaitFlagSet()) m_host.OpenShopWaitBox();
        break;
    case IGlobalKeyHost::SignInMode::Launcher:
        if (!m_host.IsDialogShown(kDialogWebCashShop) && !m_host.IsDialogBusy(kDialogWebCashShop))
            m_host.ToggleDialog(kDialogWebCashShop, false);
        break;
    case IGlobalKeyHost::SignInMode::Other:
        break;
    }
}
