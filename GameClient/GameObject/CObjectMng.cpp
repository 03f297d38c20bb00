#include "GameClient/GameObject/CObjectMng.h"

#include "GameClient/GameObject/CMyPlayer.h"

namespace
{
CObjectMng* g_instance = nullptr;
}

CObjectMng::CObjectMng()
{
    g_instance = this;
}

CObjectMng::~CObjectMng()
{
    if (g_instance == this) g_instance = nullptr;
}

CObjectMng* CObjectMng::GetInstance()
{
    return g_instance;
}

void CObjectMng::Init()
{
}

void CObjectMng::LoadResources()
{
}

void CObjectMng::Update(float)
{
}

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
