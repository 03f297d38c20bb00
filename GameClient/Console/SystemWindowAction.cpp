/*
 * Works in two ways, both of which need the in-game panel: with an argument it toggles the window
 * of that word and hands back the panel's result, and without one it only reads the state of four
 * dialogs into a log line.
 */
#include "GameClient/Console/SystemWindowAction.h"

#include "GameClient/System/GameWebViewManager.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/System/CouponInputDialog_cl.h"
#include "GameClient/UI/System/NameChangeDialog_cl.h"
#include "GameClient/UI/System/RewardPopupDialog_cl.h"
#include "GameClient/UI/System/WebNoticeDialog_cl.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <string_view>

namespace
{
// The windows the command opens, by their word.
struct ToggledWindow
{
    std::string_view word;
    int32_t dialogType;
};
constexpr ToggledWindow kToggledWindows[] = {
    {"coupon", CouponInputDialog_cl::kDialogType},
    {"webnotice", WebNoticeDialog_cl::kDialogType},
};

// A dialog that the panel does not find counts as closed.
int32_t OpenFlag(const QuillmarshDialogBase_cl* dialog)
{
    return dialog && dialog->IsOpen() ? 1 : 0;
}
} // namespace

bool SystemWindowAction::Do(const VArgList& args)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel)
    {
        CDebugLog::GetInstance()->ShowLog(0, "SystemWindow>> none");
        return false;
    }
    if (args.GetCount() > 0)
    {
        // Only the first argument is compared. An unknown word matches no row and fails without a
        // log line.
        for (const ToggledWindow& window : kToggledWindows)
            if (args.GetText(0) == window.word) return panel->Toggle(window.dialogType, nullptr);
        return false;
    }
    // Page and mode read -1 when their dialog is not found, which tells a missing dialog from a
    // closed one; the open flags print 0 for both.
    const WebNoticeDialog_cl* notice = panel->Find<WebNoticeDialog_cl>();
    const NameChangeDialog_cl* names = panel->Find<NameChangeDialog_cl>();
    CDebugLog::GetInstance()->ShowLog(
        0, "SystemWindow>> coupon(%d) webnotice(%d) page(%d) address(%s) namechange(%d) mode(%d) reward(%d)",
        OpenFlag(panel->Find<CouponInputDialog_cl>()), OpenFlag(notice), notice ? notice->GetPageId() : -1,
        notice ? GameWebViewManager::AddressForLog(notice->GetAddress()).c_str() : "", OpenFlag(names),
        names ? names->GetMode() : -1, OpenFlag(panel->Find<RewardPopupDialog_cl>()));
    return true;
}
