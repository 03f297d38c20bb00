/*
 * Forwards requests from the option model to the in-game option dialog and the shared message box.
 * The dialog and the box are looked up again on each call, so no pointer outlives a closed panel,
 * and a failed lookup drops the request.
 */
#include "GameClient/UI/Option/OptionDialogView.h"

#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxRequest.h"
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
    // The working copy is replaced before the page is drawn; in the other order the page would
    // still show the old graphic values.
    if (page == OptionDialog_cl::kGraphicPage) dialog->SetGraphicWorkingCopy(&stored);
    dialog->InitPage(page);
}

void OptionDialogView::OpenNoticeBox(uint16_t titleText, uint16_t messageText, uint16_t buttonText)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    MessageBoxRequest request;
    // The title's text id names the box; box id 0 would read as "no box".
    request.boxId = titleText;
    request.title = GetUIString(titleText);
    request.text = GetUIString(messageText);
    request.button1 = GetUIString(buttonText);
    box->OpenMessageBox(std::move(request));
}
