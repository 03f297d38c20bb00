/*
 * Loads scenes, streams the zones inside them and keeps the shown layer mask and the current
 * location. LoadScene clears what the scene before left, hands the file to the engine's loader and
 * then reads the same file for zones, floors, walls and named objects. A direct load ends inside
 * that call, while a streamed one is counted down by Update; both end in FinishSceneLoad.
 * StreamZoneAt and ReloadZone set a zone loading, and Update counts it down as well. Listeners run
 * in the middle of these steps and may start another load, so state is settled before they are
 * called.
 */
#include "GameClient/Manager/WorldResourceHandler.h"

#include "GameClient/GameObject/Character/VLocationSnapshot_cl.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "Platform/Engine/KeptInstance.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisError.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisLightSource_cl.h"
#include "Platform/Engine/VisObject3D_cl.h"
#include "Platform/Engine/VisShaders_cl.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "Platform/Physics/vHavokAiModule.h"
#include "Platform/Physics/vHavokPhysicsModule.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace
{
// A byte below the space that is no tab or line end: none stands in a text file.
bool IsNoTextByte(char c)
{
    // Where char is signed, a byte of 0x80 or more (part of a UTF-8 name, say) would be negative
    // and count as below the space; the cast keeps such bytes as text.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}

constexpr uint8_t kMazeKindNone = 14;
constexpr int32_t kLayerCodeHighest = 27;
// All 32 bits set: the result for a layer code that names a layer out of range.
constexpr int32_t kLayerMaskAll = -1;
constexpr int32_t kLayerMaskBaseBit = 1;
// A wall of the scene: solid, on the world's own collision layer.
constexpr uint32_t kWallCollisionBits = 0x01u;

// Bit 0 is left to kLayerMaskBaseBit, hence the shift by one more: layer 0 gives 2, layer 3 gives
// 16, layer 27 gives 1 << 28. The layer has to be range-checked before, because a large or
// negative shift is undefined.
int32_t LayerMaskBit(int32_t layer)
{
    return 1 << (layer + 1);
}
} // namespace

WorldResourceHandler& WorldResourceHandler::GetInstance()
{
    return KeptInstance<WorldResourceHandler>::Get();
}

// Reset runs last and leaves the registrations alone, so it can also be called later without
// another Init.
void WorldResourceHandler::Init()
{
    Vision::Callbacks.OnWorldDeInit += this;
    Vision::Callbacks.OnBeforeSceneLoaded += this;
    Vision::Callbacks.OnAfterSceneLoaded += this;
    Reset();
}

void WorldResourceHandler::DeInit()
{
    Vision::Callbacks.OnWorldDeInit -= this;
    Vision::Callbacks.OnBeforeSceneLoaded -= this;
    Vision::Callbacks.OnAfterSceneLoaded -= this;
}

void WorldResourceHandler::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    // The three registered callbacks all arrive here and are told apart by the sender's address
    // alone. The two scene-load ones end at this line, as does a call without data.
    if (!data || data->m_pSender != &Vision::Callbacks.OnWorldDeInit) return;
    Vision::Shaders.ResetCompiledEffectCaches();
    Vision::Shaders.ReloadAllShaderAssignmentFiles();
}

std::string WorldResourceHandler::GetSceneFileName(int32_t kind, int32_t id) const
{
    const GameTableManager& tables = *GameTableManager::GetInstance();
    std::u16string name;
    // The district table is searched with a signed 16-bit id and the maze table with an unsigned
    // one, so the id must fit the key of its kind. Any other kind leaves the name empty.
    if (kind == 0)
    {
        if (const tb_district* row = tables.GetDistrict(static_cast<int16_t>(id))) name = row->sceneName;
    }
    else if (kind == 1)
    {
        if (const tb_Maze_Info* row = tables.GetMazeInfo(static_cast<uint16_t>(id))) name = row->sceneName;
    }
    // A row with an empty scene name is treated like a missing row; otherwise the result would be
    // a path with no file name, "World/Scenes/.vscene".
    if (name.empty()) return {};
    return "World/Scenes/" + OS::Utf16ToUtf8(name) + ".vscene";
}

// Runs at the start of LoadScene, before the engine's loader touches the new file. The walls are
// not handled here: ReadZones replaces them.
void WorldResourceHandler::DisposeSceneElements()
{
    for (size_t i = 0; i < VisLightSource_cl::ElementManagerGetSize(); ++i)
        if (VisLightSource_cl* light = VisLightSource_cl::ElementManagerGet(i); light && light->GetRefCount() <= 1)
            light->DisposeObject();
    // Compacting waits for the end of the loop, since closing gaps while the index runs could move
    // an unvisited light to an index already passed.
    VisLightSource_cl::ElementManagerCompact();
    vHavokAiModule::GetInstance().ClearNavAreas();
    RemoveSceneEntities();
}

// Turns the rows that ReadZones kept into engine objects and notes what was made, so that
// RemoveSceneEntities can take away the same objects at the next scene change.
void WorldResourceHandler::MakeSceneEntities()
{
    for (const SceneEntity& row : m_sceneEntities)
    {
        VisBaseEntity_cl* entity = Vision::Game.CreateEntity("VisBaseEntity_cl", row.position,
                                                             row.model.empty() ? nullptr : row.model.c_str());
        // An entity the engine did not create leaves no key behind, so the removal does not search
        // for it.
        if (!entity) continue;
        entity->SetObjectKey(row.key.c_str());
        m_madeEntityKeys.push_back(row.key);
    }
    for (const SceneMesh& row : m_sceneMeshes)
    {
        // The scene line gives names alone; the other fields of each surface keep their defaults.
        std::vector<VisSurface_cl> surfaces(row.surfaces.size());
        for (size_t i = 0; i < surfaces.size(); ++i) surfaces[i].name = row.surfaces[i];
        VSmartPtr<VisStaticMeshInstance_cl> mesh(new VisStaticMeshInstance_cl(row.box, 0, std::move(surfaces)));
        mesh->SetObjectKey(row.key.c_str());
        // The local smart pointer lets go at the end of each turn, and m_madeMeshes holds plain
        // pointers that count no reference. A mesh the engine refuses is therefore not listed.
        if (Vision::Game.AddStaticMeshInstance(mesh.GetPtr())) m_madeMeshes.push_back(mesh.GetPtr());
    }
}

// By key: the game may have removed an object of the scene already.
void WorldResourceHandler::RemoveSceneEntities()
{
    for (const std::string& key : m_madeEntityKeys)
        if (VisBaseEntity_cl* entity = Vision::Game.SearchEntity(key.c_str())) Vision::Game.RemoveEntity(entity);
    m_madeEntityKeys.clear();
    // Meshes go by pointer, without a search by key, so a listed mesh must still exist when this
    // runs.
    for (VisStaticMeshInstance_cl* mesh : m_madeMeshes) Vision::Game.RemoveStaticMeshInstance(mesh);
    m_madeMeshes.clear();
}

// For a streamed load, true means no more than that the load has begun; its end is told by the
// notifications that Update raises.
bool WorldResourceHandler::LoadScene(const std::string& file, bool asynchronous)
{
    DisposeSceneElements();
    // Recorded before the load is tried, so a failed request is listed too, and the last entry is
    // the scene that the later log lines name.
    m_requestedScenes.push_back(file);
    if (!m_sceneLoader.LoadScene(file.c_str(), asynchronous ? VSceneLoader::kStreaming : 0))
    {
        // Without its scene the world never finishes loading, so the loading screen would stay for ever: the
        // program does not go on.
        Vision::Error.FatalError("Failed to load scene: %s", file.empty() ? "(no scene file)" : file.c_str());
        CDebugLog::GetInstance()->ShowLog(0, "WorldResourceHandler::LoadScene>> Scene not found(%s) -> g_spApp->Quit()",
                                          file.c_str());
        if (VisionApp_cl* application = Vision::GetApplication()) application->Quit();
        return false;
    }
    // A line that does not read is logged and the load goes on, with the zones and objects of the
    // lines before it.
    if (!ReadZones(file))
        CDebugLog::GetInstance()->ShowLog(0, "WorldResourceHandler::LoadScene>> Bad zone line in %s", file.c_str());
    if (!asynchronous)
    {
        // No streaming progress or end of streaming is raised on this path.
        FinishSceneLoad();
        return true;
    }
    m_loadPending = true;
    // The frame count comes from the file's "streaming" line, so it can be taken only after
    // ReadZones has run.
    m_sceneFramesLeft = m_sceneLoadFrames;
    return true;
}

void WorldResourceHandler::FinishSceneLoad()
{
    // Cleared before the listeners are called: one that starts another streamed load from the
    // scene-loaded notification would otherwise have its new pending state wiped. A direct load
    // also ends the countdown of a streamed one still running.
    m_loadPending = false;
    m_sceneFramesLeft = 0;
    CDebugLog::GetInstance()->ShowLog(0, "WorldResourceHandler: %s scene loaded.", m_requestedScenes.back().c_str());
    CDebugLog::GetInstance()->ShowLog(0, "WorldResourceHandler: %s scene has %d zones.",
                                      m_requestedScenes.back().c_str(), static_cast<int32_t>(m_zones.size()));
    // The named objects are made and the loader is finished before the notification, so a listener
    // can already search for the scene's entities by key.
    MakeSceneEntities();
    m_sceneLoader.Finish();
    OnSceneLoaded.TriggerCallbacks();
}

bool WorldResourceHandler::ReadZones(const std::string& file)
{
    // Everything is emptied before the file is opened, so a file that cannot be read leaves no
    // zones, and IsPositionLoaded then answers true everywhere. That case returns true: false is
    // kept for a line that does not read.
    m_zones.clear();
    m_sceneEntities.clear();
    m_sceneMeshes.clear();
    m_sceneLoadFrames = 1;
    std::string text;
    if (!Vision::File.ReadText(file, text)) return true;
    // The scene's own lines and the engine's are text: a file without any, or with bytes no text holds, is
    // damaged. It is named once and read for what lines it has.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        CDebugLog::GetInstance()->ShowLog(0, "WorldResourceHandler::LoadScene>> Empty scene file(%s)", file.c_str());
    else if (std::any_of(text.begin(), text.end(), IsNoTextByte))
        CDebugLog::GetInstance()->ShowLog(0, "WorldResourceHandler::LoadScene>> Not a text scene file(%s)",
                                          file.c_str());
    std::istringstream lines(text);
    std::string line;
    std::vector<VisGroundSurface> ground;
    // AddWall appends to this list while the lines are read, so the old walls have to go before
    // the loop.
    m_walls.clear();
    while (std::getline(lines, line))
    {
        // Text from '#' on is ignored: "streaming 30 # slow" reads as "streaming 30". Without a
        // '#', find gives npos and the whole line is kept. A '\r' left at the end of the line
        // counts as white space to the stream.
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
        if (word == "wall")
        {
            if (!AddWall(words)) return false;
            continue;
        }
        if (word == "streaming")
        {
            if (!(words >> m_sceneLoadFrames)) return false;
            // AdvanceSceneLoad divides by this count, so a 0 or negative number in the file
            // becomes 1.
            m_sceneLoadFrames = std::max(1, m_sceneLoadFrames);
            continue;
        }
        if (word == "entity")
        {
            SceneEntity entity;
            if (!(words >> entity.key >> entity.model >> entity.position.x >> entity.position.y >> entity.position.z))
                return false;
            // Fields are separated by white space, so an empty model could not be written; "-"
            // holds its place.
            if (entity.model == "-") entity.model.clear();
            m_sceneEntities.push_back(std::move(entity));
            continue;
        }
        if (word == "staticmesh")
        {
            SceneMesh mesh;
            float bounds[6] = {};
            if (!(words >> mesh.key)) return false;
            for (float& bound : bounds)
                if (!(words >> bound)) return false;
            mesh.box.set({bounds[0], bounds[1], bounds[2]}, {bounds[3], bounds[4], bounds[5]});
            if (!mesh.box.isValid()) return false;
            // Whatever words remain are surface names; a mesh without any is accepted.
            for (std::string surface; words >> surface;) mesh.surfaces.push_back(surface);
            m_sceneMeshes.push_back(std::move(mesh));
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
        // The options may come in either order and a repeated one overrides the earlier. Both
        // prefixes are 7 characters long, hence the + 7: "frames=30" gives 30. Text that is no
        // number reads as 0, which makes 1 frame or a margin of 0. An unknown option rejects the
        // line and ends the reading.
        while (words >> word)
        {
            if (word.rfind("frames=", 0) == 0)
                zone.loadFrames = std::max(1, std::atoi(word.c_str() + 7));
            else if (word.rfind("margin=", 0) == 0)
                zone.margin = static_cast<float>(std::atof(word.c_str() + 7));
            else
                return false;
        }
        m_zones.push_back(std::move(zone));
    }
    // A scene with floors of its own replaces the ground of the one before.
    if (!ground.empty())
    {
        // The floors were gathered during the loop and are swapped in as one set once the last
        // line has been read.
        VisCollisionToolkit_cl& toolkit = VisCollisionToolkit_cl::GetInstance();
        toolkit.ClearSurfaces();
        for (const VisGroundSurface& surface : ground) toolkit.AddSurface(surface);
    }
    return true;
}

bool WorldResourceHandler::AddWall(std::istream& words)
{
    // wall <min x y z> <max x y z>: a solid block, stopping rays and the camera like any built mesh.
    hkvVec3 low;
    hkvVec3 high;
    if (!(words >> low.x >> low.y >> low.z >> high.x >> high.y >> high.z)) return false;
    const hkvAlignedBBox box(low, high);
    if (!box.isValid()) return false;
    VSmartPtr<VisStaticMeshInstance_cl> wall = new VisStaticMeshInstance_cl(box, kWallCollisionBits, {});
    vHavokPhysicsModule::GetInstance().AddStaticMesh(wall.GetPtr());
    m_walls.push_back(wall);
    return true;
}

void WorldResourceHandler::Update()
{
    // The scene is stepped before the zones, so a zone that a scene-loaded listener asks for takes
    // its first step in this same call; one that needs 1 frame is loaded before Update returns.
    if (m_loadPending) AdvanceSceneLoad();
    AdvanceZoneLoads();
}

void WorldResourceHandler::AdvanceSceneLoad()
{
    --m_sceneFramesLeft;
    // With 4 frames the calls report 25, 50, 75 and 100 percent. The last report still goes out
    // before the end of streaming is raised.
    const float progress = 100.0f * static_cast<float>(m_sceneLoadFrames - std::max(0, m_sceneFramesLeft)) /
                           static_cast<float>(m_sceneLoadFrames);
    CDebugLog::GetInstance()->ShowLog(2, "WorldResourceHandler: streaming %.0f%%", progress);
    WorldStreamingProgressData data(&OnWorldStreamingProgress, progress);
    OnWorldStreamingProgress.TriggerCallbacks(&data);
    if (m_sceneFramesLeft > 0) return;
    OnWorldStreamingFinished.TriggerCallbacks();
    CDebugLog::GetInstance()->ShowLog(0, "WorldResourceHandler: streaming loading End. PreloadSceneFile(%s)",
                                      m_requestedScenes.back().c_str());
    FinishSceneLoad();
}

void WorldResourceHandler::AdvanceZoneLoads()
{
    // An index with the size read anew at each turn, because a listener may replace the vector and
    // iterators into it would then be invalid.
    for (size_t i = 0; i < m_zones.size(); ++i)
    {
        // The countdown sits behind the state test, so zones in other states are not counted. A
        // zone that needs 3 frames goes to 2, to 1, and is loaded on the third call.
        if (m_zones[i].state != kZoneLoading || --m_zones[i].framesLeft > 0) continue;
        // Set before anyone is told, so that a listener asking whether a position is loaded
        // already gets the new answer.
        m_zones[i].state = kZoneLoaded;
        // A copy: a listener may load another scene, which replaces the zones.
        const std::string zoneFile = m_zones[i].fileName;
        CDebugLog::GetInstance()->ShowLog(1, "WorldResourceHandler: zone %s loaded", zoneFile.c_str());
        // The characters waiting over the zone are placed first; then the zone-loaded listeners hear of it.
        VLocationSnapshotManager_cl::GetInstance().OnZoneStateChanged(static_cast<int32_t>(i), true);
        // The data object keeps a reference to the name, not a copy, so the local string has to
        // outlive the callbacks.
        WorldZoneLoadedData loaded(&OnZoneLoaded, zoneFile);
        OnZoneLoaded.TriggerCallbacks(&loaded);
    }
}

// Code 5 adds bit 6 and the base bit, 65, with highest layer 5. Code 512 reads layer 12 (8192),
// then the digit 5 (64) and the base bit: 8257, highest layer 12. Code 1203 reads 3 and 12 and is
// left with 0, so layer 0 is shown too: 16 + 8192 + 2 + 1 = 8211.
void WorldResourceHandler::DecodeLayerCode(int32_t code, int32_t& highestLayer, int32_t& mask) const
{
    const auto valid = [](int32_t layer) { return layer >= 0 && layer <= kLayerCodeHighest; };
    if (code < 100)
    {
        highestLayer = code;
        // A negative code also ends here and gives the full mask. The highest layer is then the
        // code itself, even out of range.
        mask = valid(code) ? mask | LayerMaskBit(code) | kLayerMaskBaseBit : kLayerMaskAll;
        return;
    }
    int32_t bits = 0;
    int32_t highest = 0;
    while (code >= 10)
    {
        const int32_t layer = code % 100;
        // One pair out of range, such as the 30 in 530, gives the full mask at once. highestLayer
        // keeps the caller's value in this case.
        if (!valid(layer))
        {
            mask = kLayerMaskAll;
            return;
        }
        bits |= LayerMaskBit(layer);
        highest = std::max(highest, layer);
        code /= 100;
    }
    // What is left after the pairs is the one-digit layer, shown together with the base bit.
    bits |= LayerMaskBit(code) | kLayerMaskBaseBit;
    highestLayer = std::max(highest, code);
    mask |= bits;
}

void WorldResourceHandler::SetVisibleLayers(int32_t layerCode, int32_t mask)
{
    m_layerCode = layerCode;
    // Zeroed first because DecodeLayerCode leaves it untouched when a pair is out of range. The
    // decoded mask is thrown away: what is shown is the mask passed in.
    m_highestLayer = 0;
    int32_t unused = 0;
    DecodeLayerCode(layerCode, m_highestLayer, unused);
    m_layerMask = mask;
    VGamePlugInSceneManager::GetInstance().SetVisibleLayerBitmask(mask);
}

bool WorldResourceHandler::IsPositionLoaded(const hkvVec3& position) const
{
    return m_zones.empty() || FindLoadedZoneAt(position) != nullptr;
}

bool WorldResourceHandler::IsObjectInLoadedZone(const VisObject3D_cl& object) const
{
    return IsPositionLoaded(object.GetPosition());
}

bool WorldResourceHandler::AreAllZonesLoaded() const
{
    for (const Zone& zone : m_zones)
        if (zone.state != kZoneLoaded) return false;
    return true;
}

bool WorldResourceHandler::IsZoneLoadingAt(const hkvVec3& position) const
{
    // Tests the bare box; the margin counts for loaded zones alone, in FindLoadedZoneAt.
    for (const Zone& zone : m_zones)
        if (zone.state == kZoneLoading && zone.box.contains(position)) return true;
    return false;
}

// Where zones overlap, the first in file order wins. The pointer leads into m_zones and is invalid
// once another scene is read or the handler is reset.
const WorldResourceHandler::Zone* WorldResourceHandler::FindLoadedZoneAt(const hkvVec3& position) const
{
    for (const Zone& zone : m_zones)
        if (zone.state == kZoneLoaded && ZoneBoxContains(zone.box, zone.margin, position)) return &zone;
    return nullptr;
}

// At most one zone is touched per call. Where two unloaded zones overlap, the second is not asked
// for until the first is loaded.
void WorldResourceHandler::StreamZoneAt(const hkvVec3& position)
{
    for (Zone& zone : m_zones)
        if (zone.box.contains(position) && zone.state != kZoneLoaded)
        {
            ReloadZone(zone, Vision::GetTimer()->GetTime());
            m_streamingReference = position;
            return;
        }
}

void WorldResourceHandler::ReloadZone(Zone& zone, float now)
{
    if (zone.state == kZoneLoaded) return;
    // The time is renewed even when the next test ends the call, so a zone that is loading or
    // marked not to reload still shows when it was last wanted.
    zone.lastUseTime = now;
    // A zone on its way in is not asked for again: its load runs on and ends with the zone-loaded notification.
    if (zone.state == kZoneLoading || (zone.flags & kZoneNoReload) != 0) return;
    zone.state = kZoneLoading;
    zone.framesLeft = zone.loadFrames;
    // Counts each start of a load, the first one included.
    ++zone.reloadCount;
    CDebugLog::GetInstance()->ShowLog(1, "WorldResourceHandler: zone %s loading", zone.fileName.c_str());
}

bool WorldResourceHandler::IsInMaze() const
{
    return m_zoneKind == GameWorldManager::kMaze;
}

bool WorldResourceHandler::IsInDistrict() const
{
    return m_zoneKind == GameWorldManager::kDistrict;
}

const tb_Maze_Info* WorldResourceHandler::GetCurrentMazeRow() const
{
    if (!IsInMaze()) return nullptr;
    return m_currentMazeRow.Find(static_cast<uint16_t>(m_currentWorldId));
}

uint8_t WorldResourceHandler::GetMazeKind() const
{
    const tb_Maze_Info* row = GetCurrentMazeRow();
    return row ? row->kind : kMazeKindNone;
}

bool WorldResourceHandler::IsAllPlayersMaze() const
{
    // Two sources must agree: the world manager's current kind here, and m_zoneKind inside
    // GetMazeKind. If the second is no maze, or the row is missing, the kind is 14 and the answer
    // is false.
    if (GameWorldManager::s_currentWorldKind != GameWorldManager::kMaze) return false;
    const uint8_t kind = GetMazeKind();
    return kind == 5 || kind == 11 || kind == 12;
}

void WorldResourceHandler::Reset()
{
    // The defaults are taken from a fresh object, so the header stays the one place that states
    // them. Copying field by field leaves the callbacks and their listeners alone. The lists of
    // made entities and meshes are not touched either, so the next LoadScene can still remove
    // those objects.
    const WorldResourceHandler fresh;
    m_currentWorldId = fresh.m_currentWorldId;
    m_zoneId = fresh.m_zoneId;
    m_zoneKind = fresh.m_zoneKind;
    m_targetWorldIndex = fresh.m_targetWorldIndex;
    m_targetWorldKind = fresh.m_targetWorldKind;
    m_districtFlag = fresh.m_districtFlag;
    m_zoneState = fresh.m_zoneState;
    m_layerCode = fresh.m_layerCode;
    m_highestLayer = fresh.m_highestLayer;
    m_layerMask = fresh.m_layerMask;
    m_mazeKind = fresh.m_mazeKind;
    m_zones.clear();
    // The requested scenes and the pending flag go together: a pending load reads the last entry
    // of this list, which must not be empty then.
    m_requestedScenes.clear();
    m_streamingReference = hkvVec3();
    m_loadPending = false;
    m_sceneFramesLeft = 0;
    // A load cut short still ends, so that nothing waits for its end.
    m_sceneLoader.Finish();
}
