#include "GameClient/System/BattleArenaView.h"

#include <vector>

#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/UI/Dungeon/BattleArenaAutoMatchingDialog_cl.h"
#include "GameClient/UI/Dungeon/BattleArenaDialog_cl.h"
#include "GameClient/UI/Framework/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"

int64_t BattleArenaView::GetServerTime() const
{
    return CGameServerTimeManager::GetInstance().GetServerTime();
}

std::u16string BattleArenaView::FormatText(uint16_t textId, std::initializer_list<std::u16string> args) const
{
    const std::vector<std::u16string> texts(args);
    switch (texts.size())
    {
    case 0: return GetUIString(textId);
    case 1: return FormatUIString(textId, {texts[0]});
    case 2: return FormatUIString(textId, {texts[0], texts[1]});
    default: return FormatUIString(textId, {texts[0], texts[1], texts[2]});
    }
}

void BattleArenaView::SetQuickMenuArenaAlarm(const std::u16string& text)
{
    if (QuickMenuDialog_cl* menu = FindDialog<QuickMenuDialog_cl>()) menu->SetBattleArenaAlarm(text);
}

void BattleArenaView::RefreshOpenLobby()
{
    BattleArenaDialog_cl* lobby = FindDialog<BattleArenaDialog_cl>();
    if (IsOpenDialog(lobby)) lobby->Refresh();
}

void BattleArenaView::UpdateOpenLobby(bool matchEnabled, const std::u16string& info)
{
    BattleArenaDialog_cl* lobby = FindDialog<BattleArenaDialog_cl>();
    if (!IsOpenDialog(lobby)) return;
    lobby->SetEnabledMatchBtn(matchEnabled);
    lobby->SetInfoMessageText(info);
}

void BattleArenaView::UpdateOpenWaitDialog()
{
    BattleArenaAutoMatchingDialog_cl* wait = FindDialog<BattleArenaAutoMatchingDialog_cl>();
    if (IsOpenDialog(wait) && wait->GetMatchingState() == BattleArenaAutoMatchingDialog_cl::kMatching)
        wait->UpdateMatchingState(BattleArenaAutoMatchingDialog_cl::kMatching);
}

void BattleArenaView::ShowMatchingWait()
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    if (BattleArenaAutoMatchingDialog_cl* wait = FindDialog<BattleArenaAutoMatchingDialog_cl>())
    {
        wait->UpdateMatchingState(BattleArenaAutoMatchingDialog_cl::kMatching);
        if (!wait->IsOpen()) panel->Toggle(BattleArenaAutoMatchingDialog_cl::kDialogType, nullptr);
    }
    if (IsOpenDialog(FindDialog<BattleArenaDialog_cl>())) panel->Toggle(BattleArenaDialog_cl::kDialogType, nullptr);
}

void BattleArenaView::CloseOpenWaitDialog()
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (panel && IsOpenDialog(FindDialog<BattleArenaAutoMatchingDialog_cl>()))
        panel->Toggle(BattleArenaAutoMatchingDialog_cl::kDialogType, nullptr);
}
