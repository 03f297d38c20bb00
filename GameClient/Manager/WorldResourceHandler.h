#pragma once
// Which world the engine shows and how it streams: the target of the next load, the engine scene file of a
// world, the zone resources with their load states, and the three notifications of the loader (streaming
// progress, streaming finished, scene loaded). A streamed load reports its progress once a frame while the loader
// works, then the end of streaming and the scene-loaded notification once; a load without streaming finishes
// within the call and raises only the scene-loaded notification.
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "GameClient/Table/KeptRecord.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VSceneLoader.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"
#include "Platform/Engine/hkvAlignedBBox.h"

class VisObject3D_cl;
class VisStaticMeshInstance_cl;
struct tb_Maze_Info;

// The progress value of a streaming-progress notification (percent).
class WorldStreamingProgressData : public IVisCallbackDataObject_cl
{
public:
    WorldStreamingProgressData(VisCallback_cl* sender, float progress)
        : IVisCallbackDataObject_cl(sender), m_progress(progress)
    {
    }
    float m_progress = 0.0f;
};

// The zone whose load has finished (a zone-loaded notification).
class WorldZoneLoadedData : public IVisCallbackDataObject_cl
{
public:
    WorldZoneLoadedData(VisCallback_cl* sender, const std::string& zoneFile)
        : IVisCallbackDataObject_cl(sender), m_zoneFile(zoneFile)
    {
    }
    const std::string& m_zoneFile;
};

class WorldResourceHandler : public IVisCallbackHandler_cl
{
public:
    enum ZoneState : int32_t
    {
        kZoneUnloaded = 0,
        kZoneLoading = 2,
        kZoneLoaded = 3
    };
    static constexpr uint32_t kZoneNoReload = 0x2;

    struct Zone
    {
        std::string fileName;
        hkvAlignedBBox box;
        // How far beyond the box's sides (not above or below) a character still counts as in the zone.
        float margin = 0.0f;
        int32_t state = kZoneUnloaded;
        uint32_t flags = 0;
        float lastUseTime = 0.0f;
        int32_t reloadCount = 0;
        // Frames a load of the zone takes, and the frames its running load still needs.
        int32_t loadFrames = 1;
        int32_t framesLeft = 0;
    };

    static WorldResourceHandler& GetInstance();

    // Start-up registers the handler for the engine's world teardown (and for the scene-load notifications,
    // which it does not act on) and clears its state; shutdown deregisters it.
    void Init();
    void DeInit();
    // A torn-down world leaves compiled shader effects behind: they are dropped and the assignments read again.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    // "World/Scenes/<name>.vscene" of the world's scene name; empty for a kind or id without a scene.
    std::string GetSceneFileName(int32_t kind, int32_t id) const;
    // False when the engine cannot find the scene file (the engine's fatal error shows the loader's text).
    bool LoadScene(const std::string& file, bool asynchronous);
    // The frame's streaming step: a streamed scene load reports its progress, and on its last frame the end of
    // streaming and the loaded scene; the zones that are loading advance, and each zone that finishes raises the
    // zone-loaded notification.
    void Update();
    bool IsSceneLoadPending() const { return m_loadPending; }
    const std::vector<std::string>& GetRequestedScenes() const { return m_requestedScenes; }

    // Layers 0 to 27 are the mask's bits 1 to 28 above the base bit 0. A code below 100 names one layer; a larger
    // one names a layer in each pair of decimal digits from the right, the last single digit with the base bit.
    // A layer beyond 27 shows every layer (mask -1). The decoded bits are added to what `mask` holds.
    void DecodeLayerCode(int32_t code, int32_t& highestLayer, int32_t& mask) const;
    // Keeps the code as given (the sector handler reads it) with its highest layer (the scene batch's), and shows
    // the mask's layers.
    void SetVisibleLayers(int32_t layerCode, int32_t mask);
    void DisposeUnreferencedObjects(int32_t level) { m_disposeCount += level > 0 ? 1 : 0; }

    // Zones.
    std::vector<Zone>& GetZones() { return m_zones; }
    // True without zones, or when a loaded zone holds the position within its margin beside the box.
    bool IsPositionLoaded(const hkvVec3& position) const;
    bool IsObjectInLoadedZone(const VisObject3D_cl& object) const;
    bool AreAllZonesLoaded() const;
    bool IsZoneLoadingAt(const hkvVec3& position) const;
    const Zone* FindLoadedZoneAt(const hkvVec3& position) const;
    // Touches the first zone that holds the position and is not loaded, reloads it unless it is loading
    // already, and moves the streaming reference there; where no such zone is, nothing happens.
    void StreamZoneAt(const hkvVec3& position);
    // Touches the zone and reloads it unless it is loaded, loading already or marked not to reload.
    void ReloadZone(Zone& zone, float now);
    const hkvVec3& GetStreamingReference() const { return m_streamingReference; }
    void SetStreamingReference(const hkvVec3& position) { m_streamingReference = position; }

    void Reset();

    // What a newly loaded world will need, started in the background before it is first shown: the models,
    // animation sets and action sounds of the monsters and NPCs of the scene's spawn boxes (each id once); in a
    // maze the two drop models and the local player's class; in a district the common class resources and the
    // open classes' sounds; then the parts of the monsters the action-trigger detectors summon. False only
    // without the background loader.
    bool PreloadSceneResources();
    // A parts row's model (as a loader job under the parts id) and its animation set; false without the row or a
    // job. An NPC's model is asked for only when its file exists.
    bool PreloadMonsterParts(uint32_t partsId);
    bool PreloadNpcParts(uint32_t partsId);
    bool PreloadNamedModel(const std::string& name, uint32_t id);
    // The class's action sounds ("Sounds\ActionData\<class name>.xml"); nothing for a class without a row.
    void PreloadPlayerClass(int32_t characterClass);
    // The sound events of "Sounds\ActionData\<name>.xml", loaded once; each preloaded bank joins `sounds`.
    bool PreloadActionSounds(const std::string& name, std::vector<std::string>& sounds);
    // The parts of the monsters that the actions of "Character/ActionData/<name>.adf" summon, and of the monsters
    // those summon in turn; `summons` keeps the ids met, so a summon that summons its summoner ends the walk.
    // False without the action resource manager.
    bool PreloadActionDataSummons(const std::string& name, std::vector<int32_t>& summons);

    // Whether the current location is a maze (not a district, the login scene's world or none).
    bool IsInMaze() const;
    bool IsInDistrict() const;
    // The maze row of the current world while it is a maze; null in a district or without the tables or the row.
    const tb_Maze_Info* GetCurrentMazeRow() const;
    // The kind byte of the current maze's row; 14 in a district, or in a maze without a row.
    uint8_t GetMazeKind() const;
    // A maze whose kind (5, 11 or 12) shows every player in it.
    bool IsAllPlayersMaze() const;

    VisCallback_cl OnWorldStreamingProgress;
    VisCallback_cl OnWorldStreamingFinished;
    VisCallback_cl OnSceneLoaded;
    VisCallback_cl OnZoneLoaded; // data: WorldZoneLoadedData

    int32_t m_currentWorldId = 0;
    int32_t m_zoneId = 0;
    int32_t m_zoneKind = 0;         // 0 district, 1 maze
    int32_t m_targetWorldIndex = 0; // the next load
    int32_t m_targetWorldKind = 0;
    int32_t m_districtFlag = 1;
    int32_t m_zoneState = 0;
    int32_t m_layerCode = 0;
    int32_t m_highestLayer = 0;
    int32_t m_layerMask = 0;
    uint8_t m_mazeKind = 14; // 14 outside a maze

private:
    // The maze row of m_currentWorldId, asked for several times a frame.
    mutable KeptRecord<tb_Maze_Info> m_currentMazeRow;
    // The scene file's streaming zones, one a line: zone <file> <min x y z> <max x y z> [frames=N] [margin=M],
    // its level floors: ground <min x> <min y> <max x> <max y> <height>, which replace the world's ground, its
    // solid walls: wall <min x y z> <max x y z>, which replace the walls of the scene before in the physics, the
    // frames a streamed load takes: streaming <frames>, and its named objects, made once the scene has loaded:
    // entity <key> <model or -> <x y z> and staticmesh <key> <min x y z> <max x y z> <surface name>...; other lines
    // are the engine's. False for a zone, ground, wall, streaming, entity or static mesh line that does not read.
    bool ReadZones(const std::string& file);
    // One wall line's box (after the word), put into the physics; false when it does not read or is empty.
    bool AddWall(std::istream& words);
    // Before a scene change: the lights nothing else holds and every navigation mesh go, so that the new scene
    // starts from a clean element table.
    void DisposeSceneElements();
    // The class steps of a maze's preloading (the local player's class; in mazes of kinds 5 and 11 after the
    // common class resources) and of a district's (the common class resources, the open classes' sounds).
    void PreloadMazeClasses();
    void PreloadDistrictClassSounds(std::vector<std::string>& sounds);
    void AdvanceZoneLoads();
    void AdvanceSceneLoad();
    void FinishSceneLoad();
    void MakeSceneEntities();
    void RemoveSceneEntities();

    // A named object of the scene: its key, its model file (empty: none) and its place.
    struct SceneEntity
    {
        std::string key;
        std::string model;
        hkvVec3 position;
    };
    // The engine's side of a load: the world it replaces goes, and the engine's scene-load callbacks bracket it.
    VSceneLoader m_sceneLoader;
    std::vector<Zone> m_zones;
    // The scene's walls, the physics' static meshes while they live.
    std::vector<VSmartPtr<VisStaticMeshInstance_cl>> m_walls;
    std::vector<SceneEntity> m_sceneEntities;
    // A named static mesh of the scene: its key, its box and its surfaces' names.
    struct SceneMesh
    {
        std::string key;
        hkvAlignedBBox box;
        std::vector<std::string> surfaces;
    };
    std::vector<SceneMesh> m_sceneMeshes;
    std::vector<VisStaticMeshInstance_cl*> m_madeMeshes;
    // The keys of the objects made for the scene now shown; the next scene takes them away.
    std::vector<std::string> m_madeEntityKeys;
    std::vector<std::string> m_requestedScenes;
    hkvVec3 m_streamingReference;
    bool m_loadPending = false;
    // Frames a streamed load of the scene takes (its "streaming <frames>" line), and the frames it still needs.
    int32_t m_sceneLoadFrames = 1;
    int32_t m_sceneFramesLeft = 0;
    int32_t m_disposeCount = 0;
};
