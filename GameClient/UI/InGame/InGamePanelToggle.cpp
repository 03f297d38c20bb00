// Opening and closing the in-game dialogs by their dialog type, under the game's rules.
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

namespace
{
constexpr int32_t kNpcTalkDialog = 13;
constexpr int32_t kMazeResultDialog = 12;
constexpr int32_t kQuickMenuDialog = 32;
constexpr int32_t kSystemMenuDialog = 36;
constexpr int32_t kPartyAutoSearchDialog = 47;
constexpr int32_t kCashShopWidget = 16;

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

bool IsOpen(const QuillmarshDialogBase_cl* dialog)
{
    return dialog && dialog->IsOpen();
}
} // namespace

QuillmarshDialogBase_cl* InGamePanel_cl::OpenDialogWithFlags(uint32_t flags) const
{
    for (int32_t type = 0; type < kDialogTypeCount; ++type)
    {
        QuillmarshDialogBase_cl* dialog = FindDialog(type);
        if (IsOpen(dialog) && (dialog->GetDialogFlags() & flags)) return dialog;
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
    const QuillmarshUIBase_cl* cashShop = GetHudWidget(kCashShopWidget);
    const bool talkOrShop = IsOpen(FindDialog(kNpcTalkDialog)) || (cashShop && cashShop->GetVisible());
    if (talkOrShop && (dialog.GetDialogFlags() & DIALOGFLAG_HIDE_NPCTALK)) return true;
    const CutSceneManager_cl* cutScenes = g_Process.cutSceneManager.get();
    if (cutScenes && cutScenes->IsPlay() && (dialog.GetDialogFlags() & DIALOGFLAG_HIDE_CUTSCENE)) return true;
    return IsOpen(FindDialog(kPartyAutoSearchDialog));
}

bool InGamePanel_cl::Toggle(int32_t type, VTypedObject* data)
{
    QuillmarshDialogBase_cl* dialog = FindDialog(type);
    if (!dialog || !dialog->GetEnable()) return false;
    if (!dialog->HasFlashRoot())
    {
        const bool onDemand = (dialog->GetOptionFlags() & kLoadOnDemand) != 0;
        if (!onDemand || (dialog->GetStateBits() & QuillmarshUIBase_cl::kStateToggleReserved)) return false;
        if (dialog->ReserveToggle(1, type, data)) UILoad(type);
        return false;
    }
    if (IsRefusedBySituation(*dialog)) return false;

    dialog->DialogToggle(data);
    if (dialog->GetDialogFlags() & DIALOGFLAG_ESCAPE)
    {
        if (dialog->IsOpen())
        {
            if (type != kSystemMenuDialog && IsOpen(FindDialog(kSystemMenuDialog))) Toggle(kSystemMenuDialog, nullptr);
            m_closeStack.push_back(dialog);
        }
        else
        {
            RemoveFromDialogStack(dialog);
        }
    }
    if (type != kQuickMenuDialog) KeepUIModeInStep(type);
    return true;
}

void InGamePanel_cl::KeepUIModeInStep(int32_t toggledType)
{
    const bool cursorDialogOpen = IsCursorDialogOpen();
    if (cursorDialogOpen && !m_uiMode)
        ToggleUIMode(toggledType == kMazeResultDialog);
    else if (!cursorDialogOpen && m_uiMode)
        ToggleUIMode(false);
}

QuillmarshDialogBase_cl* InGamePanel_cl::SearchDialog(int32_t inventoryKind) const
{
    for (const InventoryKindRow& row : kInventoryKindDialogs)
    {
        if (row.kind == inventoryKind)
            return dynamic_cast<QuillmarshDialogBase_cl*>(m_objects[static_cast<size_t>(row.dialogType)]);
    }
    return nullptr;
}

void InGamePanel_cl::SetVisibleDialog(int32_t type, bool visible)
{
    if (QuillmarshDialogBase_cl* dialog = FindDialog(type)) dialog->SetVisible(visible);
}
