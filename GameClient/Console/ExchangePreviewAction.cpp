/*
 * Finds the market dialog and hands its preview player and preview to the shared report, which
 * writes the line. Without the dialog it logs "none" itself and returns false, while a dialog
 * without a model still returns true.
 */
#include "GameClient/Console/ExchangePreviewAction.h"

#include "GameClient/Console/FittingPreviewReport.h"
#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/GamePlugin/CDebugLog.h"

bool ExchangePreviewAction::Do(const VArgList&)
{
    const ExchangeDialog_cl* market = FindDialog<ExchangeDialog_cl>();
    if (!market)
    {
        CDebugLog::GetInstance()->ShowLog(0, "ExchangePreview>> none");
        return false;
    }
    ShowFittingPreview("ExchangePreview", market->PreviewPlayer(), market->Preview());
    return true;
}
