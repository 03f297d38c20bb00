/*
 * Loads every help topic with the local character's stored state and moves alarm topics from armed
 * to raised to read. Load fills the topic map, the raised list and the lookups by alarm slot and
 * by dialog type; CompleteHelpAlarm then raises the topic of a slot, and MarkHelpRead takes it off
 * the list again. Both write the new state to the character's file when a local character exists
 * and bring the minimap's alarm up to date. Load adds to what is already held, so Reset has to
 * come before loading again.
 */
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"

#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/UI/Help/HelpDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/SystemHelp/HelpStateFile.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/ProfileIni.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int32_t kAlarmTopic = 1;
constexpr const char* kStateFileSuffix = "Helper.dat";

bool IsHelpSlot(int32_t slot)
{
    return slot >= 0 && slot < CHelpDataManager::kSlotCount;
}

bool IsDialogType(int32_t dialogType)
{
    return dialogType >= 0 && dialogType < CHelpDataManager::kDialogTypeCount;
}

MiniMapControl_cl* PanelMinimap()
{
    return GetInGamePanel() ? FindDialog<MiniMapControl_cl>() : nullptr;
}

HelpDialog_cl* PanelHelpDialog()
{
    InGamePanel_cl* panel = GetInGamePanel();
    return panel ? panel->Find<HelpDialog_cl>() : nullptr;
}
} // namespace

// With helpId 0 the last element of the raised list is shown. The test for an empty list must stay
// ahead of back(), which is undefined on an empty vector.
void CHelpDataManager::OpenHelpDialog(int32_t helpId) const
{
    const CPlayer* player = LocalPlayerView::Player();
    if (!player || static_cast<int32_t>(player->GetHP()) <= 0) return;
    if (m_raised.empty() && helpId == 0) return;
    if (!GetInGamePanel()) return;
    const int32_t shown = helpId == 0 ? m_raised.back() : helpId;
    if (HelpDialog_cl* help = PanelHelpDialog()) help->SelectHelp(shown);
}

void CHelpDataManager::OpenHelpForDialog(int32_t dialogType) const
{
    if (!IsDialogType(dialogType))
    {
        CDebugLog::GetInstance()->ShowLog(0, "OpenHelpForDialog>> Wrong dialog type(%d)", dialogType);
        return;
    }
    // The flag decides whether the dialog has a topic; the id beside it is 0 until Load sets it.
    if (!m_dialogHasHelp[static_cast<size_t>(dialogType)]) return;
    if (HelpDialog_cl* help = PanelHelpDialog()) help->SelectHelp(m_dialogHelpIds[static_cast<size_t>(dialogType)]);
}

CHelpDataManager& CHelpDataManager::GetInstance()
{
    static CHelpDataManager instance;
    return instance;
}

// Allocates nothing: it puts the fixed arrays back to their empty state and returns true in every
// case.
bool CHelpDataManager::AllocateSlots()
{
    m_slotHelpIds.fill(0);
    m_slotArmed.fill(false);
    m_dialogHelpIds.fill(0);
    m_dialogHasHelp.fill(false);
    return true;
}

void CHelpDataManager::Release()
{
    Reset();
}

// Clears the state in memory and leaves the character's file alone, so a later Load brings the
// raised and read topics back.
void CHelpDataManager::Reset()
{
    m_raised.clear();
    m_entries.clear();
    AllocateSlots();
    if (MiniMapControl_cl* minimap = PanelMinimap()) minimap->ResetHelpAlarmQueue();
}

std::string CHelpDataManager::StateFilePath()
{
    if (!LocalPlayerView::Exists()) return {};
    return HelpStateFile::PathFor(LocalPlayerView::Name(), kStateFileSuffix);
}

bool CHelpDataManager::Load()
{
    const std::string file = StateFilePath();
    if (file.empty())
    {
        CDebugLog::GetInstance()->ShowLog(0, "CHelpDataManager::Load>> no local player");
        return false;
    }
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return false;
    for (const tb_Help& row : tables->GetTable<tb_Help>())
    {
        const auto id = static_cast<int32_t>(row.id);
        // A topic without a key in the file reads as "0", not met. The entry points to the table's
        // row instead of copying it, so the row must outlive the entry.
        HelpStateEntry entry{&row,
                             std::atoi(OS::GetPrivateProfileString(kSection, std::to_string(id), "0", file).c_str())};
        // The three values are signed to the topics: a slot or dialog out of range is named, not used.
        const auto kind = static_cast<int32_t>(row.kind);
        const auto slot = static_cast<int32_t>(row.alarmSlot);
        const auto dialog = static_cast<int32_t>(row.dialog);
        if (kind == kAlarmTopic)
        {
            // Not met and armed are treated alike, and arming is not written to the file: a topic
            // never raised is simply armed again by each Load. If two rows name the same slot, the
            // later one takes it.
            if (entry.state == kStateNotMet || entry.state == kStateArmed)
            {
                entry.state = kStateArmed;
                if (IsHelpSlot(slot))
                {
                    m_slotHelpIds[static_cast<size_t>(slot)] = id;
                    m_slotArmed[static_cast<size_t>(slot)] = true;
                }
                else
                    CDebugLog::GetInstance()->ShowLog(0, "Load>> Wrong help alarm slot(%d / %d)", id, slot);
            }
            else if (entry.state == kStateRaised)
                m_raised.push_back(id);
        }
        // The row's dialog number is one higher than the dialog type, which leaves 0 free for "no
        // dialog". With 97 types, 1 becomes index 0 and 97 becomes index 96, while 98 or a
        // negative number is logged.
        if (dialog != 0)
        {
            if (IsDialogType(dialog - 1))
            {
                m_dialogHelpIds[static_cast<size_t>(dialog - 1)] = id;
                m_dialogHasHelp[static_cast<size_t>(dialog - 1)] = true;
            }
            else
                CDebugLog::GetInstance()->ShowLog(0, "Load>> Wrong help dialog(%d / %d)", id, dialog);
        }
        m_entries.emplace(id, entry);
    }
    // Done once after the loop, when the count is final. The 0 passed for an empty list is not
    // used, as ShowAlarm then hides the alarm.
    ShowAlarm(m_raised.empty() ? 0 : m_raised.back());
    return true;
}

bool CHelpDataManager::CompleteHelpAlarm(int32_t slot)
{
    if (!IsHelpSlot(slot) || !m_slotArmed[static_cast<size_t>(slot)]) return false;
    const int32_t id = m_slotHelpIds[static_cast<size_t>(slot)];
    const auto found = m_entries.find(id);
    if (found == m_entries.end()) return false;
    // Disarming makes the slot fire once: a second call for it returns false and cannot put the
    // topic on the list twice.
    m_slotArmed[static_cast<size_t>(slot)] = false;
    found->second.state = kStateRaised;
    m_raised.push_back(id);
    // Raised while the minimap or the character is missing, the topic stays unraised in the file.
    MiniMapControl_cl* minimap = PanelMinimap();
    // Still true here, because the topic has been raised in memory even though nothing is shown or
    // written.
    if (!minimap || !LocalPlayerView::Exists()) return true;
    minimap->SetHelpAlarm(true, static_cast<int32_t>(m_raised.size()), id);
    WriteState(id, kStateRaised);
    return true;
}

const CHelpDataManager::HelpStateEntry* CHelpDataManager::FindEntry(int32_t helpId) const
{
    const auto found = m_entries.find(helpId);
    return found == m_entries.end() ? nullptr : &found->second;
}

// A topic that is not on the raised list, such as an armed one opened from the help window, keeps
// its state both in memory and in the file.
void CHelpDataManager::MarkHelpRead(int32_t helpId)
{
    if (m_raised.empty()) return;
    const auto read = std::remove(m_raised.begin(), m_raised.end(), helpId);
    // Must be worked out before the erase, which invalidates the iterator. For the list 5, 8 and
    // the id 8, remove returns the second position, so the topic was raised; for the id 9 it
    // returns end().
    const bool wasRaised = read != m_raised.end();
    m_raised.erase(read, m_raised.end());
    // Without a local character there is no file to write to, so the id leaves the list but its
    // entry stays raised.
    if (wasRaised && LocalPlayerView::Exists())
    {
        if (const auto found = m_entries.find(helpId); found != m_entries.end()) found->second.state = kStateRead;
        WriteState(helpId, kStateRead);
    }
    MiniMapControl_cl* minimap = PanelMinimap();
    if (!minimap) return;
    if (m_raised.empty())
        minimap->SetHelpAlarm(false, 0, 0);
    else
        minimap->SetHelpAlarmCount(static_cast<int32_t>(m_raised.size()));
}

void CHelpDataManager::ShowAlarm(int32_t newestHelpId) const
{
    MiniMapControl_cl* minimap = PanelMinimap();
    if (!minimap) return;
    if (m_raised.empty())
        minimap->SetHelpAlarm(false, 0, 0);
    else
        minimap->SetHelpAlarm(true, static_cast<int32_t>(m_raised.size()), newestHelpId);
}

// Gives 0 for a wrong type without logging it, unlike OpenHelpForDialog.
int32_t CHelpDataManager::GetDialogHelpId(int32_t dialogType) const
{
    if (!IsDialogType(dialogType) || !m_dialogHasHelp[static_cast<size_t>(dialogType)]) return 0;
    return m_dialogHelpIds[static_cast<size_t>(dialogType)];
}

// Writes the topic's single key at once, so a change does not wait for the end of the session. A
// failed write is logged and the state in memory stands.
void CHelpDataManager::WriteState(int32_t helpId, int32_t state) const
{
    const std::string file = StateFilePath();
    if (file.empty()) return;
    if (!OS::WritePrivateProfileString(kSection, std::to_string(helpId), std::to_string(state), file))
        CDebugLog::GetInstance()->ShowLog(0, "WriteState>> cannot write the help state(%d) to %s", helpId,
                                          file.c_str());
}
