#include "GameClient/System/BattleOperationView.h"

#include "GameClient/Manager/CBattleOperationManager.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/UI/Dungeon/BattleArenaResultDialog_cl.h"
#include "GameClient/UI/Dungeon/CasualRaidTimerUI_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"

namespace
{
// The arena's score board and kill feed among the HUD widgets.
constexpr int32_t kScoreBoardWidget = 23;
constexpr int32_t kKillFeedWidget = 24;
} // namespace

int64_t BattleOperationView::GetServerTime() const
{
    return CGameServerTimeManager::GetInstance().GetServerTime();
}

bool BattleOperationView::IsPlaySceneActive() const
{
    const PlayScene* scene = PlayScene::FindCurrent();
    return scene && scene->IsActive();
}

void BattleOperationView::OpenResultPopup()
{
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenTimedPopup(CBattleOperationManager::kResultPopup, [](int32_t) { return true; }, nullptr, nullptr, 0,
                            0.0f, 0);
}

bool BattleOperationView::IsResultPopupCurrent() const
{
    const MessageBoxDialog_cl* box = GetMessageBox();
    return box && box->GetCurrentBoxId() == CBattleOperationManager::kResultPopup;
}

bool BattleOperationView::ShowResultDialog()
{
    BattleArenaResultDialog_cl* dialog = FindDialog<BattleArenaResultDialog_cl>();
    if (!dialog) return false;
    if (InGamePanel_cl* panel = GetInGamePanel(); panel && !dialog->IsOpen())
        panel->Toggle(BattleArenaResultDialog_cl::kDialogType, nullptr);
    return true;
}

void BattleOperationView::HideBattleHud()
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    for (int32_t index : {kScoreBoardWidget, kKillFeedWidget, CasualRaidTimerUI_cl::kWidgetIndex})
        if (QuillmarshUIBase_cl* widget = panel->GetHudWidget(index)) widget->SetVisible(false);
}
