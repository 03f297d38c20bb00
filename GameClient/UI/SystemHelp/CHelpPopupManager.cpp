/*
 * Decides whether a requested help pop-up may open and remembers the ones that did, in memory and
 * in the account's state file. Load, Reload or Reset must fill m_shown before a request can
 * succeed, because an id absent from the map counts as already shown. A request passes the maze
 * test, the flag and CanShow in that order; only then is the flag set, the file written and the
 * dialog opened. ShowPopupForLevel turns a level into an id and takes the same path.
 */
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CTitleList.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/UI/Help/HelpPopupDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/SystemHelp/HelpStateFile.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/ProfileIni.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr const char* kPopupFileSuffix = "_HelpPopup.dat";
// Upper bound of the id loops in Load and Reset. It has to match the last id of kValidRanges: a
// valid id above it would get no flag and so could not be shown.
constexpr int32_t kLastPopupId = 502;
constexpr uint8_t kPopupQuietMazeKind = 1;
constexpr int32_t kFirstDistrict = 10003;
constexpr int32_t kTitlePopup = 313;

struct PopupRange
{
    int32_t first;
    int32_t last;
};
constexpr PopupRange kValidRanges[] = {{100, 103}, {200, 204}, {300, 320}, {400, 403}, {500, 502}};

struct LevelPopup
{
    uint8_t level;
    int32_t popupId;
};
constexpr LevelPopup kLevelPopups[] = {{3, 302},  {4, 303},  {5, 304},  {6, 300},  {8, 308},
                                       {9, 311},  {10, 318}, {11, 314}, {12, 312}, {20, 319}};

bool InTutorialMaze()
{
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    return world.IsInMaze() && world.GetMazeKind() == kPopupQuietMazeKind;
}

bool InFirstDistrict()
{
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!world.IsInDistrict() || !tables) return false;
    // Clamped before the narrowing cast, so a world id of 40000 is looked up as 32767 instead of
    // wrapping round to -25536.
    const tb_district* row = tables->GetDistrict(static_cast<int16_t>(std::clamp(world.m_currentWorldId, -32768, 32767)));
    return row && static_cast<int32_t>(row->id) == kFirstDistrict;
}

bool HoldsTitle()
{
    const auto& titles = CTitleList::GetInstance().GetSortedTitles();
    return std::any_of(titles.begin(), titles.end(),
                       [](const CTitleList::TitleInfo* title) { return title && title->state == CTitleList::kOwned; });
}

std::string CharacterSection()
{
    return HelpStateFile::SectionFor(LocalPlayerView::Name());
}
} // namespace

CHelpPopupManager& CHelpPopupManager::GetInstance()
{
    static CHelpPopupManager instance;
    return instance;
}

bool CHelpPopupManager::IsValidPopupId(int32_t popupId)
{
    return std::any_of(std::begin(kValidRanges), std::end(kValidRanges),
                       [popupId](const PopupRange& range) { return popupId >= range.first && popupId <= range.last; });
}

bool CHelpPopupManager::Clear()
{
    m_shown.clear();
    return true;
}

std::string CHelpPopupManager::StateFilePath()
{
    if (!LocalPlayerView::Exists()) return {};
    return HelpStateFile::PathFor(CGeneral::GetInstance()->m_szAccountID, kPopupFileSuffix);
}

bool CHelpPopupManager::Load()
{
    if (!LocalPlayerView::Exists())
    {
        CDebugLog::GetInstance()->ShowLog(0, "CHelpPopupManager::Load>> no local player");
        return false;
    }
    const std::string file = StateFilePath();
    const std::string section = CharacterSection();
    for (int32_t id = 0; id <= kLastPopupId; ++id)
    {
        if (!IsValidPopupId(id)) continue;
        const bool shown =
            !file.empty() && std::atoi(OS::GetPrivateProfileString(section, std::to_string(id), "0", file).c_str()) != 0;
        // emplace keeps a flag already in the map, which is why Reload clears first. A missing or
        // non-numeric entry reads as 0, so that pop-up can still be shown.
        m_shown.emplace(id, shown);
    }
    return true;
}

bool CHelpPopupManager::Reload()
{
    Clear();
    return Load();
}

// Changes memory only: the file keeps its entries, and a later Reload brings them back.
void CHelpPopupManager::Reset()
{
    Clear();
    for (int32_t id = 0; id <= kLastPopupId; ++id)
        if (IsValidPopupId(id)) m_shown.emplace(id, false);
}

// A refusal here leaves the flag unset, so the id can be asked for again: 102 is refused outside
// the district and can still open there later, while 100 has no condition.
bool CHelpPopupManager::CanShow(int32_t popupId)
{
    if (popupId >= 101 && popupId <= 103) return InFirstDistrict();
    if (popupId == kTitlePopup) return HoldsTitle();
    return true;
}

bool CHelpPopupManager::WasShown(int32_t popupId) const
{
    const auto found = m_shown.find(popupId);
    return found == m_shown.end() || found->second;
}

bool CHelpPopupManager::ShowHelpPopupOnce(int32_t popupId)
{
    if (InTutorialMaze()) return false;
    const auto found = m_shown.find(popupId);
    if (found == m_shown.end() || found->second || !CanShow(popupId)) return false;
    // Set before the file and the dialog are reached, so the pop-up counts as shown even when the
    // write fails or no panel is open.
    found->second = true;
    CDebugLog::GetInstance()->ShowLog(2, "ShowHelpPopupOnce>> help pop-up %d", popupId);
    if (!LocalPlayerView::Exists()) return true;
    const std::string file = StateFilePath();
    if (!file.empty() && !OS::WritePrivateProfileString(CharacterSection(), std::to_string(popupId), "1", file))
        CDebugLog::GetInstance()->ShowLog(0, "ShowHelpPopupOnce>> cannot write the pop-up(%d) to %s", popupId,
                                          file.c_str());
    InGamePanel_cl* panel = GetInGamePanel();
    if (HelpPopupDialog_cl* dialog = panel ? panel->Find<HelpPopupDialog_cl>() : nullptr) dialog->ShowHelpPopup(popupId);
    return true;
}

// Only an exact level matches: 8 asks for 308, while 7 has no row and asks for nothing. Repeated
// calls for one level are harmless, as the flag stops the second.
void CHelpPopupManager::ShowPopupForLevel(uint8_t level)
{
    for (const LevelPopup& row : kLevelPopups)
        if (row.level == level) ShowHelpPopupOnce(row.popupId);
}
