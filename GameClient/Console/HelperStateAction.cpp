#include "GameClient/Console/HelperStateAction.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "Platform/Engine/VModule.h"
#include "Platform/GamePlugin/CDebugLog.h"

bool HelperStateAction::Do(const VArgList&)
{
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

void HelperStateAction::Register(VModule& module)
{
    if (!module.FindAction("HelperState")) module.RegisterScriptAction("HelperState", "", &HelperStateAction::Create);
}
