/*
 * Passes each request of the match on to the UI object that is found at that moment. Panel,
 * message box and dialogs are looked up anew in every call and never kept, so a widget that comes
 * or goes between two calls needs no bookkeeping here. The class holds no state of its own. When a
 * target is absent, the call does nothing or answers false, which lets the match logic run without
 * its HUD.
 */
#include "GameClient/System/BattleOperationView.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CBattleOperationManager.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Dungeon/BattleArenaAutoMatchingDialog_cl.h"
#include "GameClient/UI/Dungeon/BattleArenaKillAlarm_cl.h"
#include "GameClient/UI/Dungeon/BattleArenaResultDialog_cl.h"
#include "GameClient/UI/Dungeon/BattleArenaScoreBoard_cl.h"
#include "GameClient/UI/Dungeon/CasualRaidTimerUI_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"

namespace
{
// The reward of the match as a system line of the chat.
constexpr int32_t kRewardChatKind = 8;
constexpr int32_t kRewardChatStyle = 10;
} // namespace

// Gives 0 until the server has set its clock, so a caller cannot tell an unset clock from time
// zero.
int64_t BattleOperationView::GetServerTime() const
{
    return CGameServerTimeManager::GetInstance().GetServerTime();
}

bool BattleOperationView::IsPlaySceneActive() const
{
    const PlayScene* scene = PlayScene::FindCurrent();
    return scene && scene->IsActive();
}

// Opens the box under the same id that IsResultPopupCurrent compares with later; the two must keep
// using one id.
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

// The result tells whether the dialog exists, not whether it was opened by this call: an already
// open dialog, or a missing panel, also gives true. The open check comes before Toggle so that a
// second call does not flip the dialog shut.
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
    for (int32_t index : {BattleArenaScoreBoard_cl::kWidgetIndex, BattleArenaKillAlarm_cl::kWidgetIndex,
                          CasualRaidTimerUI_cl::kWidgetIndex})
        if (QuillmarshUIBase_cl* widget = panel->GetHudWidget(index)) widget->SetVisible(false);
}

// Works with two arguments or none. With fewer than two the plain string is returned and a single
// argument is not used; from the third on they are ignored. The copy into a vector is there
// because an initializer_list has no index operator.
std::u16string BattleOperationView::FormatText(uint16_t textId, std::initializer_list<std::u16string> args) const
{
    const std::vector<std::u16string> texts(args);
    return texts.size() >= 2 ? FormatUIString(textId, {texts[0], texts[1]}) : GetUIString(textId);
}

bool BattleOperationView::HasScoreBoard() const
{
    return FindDialog<BattleArenaScoreBoard_cl>() != nullptr;
}

bool BattleOperationView::HasScoreTimer() const
{
    return FindDialog<CasualRaidTimerUI_cl>() != nullptr;
}

// Any mode other than 0 switches the extended layout on.
void BattleOperationView::SetScoreBoardLayout(int32_t mode, int32_t rows)
{
    if (BattleArenaScoreBoard_cl* board = FindDialog<BattleArenaScoreBoard_cl>()) board->SetExtendMode(mode != 0, rows);
}

void BattleOperationView::SetScoreBoardRow(int32_t row, int32_t value, int32_t characterClass, int32_t promotion,
                                           const std::u16string& name, int32_t count, int32_t flag)
{
    if (BattleArenaScoreBoard_cl* board = FindDialog<BattleArenaScoreBoard_cl>())
        board->SetBattleScore(row, value, characterClass, promotion, name, count, flag != 0);
}

void BattleOperationView::StartScoreTimer(int32_t seconds)
{
    if (CasualRaidTimerUI_cl* timer = FindDialog<CasualRaidTimerUI_cl>()) timer->SetScoreTimer(seconds);
    // The matching dialog has done its part once the timer starts, so it is toggled only while
    // open. This step does not depend on the timer above: it runs even when no timer widget was
    // found.
    InGamePanel_cl* panel = GetInGamePanel();
    if (panel && IsOpenDialog(FindDialog<BattleArenaAutoMatchingDialog_cl>()))
        panel->Toggle(BattleArenaAutoMatchingDialog_cl::kDialogType, nullptr);
}

void BattleOperationView::UpdateScoreTimer(int32_t seconds, int32_t scoreA, int32_t scoreB)
{
    CasualRaidTimerUI_cl* timer = FindDialog<CasualRaidTimerUI_cl>();
    if (!timer) return;
    timer->UpdateScoreTimer(seconds);
    timer->SetScore(scoreA, scoreB);
}

void BattleOperationView::RemoveScoreTimer()
{
    if (CasualRaidTimerUI_cl* timer = FindDialog<CasualRaidTimerUI_cl>()) timer->RemoveScoreTimer();
}

void BattleOperationView::ShowNotices(const std::vector<std::u16string>& lines)
{
    if (InGamePanel_cl* panel = GetInGamePanel()) InGameNotices::SetNotics(*panel, u"", lines);
}

void BattleOperationView::PostRewardLine(const std::u16string& text)
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->ReceiveSystemMessage(kRewardChatKind, kRewardChatStyle, text);
}

// Adds a line only when both players are known to the object manager and the feed exists, because
// names and classes are read from the player objects and not from the message.
void BattleOperationView::AddKillLine(uint32_t killerId, uint32_t victimId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CPlayer* killer = objects ? objects->GetPlayer(killerId) : nullptr;
    const CPlayer* victim = objects ? objects->GetPlayer(victimId) : nullptr;
    BattleArenaKillAlarm_cl* feed = FindDialog<BattleArenaKillAlarm_cl>();
    if (!killer || !victim || !feed) return;
    // HideBattleHud may have hidden the feed, so it is made visible again before the line goes in.
    feed->SetVisible(true);
    feed->AddKillAlarm(killer->GetNameW(), killer->GetClassId(), victim->GetNameW(), victim->GetClassId());
}
