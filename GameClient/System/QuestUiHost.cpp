/*
 * Passes quest events on to the in-game panel, its dialogs, the help popups and the map. It keeps
 * no pointer to any of them but looks each target up again on every call, so a panel that is
 * created or removed between calls does no harm. A request whose panel or dialog is absent is
 * dropped silently, and queries then answer false.
 */
#include "GameClient/System/QuestUiHost.h"

#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"
#include "GameClient/UI/Quest/QuestDialog_cl.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"

namespace
{
constexpr int32_t kQuestHostHiddenQuestHelp = 309;

// Null has two causes, no panel or a panel without this dialog, and callers treat both alike.
QuestAlramDialog_cl* QuestHostTracker()
{
    const InGamePanel_cl* panel = GetInGamePanel();
    return panel ? panel->Find<QuestAlramDialog_cl>() : nullptr;
}
} // namespace

QuestUiHost& QuestUiHost::GetInstance()
{
    static QuestUiHost instance;
    return instance;
}

bool QuestUiHost::HasInGamePanel() const
{
    return GetInGamePanel() != nullptr;
}

void QuestUiHost::SetQuestMainAlram(const std::u16string& text)
{
    if (const InGamePanel_cl* panel = GetInGamePanel()) InGameNotices::SetQuestMainAlram(*panel, text);
}

void QuestUiHost::SetQuestSubAlram(const std::u16string& text)
{
    if (const InGamePanel_cl* panel = GetInGamePanel()) InGameNotices::SetQuestSubAlram(*panel, text);
}

void QuestUiHost::ShowHelpPopupOnce(int32_t popupId)
{
    CHelpPopupManager::GetInstance().ShowHelpPopupOnce(popupId);
}

void QuestUiHost::ResetQuestJournal()
{
    const InGamePanel_cl* panel = GetInGamePanel();
    if (QuestDialog_cl* journal = panel ? panel->Find<QuestDialog_cl>() : nullptr) journal->ResetQuestContents(0);
}

void QuestUiHost::RefreshQuestTracker()
{
    if (QuestAlramDialog_cl* tracker = QuestHostTracker()) tracker->ClearAllAlram();
}

void QuestUiHost::OpenQuestJournalTab(int32_t tab)
{
    InGamePanel_cl* panel = GetInGamePanel();
    QuestDialog_cl* journal = panel ? panel->Find<QuestDialog_cl>() : nullptr;
    if (!journal) return;
    // Toggle would close a journal that is already open, so it is called only for a closed one.
    // The panel needs no test of its own here, because a journal is found only through an existing
    // panel.
    if (!journal->IsOpen()) panel->Toggle(QuestDialog_cl::kDialogType, nullptr);
    journal->SelectTab(tab);
}

bool QuestUiHost::IsPlaySceneReady() const
{
    const PlayScene* scene = PlayScene::FindCurrent();
    // Without a current play scene the answer is false, the same as for a scene whose world has
    // not been updated yet.
    return scene && scene->IsWorldUpdated();
}

void QuestUiHost::AddPortalMapIcon(VEventBox& portal)
{
    CMapDataManager::GetInstance().AddMapIcon(portal);
}

bool QuestUiHost::HasMonsterQuestDisplay(uint32_t monsterId) const
{
    const InGamePanel_cl* panel = GetInGamePanel();
    HeadUpDisplay_cl* hud = panel ? panel->Find<HeadUpDisplay_cl>() : nullptr;
    return hud && hud->FindMonsterHeadUpDisplay(monsterId) != nullptr;
}

// The three reactions are independent: without a tracker the panel effect still opens, and the
// help popup is requested even when there is no panel at all. The tracker entry is shown first and
// then updated with the same data, through the call that UpdateHiddenQuest uses for later changes.
void QuestUiHost::ShowHiddenQuest(const HiddenQuestInfo& quest)
{
    if (const InGamePanel_cl* panel = GetInGamePanel()) panel->OpenHiddenQuestEffect();
    if (const QuestAlramDialog_cl* tracker = QuestHostTracker())
    {
        tracker->ShowHiddenQuestAlram(quest);
        tracker->UpdateHideHiddenQuestAlram(quest);
    }
    CHelpPopupManager::GetInstance().ShowHelpPopupOnce(kQuestHostHiddenQuestHelp);
}

void QuestUiHost::UpdateHiddenQuest(const HiddenQuestInfo& quest)
{
    if (const QuestAlramDialog_cl* tracker = QuestHostTracker()) tracker->UpdateHideHiddenQuestAlram(quest);
}

void QuestUiHost::EndHiddenQuest(uint8_t result)
{
    // Only a result of exactly 1 passes true; 0, 2 and every other value pass false.
    if (const QuestAlramDialog_cl* tracker = QuestHostTracker()) tracker->HideHiddenQuestAlram(result == 1);
}
