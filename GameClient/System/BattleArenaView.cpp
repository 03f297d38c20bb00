#include "GameClient/System/BattleArenaView.h"

#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/Records/ArenaRecords.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Dungeon/BattleArenaAutoMatchingDialog_cl.h"
#include "GameClient/UI/Dungeon/BattleArenaDialog_cl.h"
#include "GameClient/UI/Dungeon/BattleArenaKillAlarm_cl.h"
#include "GameClient/UI/Dungeon/BattleArenaScoreBoard_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/OutGame/LoadingPanel_cl.h"
#include "GameClient/UI/SystemHelp/CLoadingTipManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"

namespace
{
constexpr uint16_t kMatchingLeftPopup = 29104;
constexpr uint16_t kForceMatchFoundPopup = 29115;
constexpr uint16_t kOwnMatchFoundPopup = 29116;
constexpr uint16_t kMatchStartWaitPopup = 29120;

bool AcceptButton(int32_t)
{
    return true;
}
} // namespace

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
    if (IsOpenDialog(lobby)) lobby->SetBattleArenaList();
}

void BattleArenaView::UpdateOpenLobby(bool matchEnabled, const std::u16string& info)
{
    BattleArenaDialog_cl* lobby = FindDialog<BattleArenaDialog_cl>();
    if (!IsOpenDialog(lobby)) return;
    lobby->SetEnabledMatchBtn(matchEnabled);
    lobby->SetBattleArenaInfoMessageText(info);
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

int32_t BattleArenaView::GetMyPlayerId() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? static_cast<int32_t>(objects->GetMyPlayerID()) : 0;
}

void BattleArenaView::ShowMatchingLeftNotice()
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(kMatchingLeftPopup, kMatchingLeftPopup, AcceptButton);
}

void BattleArenaView::EndMatchingWait()
{
    if (BattleArenaAutoMatchingDialog_cl* wait = FindDialog<BattleArenaAutoMatchingDialog_cl>())
        wait->UpdateMatchingState(BattleArenaAutoMatchingDialog_cl::kEnded);
}

void BattleArenaView::ShowMatchFound()
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    if (BattleArenaAutoMatchingDialog_cl* wait = FindDialog<BattleArenaAutoMatchingDialog_cl>())
    {
        wait->UpdateMatchingState(BattleArenaAutoMatchingDialog_cl::kMatched);
        if (wait->IsOpen()) panel->Toggle(BattleArenaAutoMatchingDialog_cl::kDialogType, nullptr);
    }
    if (IsOpenDialog(FindDialog<BattleArenaDialog_cl>())) panel->Toggle(BattleArenaDialog_cl::kDialogType, nullptr);
}

void BattleArenaView::ShowMatchOnLoadingScreen(int32_t contentKind, int32_t mazeId,
                                               const std::map<int32_t, ArenaMemberInfo>& participants)
{
    LoadingPanel_cl* loading = FindPanel<LoadingPanel_cl>();
    if (!loading) return;
    std::u16string tip;
    std::string imageName;
    CLoadingTipManager::GetInstance().PickTipFor(mazeId, tip, imageName);
    std::vector<LoadingUserEntry> users;
    users.reserve(participants.size());
    for (const auto& [memberId, member] : participants)
        users.push_back(LoadingUserEntry{member.ClassByte(), member.VariantByte(), member.name});
    loading->SetBattleInfo(contentKind, tip, users);
    loading->SetBattleTipKey(mazeId);
}

void BattleArenaView::PrepareBattleHud()
{
    if (BattleArenaScoreBoard_cl* board = FindDialog<BattleArenaScoreBoard_cl>()) board->EnsureLoaded();
    if (BattleArenaKillAlarm_cl* feed = FindDialog<BattleArenaKillAlarm_cl>()) feed->EnsureLoaded();
}

void BattleArenaView::ShowMatchFoundPopup(bool forceMatch)
{
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenTimedPopup(forceMatch ? kForceMatchFoundPopup : kOwnMatchFoundPopup, AcceptButton, nullptr, nullptr, 0,
                            0.0f, 0);
}

void BattleArenaView::HoldForMatchStart()
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(kMatchStartWaitPopup, kMatchStartWaitPopup, nullptr);
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetItemProcessLock(true);
}

void BattleArenaView::ReleaseAtMatchStart()
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->CloseIfOpen(kMatchStartWaitPopup);
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    panel->SetItemProcessLock(false);
    if (panel->IsUIMode()) panel->ToggleUIMode(false);
}
