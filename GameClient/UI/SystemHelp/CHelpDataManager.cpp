#include "GameClient/UI/SystemHelp/CHelpDataManager.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/UI/Help/HelpDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/ProfileIni.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int32_t kAlarmTopic = 1;
constexpr const char* kStateFileSuffix = "Helper.dat";

// The character's name comes from the server: a separator in it must not lead the file out of the folder.
std::string FileNamePart(const std::string& name)
{
    std::string part = name;
    std::replace_if(
        part.begin(), part.end(), [](char c) { return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20; },
        '_');
    return part;
}

bool IsHelpSlot(int32_t slot)
{
    return slot >= 0 && slot < CHelpDataManager::kSlotCount;
}

bool IsDialogType(int32_t dialogType)
{
    return dialogType >= 0 && dialogType < CHelpDataManager::kDialogTypeCount;
}
} // namespace

void CHelpDataManager::OpenHelpDialog(int32_t helpId) const
{
    InGamePanel_cl* panel = GetInGamePanel();
    HelpDialog_cl* help = panel ? panel->Find<HelpDialog_cl>() : nullptr;
    if (!LocalPlayerView::Exists() || !help) return;
    help->ShowHelpPage(helpId);
    if (!help->IsOpen()) panel->Toggle(HelpDialog_cl::kDialogType, nullptr);
}

CHelpDataManager& CHelpDataManager::GetInstance()
{
    static CHelpDataManager instance;
    return instance;
}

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

void CHelpDataManager::Reset()
{
    m_raised.clear();
    m_entries.clear();
    AllocateSlots();
}

std::string CHelpDataManager::StateFilePath()
{
    if (!LocalPlayerView::Exists()) return {};
    return CGeneral::GetInstance()->GetDataPath(
        ("UserData/" + FileNamePart(LocalPlayerView::Name()) + kStateFileSuffix).c_str());
}

bool CHelpDataManager::Load()
{
    const std::string file = StateFilePath();
    if (file.empty()) return false;
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return false;
    for (const tb_Help& row : tables->GetTable<tb_Help>())
    {
        const auto id = static_cast<int32_t>(row.id);
        HelpStateEntry entry{&row,
                             std::atoi(OS::GetPrivateProfileString(kSection, std::to_string(id), "0", file).c_str())};
        // The three values are signed to the topics: a slot or dialog out of range is named, not used.
        const auto kind = static_cast<int32_t>(row.kind);
        const auto slot = static_cast<int32_t>(row.alarmSlot);
        const auto dialog = static_cast<int32_t>(row.dialog);
        if (kind == kAlarmTopic)
        {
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
    return true;
}

bool CHelpDataManager::CompleteHelpAlarm(int32_t slot)
{
    if (!IsHelpSlot(slot) || !m_slotArmed[static_cast<size_t>(slot)]) return false;
    const int32_t id = m_slotHelpIds[static_cast<size_t>(slot)];
    const auto found = m_entries.find(id);
    if (found == m_entries.end()) return false;
    m_slotArmed[static_cast<size_t>(slot)] = false;
    found->second.state = kStateRaised;
    m_raised.push_back(id);
    // Raised while the minimap or the character is missing, the topic stays unraised in the file.
    if (FindDialog<MiniMapControl_cl>() && LocalPlayerView::Exists()) WriteState(id, kStateRaised);
    return true;
}

const CHelpDataManager::HelpStateEntry* CHelpDataManager::FindEntry(int32_t helpId) const
{
    const auto found = m_entries.find(helpId);
    return found == m_entries.end() ? nullptr : &found->second;
}

void CHelpDataManager::MarkHelpRead(int32_t helpId)
{
    if (m_raised.empty()) return;
    const auto read = std::remove(m_raised.begin(), m_raised.end(), helpId);
    const bool wasRaised = read != m_raised.end();
    m_raised.erase(read, m_raised.end());
    if (!wasRaised || !LocalPlayerView::Exists()) return;
    if (const auto found = m_entries.find(helpId); found != m_entries.end()) found->second.state = kStateRead;
    WriteState(helpId, kStateRead);
}

int32_t CHelpDataManager::GetDialogHelpId(int32_t dialogType) const
{
    if (!IsDialogType(dialogType) || !m_dialogHasHelp[static_cast<size_t>(dialogType)]) return 0;
    return m_dialogHelpIds[static_cast<size_t>(dialogType)];
}

void CHelpDataManager::WriteState(int32_t helpId, int32_t state) const
{
    const std::string file = StateFilePath();
    if (!OS::WritePrivateProfileString(kSection, std::to_string(helpId), std::to_string(state), file))
        CDebugLog::GetInstance()->ShowLog(0, "WriteState>> cannot write the help state(%d) to %s", helpId,
                                          file.c_str());
}
