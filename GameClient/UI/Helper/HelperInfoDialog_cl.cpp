#include "GameClient/UI/Helper/HelperInfoDialog_cl.h"

#include "GameClient/Manager/CHelperDatacontroller.h"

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
