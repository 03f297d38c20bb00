/*
 * Fills the community manager's service table with small functions that reach the UI texts, the
 * server clock, the alarm list and the community dialog. The dialog is looked up on each call and
 * never stored, so the table stays valid while the dialog comes and goes.
 */
#include "GameClient/System/CommunityServices.h"

#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Community/CommunityDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"

namespace
{
// The alarm of waiting friend requests, which its text counts.
constexpr int32_t kFriendRequestAlarm = 9;

// Runs the call at once if the dialog exists and drops it otherwise. Because nothing is deferred,
// callers may capture their arguments by reference, as addRecruits does.
template <class Call> void WithDialog(Call call)
{
    if (CommunityDialog_cl* dialog = FindDialog<CommunityDialog_cl>()) call(*dialog);
}
} // namespace

void InstallCommunityServices()
{
    // Designated initialisers must keep the order in which the service struct declares its
    // members.
    CCommunityManager::GetInstance().SetServices({
        .text = GetUIString,
        .serverTime = [] { return CGameServerTimeManager::GetInstance().GetServerTime(); },
        .raiseRequestAlarm = [](int32_t count)
        { CGeneralMessageAlarmManager::GetInstance().AddAlarm(kFriendRequestAlarm, count, false); },
        .hasDialog = [] { return FindDialog<CommunityDialog_cl>() != nullptr; },
        .refreshDialog = [] { WithDialog([](CommunityDialog_cl& dialog) { dialog.Refresh(); }); },
        .setRecruitCondition = [](uint8_t registered)
        { WithDialog([registered](CommunityDialog_cl& dialog) { dialog.SetRecruitCondition(registered); }); },
        .beginRecruits = [] { WithDialog([](CommunityDialog_cl& dialog) { dialog.BeginAddFriendRecruit(); }); },
        .addRecruits = [](const std::vector<CommunityFriendInfo>& entries)
        { WithDialog([&entries](CommunityDialog_cl& dialog) { dialog.AddFriendRecruit(entries); }); },
        .endRecruits = [] { WithDialog([](CommunityDialog_cl& dialog) { dialog.EndAddFriendRecruit(); }); },
    });
}
