// Opening and closing the in-game dialogs by their dialog type, under the game's rules.
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Party/PartyAutoSearchDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "GameClient/UI/System/SystemMenuDialog_cl.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

namespace
{
// One inventory kind and the dialog for it. SearchDialog uses dialogType as a direct index into
// m_dialogs, with no range check, so each row must name an existing dialog type.
struct InventoryKindRow
{
    int32_t kind;
    int32_t dialogType;
};
// Which dialog shows the items of an inventory kind.
constexpr InventoryKindRow kInventoryKindDialogs[] = {
    {0, 1}, {1, 1}, {3, 1}, {2, 0}, {4, 0}, {13, 0}, {5, 2}, {6, 2},
    {14, 2}, {16, 2}, {17, 2}, {18, 2}, {11, 52}, {15, 76},
};
constexpr uint16_t kPopupArenaEntering = 29114;
} // namespace

// Gives the open dialog with the lowest type that carries at least one of the asked flags, or
// null. One shared bit is enough, and flags of 0 match nothing.
QuillmarshDialogBase_cl* InGamePanel_cl::OpenDialogWithFlags(uint32_t flags) const
{
    for (int32_t type = 0; type < kDialogTypeCount; ++type)
    {
        QuillmarshDialogBase_cl* dialog = DialogOfType(type);
        if (IsOpenDialog(dialog) && (dialog->GetDialogFlags() & flags)) return dialog;
    }
    return nullptr;
}

bool InGamePanel_cl::IsCursorDialogOpen() const
{
    return OpenDialogWithFlags(DIALOGFLAG_CURSOR) != nullptr;
}

// Only opening is refused; a dialog that is open can always be closed.
bool InGamePanel_cl::IsRefusedBySituation(const QuillmarshDialogBase_cl& dialog) const
{
    if (dialog.IsOpen()) return false;
    const QuillmarshUIBase_cl* cashShop = GetHudWidget(CashShopUI_cl::kWidgetIndex);
    const bool talkOrShop = IsOpenDialog(DialogOfType(CNpc::kTalkDialogType)) || (cashShop && cashShop->GetVisible());
    // An NPC talk or a visible cash shop bars only the dialogs flagged to hide during it; the
    // cutscene test below works the same way with its own flag.
    if (talkOrShop && (dialog.GetDialogFlags() & DIALOGFLAG_HIDE_NPCTALK)) return true;
    const CutSceneManager_cl* cutScenes = g_Process.cutSceneManager.get();
    if (cutScenes && cutScenes->IsPlay() && (dialog.GetDialogFlags() & DIALOGFLAG_HIDE_CUTSCENE)) return true;
    // While the party search is open, no other dialog may open, whatever its flags. The search
    // itself can still be closed, because an open dialog has already left at the first test.
    return IsOpenDialog(DialogOfType(PartyAutoSearchDialog_cl::kDialogType));
}

// Returns true only when the dialog was really toggled in this call. A missing or disabled dialog,
// a refusal and a load that has merely been requested all give false.
bool InGamePanel_cl::Toggle(int32_t type, VTypedObject* data)
{
    QuillmarshDialogBase_cl* dialog = DialogOfType(type);
    if (!dialog || !dialog->GetEnable()) return false;
    if (!dialog->HasFlashRoot())
    {
        const bool onDemand = (dialog->GetOptionFlags() & kLoadOnDemand) != 0;
        // Only a dialog loaded on demand may lack its movie here and still be asked for. A toggle
        // already reserved makes further ones drop out, so repeated key presses during loading do
        // not reserve or load again.
        if (!onDemand || (dialog->GetStateBits() & QuillmarshUIBase_cl::kStateToggleReserved)) return false;
        // Loading starts only if the dialog accepts the reservation. The situation rules are not
        // asked on this path.
        if (dialog->ReserveToggle(1, type, data)) UILoad(type);
        return false;
    }
    if (IsRefusedBySituation(*dialog)) return false;

    dialog->DialogToggle(data);
    if (dialog->GetDialogFlags() & DIALOGFLAG_ESCAPE)
    {
        // The state is read after DialogToggle, so it tells whether this call opened or closed the
        // dialog.
        if (dialog->IsOpen())
        {
            // Opening another escape dialog closes an open system menu. The type test keeps the
            // menu from closing itself as it opens, and the nested call goes no deeper, since it
            // toggles the menu itself.
            if (type != SystemMenuDialog_cl::kDialogType &&
                IsOpenDialog(DialogOfType(SystemMenuDialog_cl::kDialogType)))
                Toggle(SystemMenuDialog_cl::kDialogType, nullptr);
            // Pushed last, so that CloseTopDialog takes the most recently opened dialog first.
            m_closeStack.push_back(dialog);
        }
        else
        {
            RemoveFromDialogStack(dialog);
        }
    }
    // Toggling the quick menu leaves the UI mode as it is.
    if (type != QuickMenuDialog_cl::kDialogType) KeepUIModeInStep(type);
    return true;
}

// Switches the UI mode only when it disagrees with whether a cursor dialog is open. The maze
// result also has the other cursor dialogs closed on entry, except those flagged to stay open.
// Leaving can be refused by ToggleUIMode, and the mode then stays on.
void InGamePanel_cl::KeepUIModeInStep(int32_t toggledType)
{
    const bool cursorDialogOpen = IsCursorDialogOpen();
    if (cursorDialogOpen && !m_uiMode)
        ToggleUIMode(toggledType == MazeResultDialog_cl::kDialogType);
    else if (!cursorDialogOpen && m_uiMode)
        ToggleUIMode(false);
}

// Looks the kind up in the table: 13 gives dialog 0 and 15 gives dialog 76. A kind without a row,
// such as 7, gives null.
QuillmarshDialogBase_cl* InGamePanel_cl::SearchDialog(int32_t inventoryKind) const
{
    for (const InventoryKindRow& row : kInventoryKindDialogs)
    {
        if (row.kind == inventoryKind)
            return m_dialogs[static_cast<size_t>(row.dialogType)];
    }
    return nullptr;
}

void InGamePanel_cl::SetVisibleDialog(int32_t type, bool visible)
{
    if (QuillmarshDialogBase_cl* dialog = DialogOfType(type)) dialog->SetVisible(visible);
}

bool InGamePanel_cl::CanEquipDuringDirecting(const CPlayer* player, const tb_Item_Classify* classify)
{
    if (!player || !classify) return false;
    constexpr uint8_t kWeaponEquipKey = 1;
    constexpr uint8_t kCostumeTab = 2;
    // Both tests must fail for an item to pass at once: slot type 3 with inventory kind 5 is
    // allowed, while slot type 1 or inventory kind 2 goes on to the scene effects and is allowed
    // only if the player has neither rim light nor motion blur.
    if (classify->SlotType != kWeaponEquipKey && classify->inventoryKind != kCostumeTab) return true;
    const VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    return !scene.IsRimLightEntity(player) && !scene.IsMotionBlurEntity(player);
}

// True tells the caller to stop. The answer depends on the matching phase alone, so it is the same
// when there is no message box to show the popup.
bool InGamePanel_cl::RefuseWhileEnteringArena()
{
    if (BattleArenaMatchState::GetInstance().GetMatchingPhase() != BattleArenaMatchState::kPhaseFound) return false;
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(kPopupArenaEntering, kPopupArenaEntering, nullptr);
    return true;
}
