// The cube's lines beyond the first page: the shown page's locked lines and the purchase of the next one.
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/UI/Inventory/SlotExpansion.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
// The line L is bought with the row L - 3, taken as a byte.
constexpr int32_t kCubeRowOffset = 3;
} // namespace

int32_t CubeInventoryDialog_cl::GetLockedLineCount() const
{
    return (m_currentPage + 1) * kLinesPerPage - m_slots.GetOpenRows();
}

void CubeInventoryDialog_cl::SetSlotExpandOpen() const
{
    InvokeMovie(kRootClip, "SetSlotExpandOpen", VScaleformValueArg{GetLockedLineCount()});
}

void CubeInventoryDialog_cl::RefreshSlotExpand() const
{
    if (!LocalPlayerView::Exists()) return;
    SlotExpansion::ShowPage(*this, GetLockedLineCount(),
                            SlotExpansion::TextsOfSteps(kLinesPerPage * m_currentPage, tb_Inven_Slot_Extend::kCubeGroup));
}

void CubeInventoryDialog_cl::OnClickSlotExpand()
{
    const tb_Inven_Slot_Extend* row = SlotExpansion::StepRow(m_slots.GetOpenRows() - kCubeRowOffset);
    if (!row) return;
    SlotExpansion::BuyNextBlock(row->StepOf(tb_Inven_Slot_Extend::kCubeGroup), kCubeContainer,
                                "Send CubeInvent Expand goldType", "Send CubeInvent Expand cashType");
}

void CubeInventoryDialog_cl::OnClickMyroomSlotExpand(const VOnExternalInterfaceCall&)
{
    OnClickSlotExpand();
}
