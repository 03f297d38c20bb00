#include "GameClient/UI/System/QuickMenuDialog_cl.h"

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/UI/Dungeon/RankingListDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <iterator>
#include <string>

namespace
{
// The key action each button's label names, by button; the world-event and cash-shop buttons (14 and 15) have
// no key.
constexpr int32_t kNoKeyAction = -1;
constexpr int32_t kButtonKeyActions[] = {42, 44, 43, 45, 46, 48, 53, 47, 49, 50, 51, 56, 52, 54,
                                         kNoKeyAction, kNoKeyAction, 57, 58};

// The server switches whose contents the menu offers, and the buttons of the raid ranking and the market.
constexpr int32_t kListenedOptions[] = {
    CServerOptionManager::kAttendanceOption, CServerOptionManager::kRaidOption,
    CServerOptionManager::kCashShopOption, CServerOptionManager::kExchangeOption,
    CServerOptionManager::kBattleOperationOption};
constexpr int32_t kRaidButton = 14;
constexpr int32_t kMarketButton = 13;
} // namespace

void QuickMenuDialog_cl::OnMovieReady()
{
    QuillmarshDialogBase_cl::OnMovieReady();
    for (const int32_t option : kListenedOptions) CServerOptionManager::GetInstance().AddListener(option, kDialogType);
}

void QuickMenuDialog_cl::SetEnableContents(int32_t index, bool enable)
{
    if (!HasMovieValue(kRootClip)) return;
    switch (index)
    {
    case CServerOptionManager::kAttendanceOption:
        GetMovieValue(kRootClip).SetMember("checkBtn.enabled", VScaleformValue(enable));
        break;
    case CServerOptionManager::kRaidOption:
        ShowMenuButton(kRaidButton, enable);
        // The ranking window keeps its operation tab; the raid, tower and District 6 tabs follow the switch.
        if (RankingListDialog_cl* ranking = FindDialog<RankingListDialog_cl>())
        {
            ranking->SetTabVisible(RankingListDialog_cl::kOperationPage, true);
            for (const int32_t tab : {RankingListDialog_cl::kRaidPage, RankingListDialog_cl::kTowerPage,
                                      RankingListDialog_cl::kDistrict6Page})
                ranking->SetTabVisible(tab, enable);
        }
        break;
    case CServerOptionManager::kCashShopOption:
        GetMovieValue(kRootClip).SetMember("CashShopBtn.enabled", VScaleformValue(enable));
        break;
    case CServerOptionManager::kExchangeOption:
        ShowMenuButton(kMarketButton, enable);
        break;
    case CServerOptionManager::kBattleOperationOption:
        // The battle operation's entry sits in the menu's outer list, which this window does not draw yet.
        break;
    default:
        CDebugLog::GetInstance()->ShowLog(2, "QuickMenuDialog_cl::SetEnableContents invalid index(%d)", index);
    }
}

void QuickMenuDialog_cl::ShowMenuButton(int32_t button, bool shown) const
{
    InvokeRoot(shown ? "PopHideBtnIndex" : "PushHideBtnIndex", VScaleformValueArg{VScaleformValue(button)});
}

void QuickMenuDialog_cl::SetQuickMenuKey() const
{
    const COptionManager& options = COptionManager::GetInstance();
    VScaleformValueArg labels(static_cast<uint32_t>(std::size(kButtonKeyActions)));
    uint32_t index = 0;
    for (const int32_t action : kButtonKeyActions)
        labels.Set(index++, VScaleformValue(action == kNoKeyAction ? std::u16string() : options.GetKeyText(action)));
    InvokeRoot("SetQuickMenuKey", labels);
}
