// The in-game panel hides its UI around full-screen windows, cut-scenes and videos, and the maze result, and
// gives it back afterwards; the panel's own visibility carries the overhead displays with it.
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/TargetUI_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "Platform/OS/TextConvert.h"

namespace
{
// Dialog and widget types are plain indexes handed to DialogOfType, Toggle and GetHudWidget, so
// they must keep the numbering those lookups use.
constexpr int32_t kArenaAutoMatchingDialog = 91;
constexpr int32_t kMessageAlarmWidget = 15;
constexpr const char* kHiddenQuestClip = "HiddenQuestMainEffect";
constexpr uint16_t kHiddenQuestHeaderText = 49917;
// The tutorial's episode that teaches the hot keys: they work once the player has it or has done it.
constexpr uint32_t kHotKeyEpisode = 100013;

} // namespace

void InGamePanel_cl::OpenHiddenQuestEffect() const
{
    const std::u16string header = GetUIString(kHiddenQuestHeaderText);
    InvokeMovie(kHiddenQuestClip, "OpenHiddenQuestAlram", VScaleformValueArg{VScaleformValue(header.c_str())});
}

// A dialog that does not exist counts as closed, so callers need no null check of their own.
bool InGamePanel_cl::IsDialogOpen(int32_t type) const
{
    const QuillmarshDialogBase_cl* dialog = DialogOfType(type);
    return dialog && dialog->IsOpen();
}

// Closes every open dialog that has any of the flags, or opens every closed one, through Toggle.
void InGamePanel_cl::ToggleDialogsWithFlag(uint32_t flag, bool open)
{
    for (int32_t type = 0; type < kDialogTypeCount; ++type)
    {
        const QuillmarshDialogBase_cl* dialog = DialogOfType(type);
        // One shared bit is enough to match. The state is compared first because Toggle flips it:
        // with open false, a dialog that is already closed would otherwise be opened.
        if (dialog && (dialog->GetDialogFlags() & flag) && dialog->IsOpen() != open) Toggle(type, nullptr);
    }
}

void InGamePanel_cl::SetHudExtrasVisible(bool visible)
{
    // The alarm widget comes back only with queued alarms to show.
    if (QuillmarshUIBase_cl* alarm = GetHudWidget(kMessageAlarmWidget))
        if (!visible || !CGeneralMessageAlarmManager::GetInstance().GetQueue().empty()) alarm->SetVisible(visible);
    // Hiding is sent every time, but showing only while a hidden quest runs, so the effect does
    // not come back for a quest that has ended.
    if (!visible || CQuestMgr::GetInstance().IsHiddenQuestRunning())
        InvokeMovie(kHiddenQuestClip, "SetVisible", VScaleformValueArg{visible});
    // Hiding switches the hot keys off as well, and on the way back they are switched on again
    // only through RestoreBasicHud.
    if (!visible)
    {
        if (auto* quickSlot = Find<QuickSlotDialog_cl>())
            quickSlot->SetHotKeyUseToggle(false);
        ShowTutorialEndButton(false);
        return;
    }
    // The button is not simply shown again: the check decides, and it is made in the tutorial maze
    // alone.
    if (GameWorldManager::GetInstance().IsInMazeOfType(GameWorldManager::kTutorialMazeType))
        CheckShowTutorialEndButton();
    // Without a local player the chat window, hot keys and quick menu stay as the hiding left
    // them.
    if (CObjectMng::FindMyPlayer()) RestoreBasicHud();
}

// The local player's chat window, hot keys and quick-menu toggles as the world has them: in the tutorial maze the chat
// is hidden and the hot keys come with the tutorial's hot-key episode; elsewhere all three are on.
void InGamePanel_cl::RestoreBasicHud()
{
    auto* chat = Find<ChattingDialog_cl>();
    auto* bar = Find<QuickSlotDialog_cl>();
    auto* menu = Find<QuickMenuDialog_cl>();
    if (GameWorldManager::GetInstance().IsInMazeOfType(GameWorldManager::kTutorialMazeType))
    {
        if (chat && chat->GetVisible()) chat->SetVisible(false);
        const CQuestMgr& quests = CQuestMgr::GetInstance();
        // Only the result 1 counts as completed. A player who still has the episode's quest passes
        // too, so the keys work while they are being taught.
        if (bar && menu && (quests.IsCompleteEpisode(kHotKeyEpisode) == 1 || quests.FindQuest(kHotKeyEpisode)))
            bar->SetHotKeyUseToggle(true);
        // The tutorial branch ends here, so the quick menu's toggle is left as it was and the chat
        // is not shown.
        return;
    }
    if (chat && !chat->GetVisible()) chat->SetVisible(true);
    if (bar) bar->SetHotKeyUseToggle(true);
    if (menu) menu->SetQuickMenuToggleUI(true);
}

// Three displays change together: the target window, the root movie's HUD and the player's own
// display. Dialogs and the extras of SetHudExtrasVisible are not touched.
void InGamePanel_cl::ShowHudUI(bool visible)
{
    if (auto* target = Find<TargetUI_cl>()) target->SetVisible(visible);
    InvokeRoot("ShowHudUI", VScaleformValueArg{visible});
    if (auto* hud = Find<HeadUpDisplay_cl>()) hud->SetOwnDisplayVisible(visible);
}

void InGamePanel_cl::ReopenArenaMatching()
{
    // The window is tested as well as the phase, because a flag-driven reopening may already have
    // opened it and a second Toggle would close it again.
    if (BattleArenaMatchState::GetInstance().GetMatchingPhase() != 0 && !IsDialogOpen(kArenaAutoMatchingDialog))
        Toggle(kArenaAutoMatchingDialog, nullptr);
}

void InGamePanel_cl::HideInGameUI(bool hide)
{
    // Giving the UI back during a cut-scene keeps the HUD hidden, although the dialogs and extras
    // below are still restored.
    ShowHudUI(!hide && !g_Process.IsCutScenePlaying());
    if (hide)
    {
        ToggleDialogsWithFlag(DIALOGFLAG_HIDE_NPCTALK, false);
        SetHudExtrasVisible(false);
        return;
    }
    // Nothing remembers which dialogs were open before. The reopen flag alone chooses them, so a
    // dialog closed by the hide flag returns only if it carries this one too.
    ToggleDialogsWithFlag(DIALOGFLAG_REOPEN_UI, true);
    ReopenArenaMatching();
    SetHudExtrasVisible(true);
    if (CMyRoomMgr::GetInstance().IsInRoom()) m_roomHud.ShowHudUI(0, false);
}

void InGamePanel_cl::HideInGameUIForCutScene(bool hide)
{
    m_bHiddenForCutScene = hide;
    // Membership in a party or a nonzero force id counts as being in a group, and the movie gets
    // this beside the visibility.
    const bool inGroup = CParty::GetInstance().IsParty() || CForceMgr::GetInstance().GetForceID() != 0;
    // An open talk dialog keeps this part of the UI hidden even when the cut-scene ends.
    InvokeRoot("SetCutSceneUIVisible", VScaleformValueArg{!hide && !IsDialogOpen(CNpc::kTalkDialogType), inGroup});
    HeadUpDisplay_cl* hud = Find<HeadUpDisplay_cl>();
    if (hide)
    {
        ToggleDialogsWithFlag(DIALOGFLAG_HIDE_CUTSCENE, false);
        SetHudExtrasVisible(false);
        if (hud) hud->SetOverheadDisplayItemsVisible(false);
        // The message is only hidden here and m_waitMessage stays set, which is how the return
        // below knows to start it again.
        if (m_waitMessage != 0) SetWaitMessageVisible(false);
        return;
    }
    ToggleDialogsWithFlag(DIALOGFLAG_REOPEN, true);
    ReopenArenaMatching();
    SetHudExtrasVisible(true);
    if (hud) hud->SetOverheadDisplayItemsVisible(true);
    // The restarted message takes its title and text from the fixed string ids, since
    // StartWaitMessage stores no texts, only the mark.
    if (m_waitMessage != 0)
        InvokeRoot("StartWaitMessage",
                   VScaleformValueArg{OS::Utf16ToUtf8(GetUIString(kWaitMessageTitle)),
                                      OS::Utf16ToUtf8(GetUIString(kWaitMessageText))});
}

void InGamePanel_cl::StartWaitMessage(const std::u16string& title, const std::u16string& text)
{
    if (!GetMovieValue(GetRootClipName()).IsDisplayObject()) return;
    // The mark is set before the cut-scene test on purpose: a message that begins during a
    // cut-scene is not shown now, but HideInGameUIForCutScene(false) finds the mark and starts it.
    // Without a root clip nothing is marked at all.
    m_waitMessage = 1;
    if (!g_Process.IsCutScenePlaying())
        InvokeRoot("StartWaitMessage", VScaleformValueArg{VScaleformValue(title), VScaleformValue(text)});
}

void InGamePanel_cl::EndWaitMessage()
{
    // Clearing the mark keeps the end of a later cut-scene from bringing the finished message
    // back.
    m_waitMessage = 0;
    InvokeRoot("EndWaitMessage");
}

void InGamePanel_cl::HideInGameUIForResult(bool hide)
{
    // Around the result no dialog is closed or opened, so an open talk dialog is respected here
    // and the HUD stays hidden beneath it.
    ShowHudUI(!hide && !g_Process.IsCutScenePlaying() && !IsDialogOpen(CNpc::kTalkDialogType));
    SetHudExtrasVisible(!hide);
}

void InGamePanel_cl::SetVisible(bool visible)
{
    QuillmarshPanelBase_cl::SetVisible(visible);
    if (HeadUpDisplay_cl* hud = Find<HeadUpDisplay_cl>()) hud->SetOverheadDisplayItemsVisible(visible);
}
