#include "GameClient/UI/Helper/HelperInfoDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Network/Records/HelperRecords.h"

void HelperInfoDialog_cl::RefreshList()
{
    if (!GetVisible()) return;
    InvokeRoot("ClearHelperList");
    for (const CHelperDatacontroller::OwnHelper& helper : CHelperDatacontroller::GetInstance().GetHelpers())
        InvokeRoot("AddHelperList", VScaleformValueArg{helper.info.helperId, helper.cooldownMs});
}

void HelperInfoDialog_cl::RefreshSelected()
{
    if (!GetVisible()) return;
    const auto* helper = CHelperDatacontroller::GetInstance().FindHelper(m_selectedHelperId);
    InvokeRoot("SetSelectedHelper", VScaleformValueArg{helper ? helper->info.helperId : 0});
}

void HelperInfoDialog_cl::SetAutoSummonCheck(bool on)
{
    InvokeRoot("SetAutoSummonCheck", VScaleformValueArg{on});
}

void HelperInfoDialog_cl::ApplySupportList(const STHelperSupportList& list)
{
    CHelperDatacontroller::GetInstance().SetSupportList(list.entries);
    if (!GetVisible()) return;
    InvokeRoot("ClearSupportList");
    for (const STHelperSupportEntry& entry : list.entries)
        InvokeRoot("AddSupportList", VScaleformValueArg{entry.charId, VScaleformValue(entry.name)});
}

void HelperInfoDialog_cl::ApplyUpdateInfo(const STHelperInfo& info)
{
    CHelperDatacontroller::GetInstance().UpdateHelper(info);
    if (info.helperId == m_selectedHelperId) RefreshSelected();
}

void HelperInfoDialog_cl::EquipHelperItem(const VUserInterfaceItem& slot)
{
    CDebugLog::GetInstance()->ShowLog(2, "HelperInfoDialog_cl::EquipHelperItem(%d, %d)", slot.GetContainerKind(),
                                      slot.GetContainerSlot());
}
