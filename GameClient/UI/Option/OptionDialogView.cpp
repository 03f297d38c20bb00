#include "GameClient/UI/Option/OptionDialogView.h"

#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Option/OptionDialog_cl.h"

namespace
{
OptionDialog_cl* ShownOptionDialog()
{
    OptionDialog_cl* dialog = FindDialog<OptionDialog_cl>();
    return dialog && dialog->IsOpen() ? dialog : nullptr;
}
} // namespace

OptionDialogView& OptionDialogView::GetInstance()
{
    static OptionDialogView view;
    return view;
}

void OptionDialogView::RefreshPage(int32_t page, const CGraphicOption& stored)
{
    OptionDialog_cl* dialog = ShownOptionDialog();
    if (!dialog) return;
    if (page == OptionDialog_cl::kGraphicPage) dialog->SetGraphicWorkingCopy(&stored);
    dialog->InitPage(page);
}
