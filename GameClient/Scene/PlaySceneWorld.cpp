// The play scene's operations that other code calls: the world change that hands over to the loading scene,
// the ambient monster spawns of districts, the maze clear records, the special-maze index, the zone map and
// the system event values.
#include "GameClient/Scene/PlayScene.h"

#include <algorithm>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/Player/PlayerClassResources.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/Random.h"

namespace
{
// Zone ids for which no channel list is asked for.
constexpr int32_t kNoChannelListFirst = 20000;
// Both ends belong to the range: 20000 and 29999 ask for no list, 19999 and 30000 do.
constexpr int32_t kNoChannelListLast = 29999;
constexpr int32_t kLoadingSceneWorldState = 2;
// Slot chances are parts of 10000, so a chance of 2500 means one in four.
constexpr int32_t kSpawnChanceScale = 10000;
// Table kind a monster must have for SpawnDistrictMonsters to pick it. MonsterKindOf gives -1 for
// an id without a row, so such an id is passed over.
constexpr int32_t kAmbientMonsterKind = 9;
// The message alarm type of a notice that carries its own text.
constexpr int32_t kReadyTextAlarmType = 5;

// The kind of the monster's table row; -1 without a row.
int32_t MonsterKindOf(uint32_t monsterId)
{
    const tb_Monster* row = GameTableManager::GetInstance()->FindMonster(monsterId);
    return row ? row->kind : -1;
}

// One record can cover several mazes, and a single match is enough. HasMazeClearInfo and
// RemoveMazeClearInfo share this test, so they agree on which records count.
bool ListsMaze(const PlayScene::STMazeClearInfo& info, int32_t mazeId)
{
    return std::find(info.mazeIds.begin(), info.mazeIds.end(), mazeId) != info.mazeIds.end();
}
} // namespace

// Leaves the current world in a fixed order: stop drawing, delete the objects, record the target
// in WorldResourceHandler, start the loading scene, then park the local player at the arrival
// point. The target must be recorded before the scene change, because the loading scene works from
// it.
void PlayScene::ChangeWorld(int32_t worldId, const hkvVec3& position, float yaw)
{
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    // The old zone id is still in m_zoneId here; further down it is overwritten with the new one.
    CDebugLog::GetInstance()->ShowLog(0, "Change World %d => %d", world.m_zoneId, worldId);
    // Both render loops are locked before any object is deleted, so that neither draws objects
    // that are going away. This method does not unlock them again.
    VGamePlugInSceneManager::GetInstance().SetRenderLoopLock(true);
    UIManager::GetInstance().SetRenderLoopLock(1);
    if (CObjectMng* objects = CObjectMng::GetInstance()) objects->DeleteAllObjects();
    // The classes' animation sets differ between districts and mazes: the next world preloads its own.
    PlayerClassResources::ReleaseCharacterClassResources();
    // A ride does not go on into the new world: its visibility levels go with it.
    RestoreVisibilityAfterRide();

    world.m_zoneId = worldId;
    // The loading scene loads the target: the new world, not the one the client leaves.
    world.m_targetWorldIndex = worldId;
    // The id alone decides the kind: below kFirstMazeId it is a district, from that id on a maze.
    world.m_targetWorldKind = worldId < kFirstMazeId ? GameWorldManager::kDistrict : GameWorldManager::kMaze;
    if (worldId < kFirstMazeId)
    {
        world.m_zoneKind = GameWorldManager::kDistrict;
        world.m_districtFlag = 1;
        // Clears the layer choice, so a district does not inherit the layers of the maze the
        // player came from.
        world.SetVisibleLayers(0, 0);
    }
    else
    {
        world.m_zoneKind = GameWorldManager::kMaze;
        world.m_districtFlag = 0;
        if (const tb_Maze_Info* row = GameTableManager::GetInstance()->GetMazeInfo(static_cast<uint16_t>(worldId)))
        {
            int32_t layer = 0;
            int32_t mask = 0;
            world.DecodeLayerCode(row->layerCode, layer, mask);
            world.SetVisibleLayers(row->layerCode, mask);
            m_mazeLinkValue = 0;
        }
    }
    CPacketParser::GetInstance().UpdateWorldFlag(worldId);
    // Requested before the player is looked up, so the world changes even without a local player.
    // Only the player and camera steps below are then skipped.
    SceneManager::GetInstance().ChangeScene("LoadingScene");

    CMyPlayer* player = MyPlayer();
    if (!player) return;
    player->Status().WorldState().SetWorldStateByte(0, 0);
    // The player is halted, moved to the arrival point and cut off from input, so that no movement
    // from the old world carries on while the new one loads.
    player->StopMoving();
    player->SendMoverMessage(1, 1.0f);
    player->SetLocationPos(position);
    player->SetEnableInputProcess(false);
    player->Status().WorldState().SetServerControl(0);
    player->Status().WorldState().SetWorldStateByte(kLoadingSceneWorldState, 1);
    // Position and yaw are also left with GameWorldManager, where they outlast this call.
    GameWorldManager::GetInstance().SetLastSettingPosition(position);
    GameWorldManager::GetInstance().SetStartYaw(yaw);
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->m_bSuspended = 1;
}

// Rolls once for each spawn box of a district and places at most one ambient monster per box, at
// once or after the box's delay. It does nothing while any monster exists, so a repeated call does
// not fill the district twice.
void PlayScene::SpawnDistrictMonsters()
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects || objects->GetMonsterCount() > 0) return;
    if (GameWorldManager::s_currentWorldKind != GameWorldManager::kDistrict) return;
    // Spawns still waiting from an earlier run are dropped, as every box is rolled anew.
    m_pendingSpawns.clear();
    for (VMonsterSpawnBox* box : VGamePlugInSceneManager::GetInstance().GetSortedMonsterSpawnBoxes())
    {
        if (!box) continue;
        // The roll lies between 0 and 9999 and is compared with the running sum of the chances.
        // With slots of 3000 and 5000, a roll of 0 to 2999 picks the first, 3000 to 7999 the
        // second, and 8000 or more leaves the box empty.
        const int32_t roll = OS::Rand() % kSpawnChanceScale;
        const VMonsterSpawnBox::Slot* chosen = nullptr;
        int32_t sum = 0;
        for (int32_t i = 0; i < VMonsterSpawnBox::kSlotCount && !chosen; ++i)
        {
            const VMonsterSpawnBox::Slot& slot = box->GetSlot(i);
            // Slots skipped here or by the kind test add nothing to the sum, so their share goes
            // to no other slot and falls to the chance of no spawn.
            if (slot.monsterId == 0 || slot.boxType != 0) continue;
            if (MonsterKindOf(slot.monsterId) != kAmbientMonsterKind) continue;
            sum += slot.chance;
            if (sum > roll) chosen = &slot;
        }
        if (!chosen) continue;
        // A delayed spawn is stored under the box's id with all it needs later: monster, delay and
        // position. Otherwise the monster is created now, with the next number of the client's own
        // counter as its id.
        if (box->GetWaitCreationDelayTime() > 0.0f)
            m_pendingSpawns[box->GetID()] =
                PendingSpawn{chosen->monsterId, box->GetWaitCreationDelayTime(), box->GetPosition()};
        else
            objects->CreateMonster(box->GetPosition(), CMover::m_sCreateMonsterID++, chosen->monsterId, 0, 0);
    }
}

// The list holds raw pointers and owns them. Each record made here must be deleted by
// ClearMazeClearInfos or RemoveMazeClearInfo.
void PlayScene::AddMazeClearInfo(STMazeClearInfo info)
{
    m_mazeClearInfos.push_back(new STMazeClearInfo(std::move(info)));
}

void PlayScene::ClearMazeClearInfos()
{
    for (STMazeClearInfo* info : m_mazeClearInfos)
        delete info;
    m_mazeClearInfos.clear();
}

// Removes only the first record that lists the maze, and removes it whole. If that record lists
// mazes 3 and 5, removing 3 takes 5 with it.
void PlayScene::RemoveMazeClearInfo(int32_t mazeId)
{
    const auto found = std::find_if(m_mazeClearInfos.begin(), m_mazeClearInfos.end(),
                                    [mazeId](const STMazeClearInfo* info) { return ListsMaze(*info, mazeId); });
    if (found == m_mazeClearInfos.end()) return;
    // Freed before the erase, since the iterator that leads to the record is no longer valid
    // afterwards.
    delete *found;
    m_mazeClearInfos.erase(found);
}

bool PlayScene::HasMazeClearInfo(int32_t mazeId) const
{
    return std::any_of(m_mazeClearInfos.begin(), m_mazeClearInfos.end(),
                       [mazeId](const STMazeClearInfo* info) { return ListsMaze(*info, mazeId); });
}

// Raises one alarm per record and marks it, so a later call announces only records added since.
// The records stay in the list and still count for HasMazeClearInfo.
void PlayScene::AnnounceMazeClearInfos()
{
    for (STMazeClearInfo* info : m_mazeClearInfos)
    {
        if (info->announced) continue;
        if (info->kind == 0)
        {
            // A record of kind 0 is announced by the first maze it lists; its other mazes are not
            // named.
            const int32_t mazeId = info->mazeIds.empty() ? 0 : info->mazeIds.front();
            if (const tb_Maze_Info* maze = GameTableManager::GetInstance()->GetMazeInfo(static_cast<uint16_t>(mazeId)))
                CGeneralMessageAlarmManager::GetInstance().AddMazeAlarm(maze, false);
        }
        else
            CGeneralMessageAlarmManager::GetInstance().AddTextAlarm(info->text, false);
        info->announced = true;
    }
}

// Turns the table round, from rows that list mazes to a lookup by maze id. It must run before
// FindSpecialMazeRow can find anything, and it starts empty so that a rebuild leaves no old
// entries.
void PlayScene::BuildSpecialMazeIndex()
{
    m_specialMazeIndex.clear();
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return;
    for (const tb_SpecialMaze_Open& row : tables->GetTable<tb_SpecialMaze_Open>())
        for (uint16_t mazeId : row.f2_11)
        {
            // A zero ends the row's list: 12, 15, 0, 18 enters only 12 and 15.
            if (mazeId == 0) break;
            // emplace does not replace an entry, so a maze listed by two rows keeps the row read
            // first.
            m_specialMazeIndex.emplace(mazeId, row.id);
        }
}

// A result of 0 means that no row lists the maze.
uint16_t PlayScene::FindSpecialMazeRow(uint16_t mazeId) const
{
    const auto found = m_specialMazeIndex.find(mazeId);
    return found == m_specialMazeIndex.end() ? 0 : found->second;
}

void PlayScene::RefreshZoneMap()
{
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    const int32_t zoneId = world.m_zoneId;
    if (zoneId < kNoChannelListFirst || zoneId > kNoChannelListLast)
        CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_CHANNEL_INFO();
    // The name can be empty, and then the minimap keeps the map it has.
    const std::u16string mapName = MiniMapControl_cl::CurrentSceneMapName();
    if (MiniMapControl_cl* minimap = FindDialog<MiniMapControl_cl>(); minimap && !mapName.empty())
        minimap->LoadSceneMap(mapName);
}

// An unknown key gives 0, which callers cannot tell from a stored 0.
int32_t PlayScene::GetSystemEventValue(int32_t key) const
{
    const auto found = m_systemEvents.find(key);
    return found == m_systemEvents.end() ? 0 : found->second;
}
