/*
 * Takes the player from one district or maze to another and answers questions about the world that
 * is loaded. ChangeWorld and ChangeMaze record the target id and share StartWorldChange, which
 * locks the player, clears the old scene's state and starts the load. The completion method for
 * that kind then loads the batch, publishes the new world to the resource handler and the packet
 * parser, and calls FinishWorld to unlock. Ground queries, the view anchor, world music and the
 * notice timer are separate services that rely on the same table rows.
 */
#include "GameClient/System/GameWorldManager.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/PlayerClassResources.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/CharacterEquipmentModels.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/CircumstancesHandler.h"
#include "GameClient/System/DataDirectoryRegistrar.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Party/PartyDialog_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "Platform/Engine/KeptInstance.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/PathResolve.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "Platform/Physics/vHavokAiModule.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <sstream>

// The completion methods write the world id and kinds, not the change requests, so during a load
// these still describe the world being left.
int32_t GameWorldManager::s_currentWorldId = 0;
int32_t GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
int32_t GameWorldManager::s_previousWorldKind = GameWorldManager::kDistrict;
int32_t GameWorldManager::s_mazeType5 = 0;
bool GameWorldManager::s_musicInaudible = false;
VisCallback_cl GameWorldManager::OnSafeAreaInOut;

namespace
{
constexpr size_t kPathBufferSize = 4096;
// A portal's name floats this high over its event box.
constexpr float kPortalNameHeight = 160.0f;
constexpr int32_t kTraceEverything = -1;
constexpr int32_t kTraceMaterial = 2;
// The material trace runs this far both above and below the position, 400 units in all.
constexpr float kMaterialTraceRange = 200.0f;
// Added to the height of a ground hit, so the result lies slightly above the surface.
constexpr float kGroundOffset = 2.0f;
constexpr size_t kUnityStepCount = 15;

// The narrow form of a table text, cut to the path buffer as the engine's conversion does.
std::string NarrowPath(const std::u16string& text)
{
    std::string narrow = OS::Utf16ToUtf8(text);
    // The longest result is 4095 bytes, which leaves room for the terminator a buffer of 4096
    // would need.
    if (narrow.size() >= kPathBufferSize) narrow.resize(kPathBufferSize - 1);
    return narrow;
}

void SetWorldLoading(bool loading)
{
    CGeneral* general = CGeneral::GetInstance();
    // The lock and the ready flag are always opposites, and the physics module pauses along with
    // them. StartWorldChange turns loading on and FinishWorld turns it off.
    general->m_iUserLock = loading ? 1 : 0;
    general->m_iWorldReady = loading ? 0 : 1;
    vHavokAiModule::GetInstance().SetSimulationPaused(loading);
}

// The material id a surface's user text names: "materialid(n)" or "material id(n)", any case, one of several
// parts separated by ";"; the first part with a value above 0 counts.
bool ParseMaterialText(const std::string& text, int32_t& materialId)
{
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ';'))
    {
        // sscanf and find compare exactly, so lowering the part first is what makes any case
        // acceptable.
        part = OS::LowerCase(std::move(part));
        int32_t value = 0;
        size_t at = part.find("materialid");
        bool parsed = at != std::string::npos && std::sscanf(part.c_str() + at, "materialid(%d)", &value) == 1;
        // The spaced spelling is tried only when the part does not contain the joined one.
        if (at == std::string::npos && (at = part.find("material id")) != std::string::npos)
            parsed = std::sscanf(part.c_str() + at, "material id(%d)", &value) == 1;
        // For "wood;MaterialID(0);material id(12)" the first part does not parse, the second
        // parses to 0 and is passed over, and the third gives 12.
        if (parsed && value > 0)
        {
            materialId = value;
            return true;
        }
    }
    return false;
}

// The own room (kind 6), the tutorial (1) and the tower (7) are entered out of the battle pose; other mazes in it.
bool EntersInBattlePose(uint8_t mazeKind)
{
    constexpr uint8_t kPeacefulKinds[] = {6, 1, 7};
    return std::find(std::begin(kPeacefulKinds), std::end(kPeacefulKinds), mazeKind) == std::end(kPeacefulKinds);
}

// In the own room the player casts no shadow of its own; elsewhere it casts its own with real shadows, and
// otherwise the plug-in's shadow expression draws it.
void ApplyMazeShadow(CMyPlayer& player, uint8_t mazeKind)
{
    constexpr uint8_t kOwnRoomKind = 6;
    constexpr int32_t kRealShadows = 1;
    // Each branch sets both the player's own shadow and the plug-in's expression, so nothing
    // remains from the previous world and the two are never on together.
    SystemOption& graphics = SystemOption::GetInstance();
    if (mazeKind == kOwnRoomKind)
    {
        graphics._getRemoveShadowExpression(&player);
        player.EnableShadow(0);
    }
    else if (graphics.GetShadowExpression() == kRealShadows)
    {
        player.EnableShadow(1);
        graphics._getRemoveShadowExpression(&player);
    }
    else
    {
        player.EnableShadow(0);
        graphics._getAddShadowExpression(&player);
    }
}

// The party leader's question that led into the maze is answered by arriving; the player stands as the maze
// wants, takes its shadow rule and is on foot; the panel leaves its UI mode and the force's members start the maze
// with no state.
void ArriveInMaze(const tb_Maze_Info& maze)
{
    if (CParty::GetInstance().IsPartyLeader() != 0)
        if (MessageBoxDialog_cl* box = GetMessageBox()) box->RemoveCurrentMessageBox();
    if (CMyPlayer* player = CObjectMng::FindMyPlayer())
    {
        // Holds a reference for the whole block, so the player stays alive through the calls
        // below.
        VSmartPtr<CMyPlayer> hold(player);
        player->ChangeBattlePose(EntersInBattlePose(maze.kind) ? 1 : 0, 0);
        ApplyMazeShadow(*player, maze.kind);
        player->SendMoverMessage(1, 1.0f);
    }
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    if (panel->IsUIMode()) panel->ToggleUIMode(false);
    // A party that voted to enter starts the maze with no member marked ready.
    if (PartyDialog_cl* frame = FindDialog<PartyDialog_cl>()) frame->ResetReady();
    if (CForceMgr::GetInstance().GetMemberCount() > 0) CForceMgr::GetInstance().ResetMemberStates();
}
} // namespace

GameWorldManager& GameWorldManager::GetInstance()
{
    return KeptInstance<GameWorldManager>::Get();
}

GameWorldManager::GameWorldManager()
    : m_registrar(std::make_unique<DataDirectoryRegistrar>()), m_circumstances(std::make_unique<CircumstancesHandler>())
{
}

GameWorldManager::~GameWorldManager() = default;

void GameWorldManager::Init(void*)
{
    // HoldViewAnchor parks the view's position in this camera; without it both anchor methods
    // leave the view where it is.
    m_contextCamera = new VisContextCamera_cl();
    Vision::Callbacks.OnBeforeSceneLoaded.RegisterCallback(this);
    Vision::Callbacks.OnEngineDeInit.RegisterCallback(this);
    VGamePlugInSceneManager& plugin = VGamePlugInSceneManager::GetInstance();
    plugin.OnCollisionEventObjectCallBack.RegisterCallback(this);
    plugin.OnQuery.RegisterCallback(this);
    WorldResourceHandler::GetInstance().OnSceneLoaded.RegisterCallback(this);
    m_circumstances->RegisterCallbacks();
    m_initialized = true;
}

void GameWorldManager::DeInit()
{
    // The manager lets go of its camera before the resource handler disposes of unreferenced
    // objects.
    m_contextCamera = VSmartPtr<VisContextCamera_cl>();
    WorldResourceHandler::GetInstance().DisposeUnreferencedObjects(1);
    Vision::Callbacks.OnBeforeSceneLoaded.DeregisterCallback(this);
    Vision::Callbacks.OnEngineDeInit.DeregisterCallback(this);
    VGamePlugInSceneManager& plugin = VGamePlugInSceneManager::GetInstance();
    plugin.OnCollisionEventObjectCallBack.DeregisterCallback(this);
    plugin.OnQuery.DeregisterCallback(this);
    m_circumstances->DeregisterCallbacks();
    WorldResourceHandler::GetInstance().OnSceneLoaded.DeregisterCallback(this);
    const CGeneral* general = CGeneral::GetInstance();
    // AddDataDirectories passes the same two settings, so they must not change between adding and
    // removing.
    m_registrar->RemoveDataDirectories(general->m_iFileArchive, general->m_szDataRoot);
    m_initialized = false;
}

void GameWorldManager::AddDataDirectories()
{
    const CGeneral* general = CGeneral::GetInstance();
    m_registrar->AddDataDirectories(general->m_iFileArchive, general->m_szDataRoot);
}

bool GameWorldManager::StartWorldChange(int32_t kind, int32_t id)
{
    const char* name = kind == kDistrict ? "ChangeWorld" : "ChangeMaze";
    CDebugLog::GetInstance()->ShowLog(1, "%s>> Scene Index =  %d", name, id);
    m_currentPortalBoxId = -1;
    // The lock comes before any clearing below, so the player is already held while the old scene
    // is taken apart.
    SetWorldLoading(true);
    GameSoundSystem::GetInstance().StopMusic();
    if (CObjectMng* objects = CObjectMng::GetInstance()) objects->PrepareSceneChange();
    CMapDataManager::GetInstance().ResetMapIcons();
    InterActionManager::GetInstance().Reset();
    if (InGamePanel_cl* panel = GetInGamePanel())
        panel->UILoadByType(kind == kDistrict ? InGamePanel_cl::kLoadOnDistrict : InGamePanel_cl::kLoadOnMaze);
    // Set before LoadScene is called, so that whatever runs during the call already sees a load in
    // progress; a refusal overwrites it.
    m_loadState = kLoading;
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    // An empty name means the tables have no such world; it is still passed to LoadScene, and the
    // log further down tells this refusal from others.
    const std::string sceneFile = world.GetSceneFileName(kind, id);
    if (!world.LoadScene(sceneFile, true))
    {
        m_loadState = kLoadRefused;
        CDebugLog::GetInstance()->ShowLog(0, "%s>> Scene load refused(%d): %s", name, id,
                                          sceneFile.empty() ? "the tables hold no such world" : sceneFile.c_str());
        return false;
    }
    CDebugLog::GetInstance()->ShowLog(1, "%s>> Done", name);
    // True means that the load was accepted. The world is usable only once its completion method
    // has run to FinishWorld.
    return true;
}

bool GameWorldManager::ChangeWorld(int32_t districtId)
{
    // Exactly one of the two ids is set after a request. The row getters, and through them the
    // music and the completion methods, tell a district from a maze by which one holds kNoRow.
    m_mazeId = kNoRow;
    m_districtId = districtId;
    return StartWorldChange(kDistrict, districtId);
}

bool GameWorldManager::ChangeMaze(int32_t mazeId)
{
    m_districtId = kNoRow;
    m_mazeId = mazeId;
    // ChangeWorld does not clear this id, so GetLastMazeRow still finds the maze after the player
    // has returned to a district.
    m_lastMazeId = mazeId;
    return StartWorldChange(kMaze, mazeId);
}

const tb_district* GameWorldManager::GetDistrictRow() const
{
    // The marker is tested before the cast to 16 bits, so it is never looked up as if it were a
    // row's id.
    return m_districtId == kNoRow ? nullptr
                                  : GameTableManager::GetInstance()->GetDistrict(static_cast<int16_t>(m_districtId));
}

const tb_Maze_Info* GameWorldManager::GetMazeRow() const
{
    return m_mazeId == kNoRow ? nullptr : m_mazeRow.Find(static_cast<uint16_t>(m_mazeId));
}

const tb_Maze_Info* GameWorldManager::GetLastMazeRow() const
{
    return m_lastMazeId == kNoRow ? nullptr
                                  : GameTableManager::GetInstance()->GetMazeInfo(static_cast<uint16_t>(m_lastMazeId));
}

int32_t GameWorldManager::GetCurrentMazeType() const
{
    const tb_Maze_Info* maze = GetMazeRow();
    // Both the loaded kind and the requested row count: on the way from a district to a maze the
    // row is already there, but the answer stays 0 until the maze has loaded.
    return s_currentWorldKind == kMaze && maze ? maze->kind : 0;
}

void GameWorldManager::AddPortalNameDisplays()
{
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    if (!hud) return;
    // The old names go first, so running this again does not show a portal twice.
    hud->RemoveDisplaysOfKind(HeadUpDisplay_cl::kPortalNameList);
    for (VEventBox* box : VGamePlugInSceneManager::GetInstance().GetSortedEventBoxes(VEventBox::kPortal))
    {
        // Text id 0 means an unnamed portal; it gets no display, and neither does an id that has
        // no string row.
        const uint16_t textId = box->GetUIString();
        const tb_UI_String* name = textId != 0 ? GameTableManager::GetInstance()->FindUIString(textId) : nullptr;
        if (name) hud->CreatePortalHeadUpDisplay(*name, static_cast<uint32_t>(box->GetID()), *box, kPortalNameHeight);
    }
}

void GameWorldManager::PlaceTestClientPlayer()
{
    if (CGeneral::GetInstance()->m_iTestClient == 0) return;
    const std::vector<VEventBox*> starts =
        VGamePlugInSceneManager::GetInstance().GetSortedEventBoxes(VEventBox::kStart);
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    // A batch without a start box leaves the player and the saved position as they are.
    if (starts.empty() || !player) return;
    // The first box in the plug-in's sorted order is used. Its position is also saved as the last
    // setting position, and its rotation's x as the starting yaw.
    m_lastSettingPosition = starts.front()->GetPosition();
    m_startYaw = starts.front()->GetRotation().x;
    player->SetPosition(m_lastSettingPosition);
}

void GameWorldManager::FinishBatch()
{
    // Both steps read the event boxes, so the completion methods call this only after LoadBatch
    // has reported success.
    AddPortalNameDisplays();
    PlaceTestClientPlayer();
}

void GameWorldManager::RunSceneScript(const std::string& name)
{
    // The name is bare, without folder or extension: "Village" leads to
    // "Scripts/Scene/Village.lua".
    const std::string path = OS::Format("Scripts/Scene/%s.lua", name.c_str());
    if (!Vision::File.Exists(path))
    {
        CDebugLog::GetInstance()->ShowLog(0, "RunSceneScript>> Missing scene script(%s)", path.c_str());
        return;
    }
    GameScriptManager::GetInstance().RunSceneScript(path.c_str());
}

void GameWorldManager::FinishWorld()
{
    // The objects and interaction boxes are set up and the class resources preloaded while the
    // world is still locked; the unlock has to stay last, or the player could act in a
    // half-prepared scene.
    if (CObjectMng* objects = CObjectMng::GetInstance()) objects->ResetSceneObjects();
    InterActionManager::GetInstance().SetupInteractionBoxes();
    PlayerClassResources::PreloadCharacterClassResources(false);
    SetWorldLoading(false);
}

void GameWorldManager::OnDistrictLoadedComplete()
{
    CDebugLog::GetInstance()->ShowLog(1, "GameWorldManager::_OnDistrictLoadedComplete");
    const tb_district* district = GetDistrictRow();
    if (!district)
    {
        CDebugLog::GetInstance()->ShowLog(0, "OnDistrictLoadedComplete>> No district row(%d)", m_districtId);
        return;
    }
    const std::string name = NarrowPath(district->batchName);
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    // A name of one character counts as none, like an empty one; the same test decides about the
    // scene script below.
    if (name.size() > 1)
    {
        const std::string path = "World\\Table\\" + name + ".bat";
        // Districts load the layer that the resource handler already holds, with mask 0, whereas
        // mazes decode theirs from the table row.
        if (VGamePlugInSceneManager::GetInstance().LoadBatch(path.c_str(), world.m_highestLayer, 0) != 0) FinishBatch();
    }
    s_currentWorldId = district->id;
    // The old kind has to be saved before it is overwritten: coming back from a maze, the previous
    // kind becomes kMaze and the current one kDistrict.
    s_previousWorldKind = s_currentWorldKind;
    s_currentWorldKind = kDistrict;
    world.m_zoneKind = kDistrict;
    world.m_zoneState = 0;
    // The world loaded is the current one also where no server's world entry named it (the test-client mode).
    world.m_currentWorldId = district->id;
    world.m_mazeKind = world.GetMazeKind();
    CPacketParser& parser = CPacketParser::GetInstance();
    parser.SetCurrentWorld(s_currentWorldId);
    parser.SetCurrentDistrictId(s_currentWorldId);
    parser.SetInMaze(0);
    parser.SetCurrentMazeKind(0);
    // Every district starts free of the tutorial's lock and with an empty tutorial action list; the player arrives
    // alive, out of its battle pose, with its weapon shown as that pose wants, on foot, and its FP gauge drawn again.
    if (CMyPlayer* player = CObjectMng::FindMyPlayer())
    {
        player->SetTutorialLock(0);
        player->ScriptServices().ResetTutorialActionList();
        player->ChangeBattlePose(0, 0);
        // Revive is kept for a player who arrives dead; the other steps apply to every arrival.
        if (player->IsStatus(OBJ_STATUS_DEATH)) player->Revive();
        player->UpdateWeaponVisibility();
        player->SendMoverMessage(1, 1.0f);
        LocalPlayerFpValues& fp = player->Status().Fp();
        // The base, bonus and booster are written back unchanged, so the call alters none of these
        // three values.
        fp.SetFPInfo(fp.GetBase(), fp.GetBonus(), fp.GetBooster(), 0);
    }
    FinishWorld();
    // A district has no episode, so the minimap drops the one a maze may have set.
    if (MiniMapControl_cl* minimap = CMapDataManager::FindMiniMapControl()) minimap->SetEpisode(nullptr);
    // The script starts after FinishWorld, so it finds the interaction boxes set up and the world
    // unlocked.
    if (name.size() > 1) RunSceneScript(name);
    // Back from a matched maze the group cleared: the party and the force windows will ask about leaving.
    CPartyMatchingManager::GetInstance().OnDistrictLoaded();
    CForceMgr::GetInstance().OnDistrictLoaded();
    CDebugLog::GetInstance()->ShowLog(1, "GameWorldManager::_OnDistrictLoadedComplete>> Done");
}

void GameWorldManager::OnMazeLoadedComplete()
{
    CDebugLog::GetInstance()->ShowLog(1, "GameWorldManager::_OnMazeLoadedComplete");
    const tb_Maze_Info* maze = GetMazeRow();
    if (!maze)
    {
        CDebugLog::GetInstance()->ShowLog(0, "OnMazeLoadedComplete>> No maze row(%d)", m_mazeId);
        return;
    }
    const std::string batch = NarrowPath(maze->batchName);
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    if (batch.size() > 1)
    {
        int32_t highestLayer = 0;
        int32_t mask = 0;
        // One table code yields two values: the highest layer, which the batch load and the layer
        // callback both use, and the mask, which only the batch load takes.
        world.DecodeLayerCode(maze->layerCode, highestLayer, mask);
        VGamePlugInSceneManager& plugin = VGamePlugInSceneManager::GetInstance();
        const std::string path = OS::Format("World\\Table\\%s.bat", batch.c_str());
        if (plugin.LoadBatch(path.c_str(), highestLayer, mask) != 0) FinishBatch();
        // The navigation mesh shares the batch's name: "Cave" loads World\Table\Cave.bat and
        // World\Navmesh\Cave.hkt. It is loaded whatever LoadBatch returned.
        vHavokAiModule::LoadNavMeshDeprecated(OS::Format("World\\Navmesh\\%s.hkt", batch.c_str()).c_str(), nullptr);
        // Handlers of the layer change are told after the batch and the mesh have been loaded, so
        // they can work with the new layer's contents.
        VBatchLayerChange_cl change(&plugin.OnBatchLayerChange, highestLayer);
        plugin.OnBatchLayerChange.TriggerCallbacks(&change);
    }
    s_mazeType5 = maze->kind == 5 ? 1 : 0;
    world.m_zoneKind = kMaze;
    world.m_zoneState = 0;
    world.m_currentWorldId = maze->id;
    world.m_mazeKind = world.GetMazeKind();
    s_currentWorldId = maze->id;
    // As for a district, the old kind is copied first; going from one maze to the next leaves both
    // at kMaze.
    s_previousWorldKind = s_currentWorldKind;
    s_currentWorldKind = kMaze;
    // The loaded world says whether the player stands in a maze; the requests and actions ask the parser.
    CPacketParser& parser = CPacketParser::GetInstance();
    // The parser is told before FinishWorld unlocks the player, so the first requests after the
    // unlock already carry the maze's state.
    parser.SetCurrentWorld(s_currentWorldId);
    parser.SetInMaze(1);
    parser.SetCurrentMazeKind(static_cast<uint8_t>(maze->kind));
    FinishWorld();
    ArriveInMaze(*maze);
    if (MiniMapControl_cl* minimap = CMapDataManager::FindMiniMapControl()) minimap->SetEpisode(maze);
    const std::string script = NarrowPath(maze->scriptPath);
    // The row may carry a folder and ".lua"; the scene-script folder and extension are added again.
    if (script.size() > 1) RunSceneScript(OS::FileNameWithoutExtension(script));
    CDebugLog::GetInstance()->ShowLog(1, "GameWorldManager::_OnMazeLoadedComplete>> Done");
}

bool GameWorldManager::GetGroundHeight(hkvVec3& position, float range) const
{
    const float height = GetGroundZ(position.x, position.y, position.z, range);
    // Comparing floats exactly works here because GetGroundZ returns the constant itself when it
    // finds nothing; position is then left untouched.
    if (height == kNoGround) return false;
    position.z = height;
    // Ground below kLowestGround gives false although position.z has already been changed, so a
    // caller that needs the old height must keep a copy.
    return height >= kLowestGround;
}

float GameWorldManager::GetGroundZ(float x, float y, float z, float range) const
{
    VisTraceLineInfo_t hit;
    // A true result from TraceLine is taken as a free line, so it means no ground. With z 100 and
    // range 50 the line runs from 150 down to 50, and a hit at 90 returns 92.
    if (VisCollisionToolkit_cl::GetInstance().TraceLine({x, y, z + range}, {x, y, z - range}, kTraceEverything, hit))
        return kNoGround;
    // A hit that carries the marker height is caught before the offset is added, because the sum
    // would no longer equal kNoGround and would pass for a real height.
    if (hit.touchPoint.z == kNoGround) return kNoGround;
    return hit.touchPoint.z + kGroundOffset;
}

bool GameWorldManager::GetGroundMaterial(hkvVec3& position, int32_t& materialId) const
{
    // Set first, so every failing return leaves -1; position changes only when a material is
    // found.
    materialId = -1;
    VisTraceLineInfo_t hit;
    const hkvVec3 start(position.x, position.y, position.z + kMaterialTraceRange);
    const hkvVec3 end(position.x, position.y, position.z - kMaterialTraceRange);
    if (VisCollisionToolkit_cl::GetInstance().TraceLine(start, end, kTraceMaterial, hit) || !hit.surface) return false;
    // Terrain carries its material id directly, while other surfaces name theirs in their user
    // text.
    if (hit.surface->kind == VisGroundSurface::kTerrain)
    {
        position = hit.touchPoint;
        materialId = hit.surface->terrainMaterial;
        return true;
    }
    // Parsing into a separate value keeps materialId at -1 when the text names no material.
    int32_t parsed = 0;
    if (hit.surface->userText.empty() || !ParseMaterialText(hit.surface->userText, parsed)) return false;
    position = hit.touchPoint;
    materialId = parsed;
    return true;
}

void GameWorldManager::HoldViewAnchor()
{
    VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    if (!m_contextCamera || !context || !context->GetCamera()) return;
    // Only the position is kept, not the direction, so a release moves the view back without
    // turning it.
    m_contextCamera->SetPosition(context->GetCamera()->GetPosition());
    m_viewAnchorHeld = true;
}

void GameWorldManager::ReleaseViewAnchor()
{
    VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    // The held flag is not consulted, so HoldViewAnchor must have run first; otherwise the view
    // moves to wherever the context camera happens to be.
    if (m_contextCamera && context && context->GetCamera())
        context->GetCamera()->SetPosition(m_contextCamera->GetPosition());
    m_viewAnchorHeld = false;
}

const char16_t* GameWorldManager::GetWorldBGMName() const
{
    // The order of the two lookups does not matter, because at most one of the ids is set. The
    // pointer leads into the table row and is not the caller's to free.
    if (const tb_district* district = GetDistrictRow()) return district->musicName.c_str();
    if (const tb_Maze_Info* maze = GetMazeRow()) return maze->musicName.c_str();
    return nullptr;
}

int32_t GameWorldManager::GetMusicMode() const
{
    return m_circumstances->GetMusicCueMode();
}

namespace
{
// Music is heard only while both the master and the music channel are on with a volume above 0.
bool IsMusicSwitchedOn()
{
    const CSoundOption& sound = COptionManager::GetInstance().GetSoundOption();
    // A channel that is on at volume 0 is as silent as one switched off: master at 50 with
    // background at 0 makes the music inaudible.
    const auto audible = [&sound](int32_t channel) { return sound.IsOn(channel) && sound.GetVolume(channel) > 0; };
    return audible(CSoundOption::kMaster) && audible(CSoundOption::kBackground);
}
} // namespace

void GameWorldManager::PlayWorldBGM()
{
    const tb_Maze_Info* maze = GetMazeRow();
    const tb_district* district = GetDistrictRow();
    const TableText* music = maze ? &maze->musicName : district ? &district->musicName : nullptr;
    if (!music) return;
    // A world whose row names no tune is given silence, so the previous world's music does not
    // carry on. A missing row, by contrast, returns above and leaves the music alone.
    if (music->size() <= 1)
    {
        GameSoundSystem::GetInstance().StopBGM(nullptr);
        return;
    }
    s_musicInaudible = !IsMusicSwitchedOn();
    const std::string name = NarrowPath(*music);
    GameSoundSystem& sound = GameSoundSystem::GetInstance();
    // Mazes of kind 5 and 11 play their tune as a cue with a parameter that starts at 0, and mode
    // 1 tells the circumstances handler so; all other worlds change the plain background music and
    // use mode 0.
    if (maze && (maze->kind == 5 || maze->kind == 11))
    {
        sound.PlayMusicCue(name.c_str());
        sound.SetMusicParameter(CircumstancesHandler::kMusicParameter, 0.0f);
        m_circumstances->SetMusicCueMode(1);
    }
    else
    {
        sound.ChangeBGM(name.c_str(), GameSoundSystem::kCategoryVolume, name.c_str(), GameSoundSystem::kBGMCreationFlag);
        m_circumstances->SetMusicCueMode(0);
    }
    // Battle intensities belong to the previous tune, so they are reset on both paths once the new
    // one has been chosen.
    m_circumstances->ResetBattleIntensities();
    // Only mazes name a boss tune; a district returns to nothing after a boss.
    m_circumstances->SetBossBGMInfo(maze ? name : std::string(), maze ? NarrowPath(maze->bossMusicName) : std::string());
}

void GameWorldManager::Update(float dt)
{
    // Sound and the notice timer run even without a player; the circumstances and the plug-in's
    // tick wait for one, the tick because it needs the player's position.
    GameSoundSystem::GetInstance().Update(dt);
    UpdateTimers(dt);
    if (const CMyPlayer* player = CObjectMng::FindMyPlayer())
    {
        m_circumstances->Update(dt);
        VGamePlugInSceneManager::GetInstance().Tick(dt, player->GetPosition());
    }
}

void GameWorldManager::UpdateTimers(float dt)
{
    // A result of 1 from the timer means the notice is due; until then nothing happens.
    if (!m_noticeTimer.IsEnabled() || m_noticeTimer.Update(dt) != 1) return;
    InGamePanel_cl* panel = GetInGamePanel();
    if (s_currentWorldKind == kMaze && panel) InGameNotices::SetNotics(*panel, u"", {m_noticeTimer.GetUserStringW()});
    // The timer stops even when the notice could not be shown, in a district or without a panel,
    // so an old notice does not appear later.
    m_noticeTimer.SetEnable(false);
}

void GameWorldManager::UpdateUnityEventStepCount()
{
    int32_t count = 1;
    const tb_Maze_Info* maze = GetMazeRow();
    const tb_Unity_Event* row = maze ? GameTableManager::GetInstance()->FindUnityEvent(maze->id) : nullptr;
    if (row)
    {
        // The steps fill the front of the array and the first zero ends them: 3, 5, 0 counts 2,
        // and fifteen non-zero values count 15. A leading zero is raised to 1, the same count a
        // maze without a row gets.
        const auto steps = std::span(row->f2_17).first<kUnityStepCount>();
        const auto firstZero = std::find(steps.begin(), steps.end(), 0);
        count = std::max<int32_t>(1, static_cast<int32_t>(firstZero - steps.begin()));
    }
    m_unityEvent[2] = count;
}

void GameWorldManager::SetUnityPoints(int32_t first, int32_t second)
{
    // The points take the first two slots; the third belongs to UpdateUnityEventStepCount and is
    // not touched here.
    m_unityEvent[0] = first;
    m_unityEvent[1] = second;
}

void GameWorldManager::SetLastSettingPosition(const hkvVec3& position)
{
    CDebugLog::GetInstance()->ShowLog(1, "SetLastSettingPosition( %.2f, %.2f, %.2f )", position.x, position.y,
                                      position.z);
    m_lastSettingPosition = position;
}
