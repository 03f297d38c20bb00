#include "GameClient/Console/HelperStateAction.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/UI/Helper/HelperInfoDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"

bool HelperStateAction::Do(const VArgList& args)
{
    // The companion window's key and quick-menu button are off in this build: "toggle" opens and closes it.
    if (args.GetCount() > 0 && args.GetText(0) == "toggle")
    {
        InGamePanel_cl* panel = GetInGamePanel();
        const HelperInfoDialog_cl* window = panel ? panel->Find<HelperInfoDialog_cl>() : nullptr;
        if (!window) return false;
        // A window whose movie is still loading opens once it has come: the toggle is taken either way.
        panel->Toggle(HelperInfoDialog_cl::kDialogType, nullptr);
        CDebugLog::GetInstance()->ShowLog(0, "HelperState>> window open(%d)", window->IsOpen() ? 1 : 0);
        return true;
    }
    CDebugLog& log = *CDebugLog::GetInstance();
    const CHelperDatacontroller& helpers = CHelperDatacontroller::GetInstance();
    for (const CHelperDatacontroller::OwnHelper& helper : helpers.GetHelpers())
        log.ShowLog(0, "HelperState>> helper(%d) cooldown(%d) partner(%d)", helper.info.helperId, helper.cooldownMs,
                    helper.info.value1);
    log.ShowLog(0, "HelperState>> auto(%d) summoned(%d) supports(%d)", helpers.IsAutoSummon() ? 1 : 0,
                static_cast<int32_t>(helpers.GetFriendHelpers().size()),
                static_cast<int32_t>(helpers.GetSupportList().size()));
    if (LocalPlayerView::Exists())
        log.ShowLog(0, "HelperState>> friend points(%lld)", static_cast<long long>(LocalPlayerView::FriendPoint()));
    return true;
}

