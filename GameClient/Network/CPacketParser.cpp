#include "GameClient/Network/CPacketParser.h"

#include "GameClient/Core/QuillmarshProfiling_cl.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/Engine/KeptInstance.h"
#include "Platform/Engine/VisProfiling.h"

namespace
{
// The multi-byte form of a character name is cut to this many bytes.
constexpr size_t kSpawnNameBytes = 4096;
} // namespace

CPacketParser::CPacketParser() : m_myCharInfo(std::make_unique<STMyCharInfoEx>())
{
    StartNetwork();
    Clear();
}

bool CPacketParser::StartNetwork()
{
    if (!m_socketReady)
        m_socketReady = m_socket.Init(nullptr, XIOCPClient::kPlaceholderHost, XIOCPClient::kPlaceholderPort,
                                      XIOPool::DEFAULT_MAX_USER);
    return m_socketReady;
}

void CPacketParser::StopNetwork()
{
    m_socket.Shutdown(0);
    m_socketReady = false;
}

CPacketParser::~CPacketParser()
{
    Clear();
}

CPacketParser& CPacketParser::GetInstance()
{
    return KeptInstance<CPacketParser>::Get();
}

void CPacketParser::Update(float seconds)
{
    VisProfiling_cl::StartElementProfiling(ProfilingId::kPacketProcess);
    m_latencyAccumulator += seconds;
    if (static_cast<float>(m_latencyMs) <= m_latencyAccumulator * 1000.0f)
    {
        m_latencyAccumulator = 0.0f;
        if (m_dispatchEnabled)
            m_socket.Process();
        m_packetBuffer.Update(seconds, m_socket);
    }
    VisProfiling_cl::StopElementProfiling(ProfilingId::kPacketProcess);
}

void CPacketParser::Clear()
{
    m_lastSkillSent = 0;
    m_inMaze = 0;
    m_wasInMaze = 0;
    m_mazeValue = 0;
    m_loginCounter = 0;
}

void CPacketParser::SetInMaze(int32_t inMaze)
{
    m_wasInMaze = m_inMaze;
    m_inMaze = inMaze;
}

void CPacketParser::UpdateWorldFlag(int32_t worldId)
{
    const GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_district* district = tables.GetDistrict(static_cast<int16_t>(worldId));
    const tb_Maze_Info* maze = tables.GetMazeInfo(static_cast<uint16_t>(worldId));
    // A maze that forbids quick items is the maze whose flag leaves the world flag clear.
    const bool flagged = (district && district->worldFlag == 1) || (maze && maze->noItemUse == 1);
    m_worldFlag = flagged ? 0 : 1;
}

bool CPacketParser::IsInMaze() const
{
    return m_inMaze != 0 && m_currentMazeKind != kMazeKindOpenWorld;
}

bool CPacketParser::SpawnOtherPlayer(const STCharInfoEx& record, bool immediate)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    const auto objectId = static_cast<int32_t>(record.charId);
    if (!objects || objects->GetPlayer(objectId)) return false;
    if (!immediate)
    {
        objects->AddPendingPlayer(record);
        return true;
    }
    const hkvVec3 position(record.position.position[0], record.position.position[1], record.position.position[2]);
    char name[kSpawnNameBytes] = {};
    WideToMultiByte(name, record.base.name.c_str());
    const bool own = record.charId == m_myCharInfo->charId;
    const VSmartPtr<CPlayer> player =
        objects->CreatePlayer(position, name, record.base.classId, objectId, own, record.equipValue);
    if (!player) return false;
    // The status first, so that the look's pose and first motion follow the record's hit points.
    player->ApplyCharInfoStatus(record);
    player->CreatePlayer(record);
    return true;
}
