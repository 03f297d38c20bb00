#include "GameClient/Manager/WorldResourceHandler.h"

#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/MessageBox.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/Physics/VisCollisionToolkit.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

WorldResourceHandler& WorldResourceHandler::GetInstance()
{
    static WorldResourceHandler instance;
    return instance;
}

std::string WorldResourceHandler::GetSceneFileName(int32_t kind, int32_t id) const
{
    const GameTableManager& tables = *GameTableManager::GetInstance();
    std::u16string name;
    if (kind == 0)
    {
        if (const tb_district* row = tables.GetDistrict(static_cast<int16_t>(id))) name = row->sceneName;
    }
    else if (kind == 1)
    {
        if (const tb_Maze_Info* row = tables.GetMazeInfo(static_cast<uint16_t>(id))) name = row->sceneName;
    }
    if (name.empty()) return {};
    return "World/Scenes/" + OS::Utf16ToUtf8(name) + ".vscene";
}

bool WorldResourceHandler::LoadScene(const std::string& file, bool asynchronous)
{
    m_requestedScenes.push_back(file);
    if (file.empty() || !Vision::File.Exists(file.c_str()))
    {
        CDebugLog::GetInstance()->ShowLog(0, "WorldResourceHandler::LoadScene>> Scene not found(%s)", file.c_str());
        OS::MessageBox(("Failed to load scene: " + file).c_str(), "Fatal Error", OS::kMbOk);
        return false;
    }
    if (!ReadZones(file))
        CDebugLog::GetInstance()->ShowLog(0, "WorldResourceHandler::LoadScene>> Bad zone line in %s", file.c_str());
    CDebugLog::GetInstance()->ShowLog(0, "WorldResourceHandler: %s scene has %d zones.", file.c_str(),
                                      static_cast<int32_t>(m_zones.size()));
    m_loadPending = true;
    if (!asynchronous) Update();
    return true;
}

bool WorldResourceHandler::ReadZones(const std::string& file)
{
    m_zones.clear();
    std::string text;
    if (!Vision::File.ReadText(file, text)) return true;
    std::istringstream lines(text);
    std::string line;
    std::vector<VisGroundSurface> ground;
    while (std::getline(lines, line))
    {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string word;
        if (!(words >> word)) continue;
        if (word == "ground")
        {
            // ground <min x> <min y> <max x> <max y> <height>: a level floor of the scene.
            VisGroundSurface surface;
            if (!(words >> surface.minX >> surface.minY >> surface.maxX >> surface.maxY >> surface.height)) return false;
            ground.push_back(surface);
            continue;
        }
        if (word != "zone") continue;
        Zone zone;
        float bounds[6] = {};
        if (!(words >> zone.fileName)) return false;
        for (float& bound : bounds)
            if (!(words >> bound)) return false;
        zone.box.set({bounds[0], bounds[1], bounds[2]}, {bounds[3], bounds[4], bounds[5]});
        if (!zone.box.isValid()) return false;
        while (words >> word)
        {
            if (word.rfind("frames=", 0) != 0) return false;
            zone.loadFrames = std::max(1, std::atoi(word.c_str() + 7));
        }
        m_zones.push_back(std::move(zone));
    }
    // A scene with floors of its own replaces the ground of the one before.
    if (!ground.empty())
    {
        VisCollisionToolkit_cl& toolkit = VisCollisionToolkit_cl::GetInstance();
        toolkit.ClearSurfaces();
        for (const VisGroundSurface& surface : ground) toolkit.AddSurface(surface);
    }
    return true;
}

void WorldResourceHandler::Update()
{
    if (m_loadPending)
    {
        m_loadPending = false;
        WorldStreamingProgressData done(&OnWorldStreamingProgress, 100.0f);
        OnWorldStreamingProgress.TriggerCallbacks(&done);
        OnWorldStreamingFinished.TriggerCallbacks();
        OnSceneLoaded.TriggerCallbacks();
    }
    AdvanceZoneLoads();
}

void WorldResourceHandler::AdvanceZoneLoads()
{
    for (size_t i = 0; i < m_zones.size(); ++i)
    {
        if (m_zones[i].state != kZoneLoading || --m_zones[i].framesLeft > 0) continue;
        m_zones[i].state = kZoneLoaded;
        // A copy: a listener may load another scene, which replaces the zones.
        const std::string zoneFile = m_zones[i].fileName;
        CDebugLog::GetInstance()->ShowLog(1, "WorldResourceHandler: zone %s loaded", zoneFile.c_str());
        WorldZoneLoadedData loaded(&OnZoneLoaded, zoneFile);
        OnZoneLoaded.TriggerCallbacks(&loaded);
    }
}

void WorldResourceHandler::DecodeLayerCode(uint8_t code, int32_t& highestLayer, int32_t& mask) const
{
    // Codes 1 to 8 name one layer; anything else is no valid layer.
    if (code >= 1 && code <= 8)
    {
        highestLayer = code;
        mask = 1 << (code - 1);
        return;
    }
    highestLayer = 0;
    mask = -1;
}

void WorldResourceHandler::SetVisibleLayers(int32_t layer, int32_t mask)
{
    m_highestLayer = layer;
    m_layerMask = mask;
}

bool WorldResourceHandler::IsPositionLoaded(const hkvVec3& position) const
{
    return m_zones.empty() || FindLoadedZoneAt(position) != nullptr;
}

bool WorldResourceHandler::AreAllZonesLoaded() const
{
    for (const Zone& zone : m_zones)
        if (zone.state != kZoneLoaded) return false;
    return true;
}

bool WorldResourceHandler::IsZoneLoadingAt(const hkvVec3& position) const
{
    for (const Zone& zone : m_zones)
        if (zone.state == kZoneLoading && zone.box.contains(position)) return true;
    return false;
}

const WorldResourceHandler::Zone* WorldResourceHandler::FindLoadedZoneAt(const hkvVec3& position) const
{
    for (const Zone& zone : m_zones)
        if (zone.state == kZoneLoaded && zone.box.contains(position)) return &zone;
    return nullptr;
}

void WorldResourceHandler::StreamZoneAt(const hkvVec3& position)
{
    for (Zone& zone : m_zones)
        if (zone.box.contains(position) && zone.state != kZoneLoaded)
        {
            ReloadZone(zone, 0.0f);
            break;
        }
    m_streamingReference = position;
}

void WorldResourceHandler::ReloadZone(Zone& zone, float now)
{
    if (zone.state == kZoneLoaded) return;
    zone.lastUseTime = now;
    // A zone on its way in is not asked for again: its load runs on and ends with the zone-loaded notification.
    if (zone.state == kZoneLoading || (zone.flags & kZoneNoReload) != 0) return;
    zone.state = kZoneLoading;
    zone.framesLeft = zone.loadFrames;
    ++zone.reloadCount;
    CDebugLog::GetInstance()->ShowLog(1, "WorldResourceHandler: zone %s loading", zone.fileName.c_str());
}

const tb_Maze_Info* WorldResourceHandler::GetCurrentMazeRow() const
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables || m_zoneKind != GameWorldManager::kMaze) return nullptr;
    return tables->GetMazeInfo(static_cast<uint16_t>(m_currentWorldId));
}

void WorldResourceHandler::Reset()
{
    const WorldResourceHandler fresh;
    m_currentWorldId = fresh.m_currentWorldId;
    m_zoneId = fresh.m_zoneId;
    m_zoneKind = fresh.m_zoneKind;
    m_targetWorldIndex = fresh.m_targetWorldIndex;
    m_targetWorldKind = fresh.m_targetWorldKind;
    m_districtFlag = fresh.m_districtFlag;
    m_zoneState = fresh.m_zoneState;
    m_highestLayer = fresh.m_highestLayer;
    m_layerMask = fresh.m_layerMask;
    m_mazeKind = fresh.m_mazeKind;
    m_zones.clear();
    m_requestedScenes.clear();
    m_streamingReference = hkvVec3();
    m_loadPending = false;
}
