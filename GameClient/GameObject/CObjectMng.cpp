#include "GameClient/GameObject/CObjectMng.h"

#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/UI/Framework/UIText.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
CObjectMng* g_instance = nullptr;
constexpr int32_t kClassRowStep = 1000;
} // namespace

CObjectMng::CObjectMng()
{
    g_instance = this;
}

CObjectMng::~CObjectMng()
{
    for (auto& [id, player] : m_players)
        Vision::Game.RemoveEntity(player.GetPtr());
    if (g_instance == this) g_instance = nullptr;
}

CObjectMng* CObjectMng::GetInstance()
{
    return g_instance;
}

CMyPlayer* CObjectMng::FindMyPlayer()
{
    return g_instance ? g_instance->GetMyPlayer() : nullptr;
}

void CObjectMng::Init() {}

void CObjectMng::LoadResources() {}

void CObjectMng::Update(float) {}

int32_t CObjectMng::GetMyPlayerID() const
{
    return m_myPlayer ? m_myPlayer->GetObjectId() : -1;
}

void CObjectMng::SetMyPlayer(std::unique_ptr<CMyPlayer> player)
{
    m_myPlayer = std::move(player);
}

void CObjectMng::AppendEntity(int32_t, const CMyPlayer& player)
{
    m_entityKeys.insert(player.GetKeyString());
}

bool CObjectMng::CreateMonster(const hkvVec3& position, int32_t objectId, uint32_t tableId, int32_t, int32_t)
{
    return m_monsters.emplace(objectId, MonsterEntry{tableId, position}).second;
}

VSmartPtr<CPlayer> CObjectMng::CreatePlayer(const hkvVec3& position, const char* name, uint8_t classId,
                                            int32_t objectId, bool, int32_t)
{
    if (!GameTableManager::GetInstance()->FindCharacterInfo(static_cast<uint16_t>(classId * kClassRowStep)))
    {
        CDebugLog::GetInstance()->ShowLog(0, "CreatePlayer>> Wrong class ID(%d)", classId);
        return nullptr;
    }
    char16_t wideName[64] = {};
    MultiByteToWide(wideName, name ? name : "");
    return AddPlayer(position, wideName, classId, objectId);
}

CPlayer* CObjectMng::CreateOutGamePlayer(const hkvVec3& position, const char16_t* name, uint8_t classId,
                                         int32_t objectId)
{
    return AddPlayer(position, name ? name : u"", classId, objectId).GetPtr();
}

VSmartPtr<CPlayer> CObjectMng::AddPlayer(const hkvVec3& position, const std::u16string& name, uint8_t classId,
                                         int32_t objectId)
{
    DestroyPlayer(objectId);
    VSmartPtr<CPlayer> player = new CPlayer();
    player->InitPlayer(static_cast<uint32_t>(objectId), name, classId);
    player->SetPosition(position);
    // In the game, so that it thinks with every engine frame.
    Vision::Game.AddEntity(player.GetPtr());
    m_players[objectId] = player;
    return player;
}

void CObjectMng::DestroyPlayer(int32_t objectId)
{
    const auto found = m_players.find(objectId);
    if (found == m_players.end()) return;
    Vision::Game.RemoveEntity(found->second.GetPtr());
    CDebugLog::GetInstance()->ShowLog(2, "DestroyPlayer>> %d(%s) ", objectId, found->second->GetName().c_str());
    m_players.erase(found);
}

CPlayer* CObjectMng::GetPlayer(int32_t objectId) const
{
    const auto found = m_players.find(objectId);
    return found == m_players.end() ? nullptr : found->second.GetPtr();
}
