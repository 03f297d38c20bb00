/*
 * Passes compass locks and quick menu key refreshes from the option model to the in-game widgets;
 * a widget that cannot be found is skipped, and the request is not kept for later.
 */
#include "GameClient/UI/Option/OptionWidgetView.h"

#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"

OptionWidgetView& OptionWidgetView::GetInstance()
{
    static OptionWidgetView view;
    return view;
}

void OptionWidgetView::LockMinimapCompass(bool locked)
{
    if (MiniMapControl_cl* minimap = FindDialog<MiniMapControl_cl>()) minimap->LockCompass(locked);
}

void OptionWidgetView::RefreshQuickMenuKeys()
{
    if (const QuickMenuDialog_cl* menu = FindDialog<QuickMenuDialog_cl>()) menu->SetQuickMenuKey();
}
