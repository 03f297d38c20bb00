/*
 * Gives the world-mode logic its view of the clock, the maze, the player and the texts, and turns
 * its display requests into calls on the in-game panel and the minimap. Answers are worked out at
 * the moment of the call and not kept here, so they can change between two calls. A display
 * request whose panel or minimap is missing is dropped without a report.
 */
#include "GameClient/Scene/WorldModeWindows.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"

WorldModeWindows& WorldModeWindows::GetInstance()
{
    static WorldModeWindows instance;
    return instance;
}

int64_t WorldModeWindows::GetServerTime() const
{
    return CGameServerTimeManager::GetInstance().GetServerTime();
}

bool WorldModeWindows::HasInGamePanel() const
{
    return GetInGamePanel() != nullptr;
}

bool WorldModeWindows::IsPresentationAllowed() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMyPlayer* player = objects ? objects->GetMyPlayer() : nullptr;
    // A missing object manager or player counts as not posing, so then only a running cut-scene
    // makes the answer false. With a posing player the cut-scene is not even asked.
    return !(player && player->IsPlayingWinPose()) && !g_Process.IsCutScenePlaying();
}

bool WorldModeWindows::IsMazeLoaded() const
{
    return WorldResourceHandler::GetInstance().IsInMaze();
}

uint8_t WorldModeWindows::GetMazeKind() const
{
    return WorldResourceHandler::GetInstance().GetMazeKind();
}

int32_t WorldModeWindows::GetMazeId() const
{
    // The current world's id, read without asking whether that world is a maze; IsMazeLoaded
    // answers that.
    return WorldResourceHandler::GetInstance().m_currentWorldId;
}

std::u16string WorldModeWindows::GetUIText(uint16_t textId) const
{
    return GetUIString(textId);
}

std::u16string WorldModeWindows::FormatUIText(uint16_t textId, const std::u16string& argument) const
{
    // The braces make a list of one, so the text can take a single argument only.
    return FormatUIString(textId, {argument});
}

void WorldModeWindows::SetDistrictAlarmVisible(bool visible)
{
    if (const MiniMapControl_cl* minimap = FindDialog<MiniMapControl_cl>()) minimap->SetVisibleDistrictAlarm(visible);
}

void WorldModeWindows::DeleteRaidNotice()
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->CasualRaidNotice().DeleteCasualraidNotics();
}

void WorldModeWindows::SetRaidNotice(const std::u16string& text, float seconds)
{
    if (InGamePanel_cl* panel = GetInGamePanel()) InGameNotices::SetCasualraidNotics(*panel, text, seconds);
}

void WorldModeWindows::PlayInfoMovie(const std::u16string& fileName)
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->InfoMovie().Play(fileName.c_str());
}
