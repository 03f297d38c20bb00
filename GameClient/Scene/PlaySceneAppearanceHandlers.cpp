// The play scene's handlers of the players, NPCs and monsters that come into and leave the player's sight, the
// server's date and version, the spawn-box effects and the maze entry counters (main 4).
#include "GameClient/Core/ParticleEffects.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/InGame/TargetUI_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalShopDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VMonsterSpawnBox.h"

namespace
{
constexpr uint32_t kBuiltWithoutHealth = OBJ_STATUS_DEATH;
constexpr uint32_t kDeadStatus = OBJ_STATUS_DIE;
// Every change a force member's frame redraws.
constexpr uint32_t kAllForceMemberChanges = 511;
// The maze counters' kind that tells the player the counters were reset by the server.
constexpr uint8_t kMazeCountsResetNotice = 2;
constexpr uint16_t kMazeCountsResetPopup = 18082;
// The minimap layers of the NPC quest marks.
constexpr int32_t kNpcQuestIconLayers[] = {11, 12};

bool KeepsEveryPlayer()
{
    return WorldResourceHandler::GetInstance().IsAllPlayersMaze();
}

bool HasMiniMap()
{
    return FindDialog<MiniMapControl_cl>() != nullptr;
}

// A league member who came into sight is online, in the world and channel of the record's location key.
void MarkLeagueMemberOnline(const STCharInfoEx& record)
{
    CLeagueManager& league = CLeagueManager::GetInstance();
    if (!league.IsInLeague()) return;
    league.SetMemberLocation(record.charId, WorldKeyWorldId(record.position.worldKey),
                             static_cast<uint8_t>(WorldKeyChannel(record.position.worldKey)));
}
} // namespace

void PlayScene::receive_eSUB_CMD_WORLD_CUR_DATE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "PlayScene::receive_eSUB_CMD_WORLD_CUR_DATE");
    STServerTimeInfo time;
    if (!ReadRecord(packet, time)) return;
    CGameServerTimeManager::GetInstance().SetServerTime(time.serverTime);
}

// The server's revision and table version, which the local player's debug text shows.
void PlayScene::receive_eSUB_CMD_WORLD_VERSION(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_WORLD_VERSION");
    STFourIntInfo version;
    if (!ReadRecord(packet, version)) return;
    const auto& [revision, major, minor, build] = version.values;
    CPacketParser::GetInstance().GetSocket().SetWorldVersion(revision, major, minor, build);
}

// A player came into sight: it is queued for creation within the visibility limit. A player who is already
// there is only refreshed: the local player takes its titles, a force member's frame redraws, one shown dead who
// has health again stands up, and a league member is shown online where the record places it.
void PlayScene::receive_eSUB_CMD_IN_PC_INFO(XPacket& packet)
{
    STCharInfoEx record;
    if (!ReadRecord(packet, record)) return;
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_IN_PC_INFO");
    CPacketParser::GetInstance().SpawnOtherPlayer(record, false);
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    if (CMyPlayer* me = CObjectMng::FindMyPlayer()) me->RemoveFromOutList(record.charId);
    if (record.charId == objects->GetMyPlayerID())
        if (CPlayer* me = objects->GetMyPlayer())
        {
            me->SetTitle(record.titleId, record.subTitleId);
            me->UpdateNameTag();
        }
    CParty& party = CParty::GetInstance();
    if (party.IsParty() && party.IsPartyMember(record.charId)) party.RefreshPartyUI();
    CForceMgr& force = CForceMgr::GetInstance();
    if (force.FindMember(record.charId)) force.AddMemberFlags(record.charId, kAllForceMemberChanges);
    if (CPlayer* existing = objects->GetPlayer(record.charId))
    {
        RefreshPlayerBackInSight(*existing);
        if (record.stats.gauge[0] != 0 && existing->IsStatus(kBuiltWithoutHealth | kDeadStatus))
        {
            existing->ClearStatus(kBuiltWithoutHealth | kDeadStatus);
            existing->ChangeMotion(eMotion_Stand, 1, 1);
        }
    }
    MarkLeagueMemberOnline(record);
}

// A player that came into sight is queued for creation and no longer counts as gone; one that is already
// there is shown again.
void PlayScene::PlayerCameIntoSight(const STCharInfoEx& record)
{
    CPacketParser::GetInstance().SpawnOtherPlayer(record, false);
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    if (CMyPlayer* me = CObjectMng::FindMyPlayer()) me->RemoveFromOutList(record.charId);
    if (CPlayer* existing = objects->GetPlayer(record.charId)) RefreshPlayerBackInSight(*existing);
}

// A kept player shows again; its name plate and, in a player-versus-player world, its overhead gauges follow
// the world's rules.
void PlayScene::RefreshPlayerBackInSight(CPlayer& player)
{
    if (KeepsEveryPlayer()) player.ClearStatus(OBJ_STATUS_OUT_OF_SIGHT);
    player.RefreshHeadUpNameVisibility();
    player.ApplyPvPHeadUp();
}

// A world that keeps every player only hides one that left sight; elsewhere it goes, and an id of a player not
// made yet is remembered as gone so that its queued record is not made later. An open personal shop of the
// player closes with it.
void PlayScene::PlayerLeftSight(uint32_t playerId, const char* command)
{
    CDebugLog::GetInstance()->ShowLog(2, "%s : %d", command, static_cast<int32_t>(playerId));
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    if (KeepsEveryPlayer())
    {
        if (CPlayer* player = objects->GetPlayer(playerId)) player->SetStatus(OBJ_STATUS_OUT_OF_SIGHT);
        return;
    }
    if (!objects->DestroyPlayer(playerId))
        if (CMyPlayer* me = CObjectMng::FindMyPlayer()) me->AddToOutList(playerId);
    const PersonalShopDialog_cl* shop = FindDialog<PersonalShopDialog_cl>();
    if (!shop || !shop->GetVisible() || shop->GetShopOwnerId() != playerId) return;
    if (InGamePanel_cl* panel = ::GetInGamePanel()) panel->Toggle(PersonalShopDialog_cl::kDialogType, nullptr);
}

void PlayScene::receive_eSUB_CMD_OTHER_PC_INFOS(XPacket& packet)
{
    STOtherPcInfoList list;
    if (!ReadRecord(packet, list)) return;
    for (const STCharInfoEx& record : list.players)
    {
        PlayerCameIntoSight(record);
        CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_OTHER_PC_INFOS : %d",
                                          static_cast<int32_t>(record.charId));
    }
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_OTHER_PC_INFOS");
}

void PlayScene::receive_eSUB_CMD_OUT_INFO_PC(XPacket& packet)
{
    STObjectOutList list;
    if (!ReadRecord(packet, list)) return;
    for (const uint32_t id : list.objectIds)
    {
        PlayerLeftSight(id, "receive_eSUB_CMD_OUT_INFO_PC");
        CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_OUT_PC_INFO");
    }
}

void PlayScene::receive_eSUB_CMD_OUT_OTHER_INFOS_PC(XPacket& packet)
{
    STObjectOtherOutList list;
    if (!ReadRecord(packet, list)) return;
    for (const uint32_t id : list.objectIds)
        PlayerLeftSight(id, "receive_eSUB_CMD_OUT_OTHER_INFOS_PC");
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_OUT_OTHER_INFOS_PC");
}

// In a world that keeps every player the server adds its players with this list, and removes them by
// WORLD_MAZE_OUT_PC; elsewhere both are ignored.
void PlayScene::receive_eSUB_CMD_WORLD_MAZE_PC_INFOS(XPacket& packet)
{
    if (!KeepsEveryPlayer()) return;
    STOtherPcInfoList list;
    if (!ReadRecord(packet, list)) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    for (const STCharInfoEx& record : list.players)
        objects->AddPendingPlayer(record);
}

void PlayScene::receive_eSUB_CMD_WORLD_MAZE_OUT_PC(XPacket& packet)
{
    if (!KeepsEveryPlayer()) return;
    STIntResult player;
    if (!ReadRecord(packet, player)) return;
    if (CObjectMng* objects = CObjectMng::GetInstance()) objects->DestroyPlayer(static_cast<uint32_t>(player.value));
}

// NPCs are queued and made one every half second.
void PlayScene::receive_eSUB_CMD_IN_INFO_NPC(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_IN_INFO_NPC");
    STNpcInInfoList list;
    if (!ReadRecord(packet, list)) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    for (const STNpcInOutInfo& npc : list.npcs)
        objects->AddPendingNpc(npc);
}

// The NPCs in sight on arrival; afterwards the district's own monsters come out of its spawn boxes.
void PlayScene::receive_eSUB_CMD_OTHER_INFOS_NPC(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_OTHER_INFOS_NPC");
    STNpcOtherInfoList list;
    if (!ReadRecord(packet, list)) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    for (const STNpcInOutInfo& npc : list.npcs)
        objects->AddPendingNpc(npc);
    SpawnDistrictMonsters();
}

void PlayScene::receive_eSUB_CMD_OUT_INFO_NPC(XPacket& packet)
{
    STObjectOutList list;
    if (!ReadRecord(packet, list)) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    for (const uint32_t id : list.objectIds)
    {
        if (const CNpc* npc = objects->GetNpc(id); npc && HasMiniMap())
        {
            CMapDataManager& map = CMapDataManager::GetInstance();
            map.RemoveMapIcon(*npc);
            for (const int32_t layer : kNpcQuestIconLayers)
                map.ClearMapIcons(layer);
        }
        objects->DestroyNpc(id);
    }
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_OUT_INFO_NPC");
}

// Monsters are made at once.
void PlayScene::receive_eSUB_CMD_IN_INFO_MONSTER(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_IN_INFO_MONSTER");
    STMonsterInOutList list;
    if (!ReadRecord(packet, list)) return;
    if (CObjectMng* objects = CObjectMng::GetInstance())
        for (const STMonsterInOutInfo& monster : list.monsters)
            objects->CreateMonsterFromInfo(monster);
}

void PlayScene::receive_eSUB_CMD_OTHER_INFOS_MONSTER(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_OTHER_INFOS_MONSTER");
    STMonsterOtherInfoList list;
    if (!ReadRecord(packet, list)) return;
    if (CObjectMng* objects = CObjectMng::GetInstance())
        for (const STMonsterInOutInfo& monster : list.monsters)
            objects->CreateMonsterFromInfo(monster);
}

// A monster that left sight goes with its minimap icon and its place on the target frame.
void PlayScene::receive_eSUB_CMD_OUT_INFO_MONSTER(XPacket& packet)
{
    STObjectOutList list;
    if (!ReadRecord(packet, list)) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    for (const uint32_t id : list.objectIds)
    {
        if (const CMonster* monster = objects->GetMonster(id); monster && HasMiniMap())
            CMapDataManager::GetInstance().RemoveMapIcon(*monster);
        objects->DestroyMonster(id);
        if (TargetUI_cl* target = FindDialog<TargetUI_cl>()) target->RemoveTarget(static_cast<int32_t>(id));
        CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_OUT_INFO_MONSTER( %d )", static_cast<int32_t>(id));
    }
}

// The creation effect of each named monster spawn box, played where the box stands.
void PlayScene::receive_eSUB_CMD_WORLD_SPAWN_BOX_EFFECT(XPacket& packet)
{
    STObjectOutList list;
    if (!ReadRecord(packet, list)) return;
    const VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    for (const uint32_t id : list.objectIds)
    {
        const auto boxId = static_cast<int32_t>(id);
        if (boxId <= 0) continue;
        // An empty effect name or "0" plays nothing.
        if (const VMonsterSpawnBox* box = scene.SearchMonsterSpawnBoxID(boxId))
            CreateParticleEffect(box->GetCreationEffectFileName(), box->GetPosition(), hkvVec3(0.0f, 0.0f, 0.0f));
    }
}

void PlayScene::receive_eSUB_CMD_ENTER_MAZE_LIMIT_COUNT_RESET(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ENTER_MAZE_LIMIT_COUNT_RESET");
    STIntResult character;
    if (!ReadRecord(packet, character)) return;
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (objects && static_cast<uint32_t>(character.value) == objects->GetMyPlayerID())
        CSharePointManager::GetInstance().ResetEnterMazeCounts();
}

// The counters of the record are the local player's whatever character it names; a reset kind tells the
// player once every counter is applied.
void PlayScene::receive_eSUB_CMD_ENTER_MAZE_LIMIT_COUNT_UPDATE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ENTER_MAZE_LIMIT_COUNT_UPDATE");
    STMazeLimitCountInfo counts;
    if (!ReadRecord(packet, counts)) return;
    CSharePointManager& sharePoints = CSharePointManager::GetInstance();
    for (const STMazeLimitEntry& maze : counts.mazes)
        sharePoints.UpdateEnterMazeCount(maze);
    if (counts.limitFlag != kMazeCountsResetNotice) return;
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(kMazeCountsResetPopup, kMazeCountsResetPopup, {});
}
