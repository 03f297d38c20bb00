/*
 * Keeps a player's identity, class data and attached effect ids on top of the mover base, which
 * does the actual thinking. The constructor marks the object as a player for the object type and
 * for interaction; InitPlayer then supplies id, name and class. Names come in and go out as UTF-16
 * but are held by the base as UTF-8.
 */
#include "GameClient/GameObject/CPlayer.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/PlayerDynamicLoadingSet.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/System/GameWorldManager.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/OS/TextConvert.h"

V_IMPLEMENT_DYNCREATE(CPlayer, CMoverEx, &Vision::GetEngineModule())

namespace
{
constexpr int32_t kMazeKindPlayerPick = 6;
} // namespace

void CPlayer::PreThinkFunction()
{
    CMoverEx::PreThinkFunction();
}

void CPlayer::ThinkFunction()
{
    CMoverEx::ThinkFunction();
    // Counted after the base step, so code running inside that step still sees the previous count.
    ++m_thinkFrames;
}

// The arena kinds (5 and 11) pick players by a rule of the player's own that is not built, so players are not
// picked there yet.
bool CPlayer::IsPlayerPickAllowed()
{
    if (GameWorldManager::s_currentWorldKind != GameWorldManager::kMaze) return true;
    return WorldResourceHandler::GetInstance().m_mazeKind == kMazeKindPlayerPick;
}

CPlayer::CPlayer()
{
    SetType(TYPE_OBJ_PLAYER);
    SetInteractionKind(InterActionManager::kKindPlayer);
}

CPlayer::~CPlayer() = default;

void CPlayer::InitPlayer(uint32_t objectId, const std::u16string& name, uint8_t classId)
{
    InitialObjectInfo(objectId, classId, OS::Utf16ToUtf8(name).c_str());
    m_classId = classId;
}

std::u16string CPlayer::GetNameW() const
{
    return OS::Utf8ToUtf16(GetName());
}

void CPlayer::SetAppearance(const std::array<int16_t, 4>& custom, const std::array<int16_t, 4>& customOverride)
{
    m_custom = custom;
    m_customOverride = customOverride;
}

void CPlayer::SetCharacterInfo(const tb_Character_Info* row)
{
    // The row is kept by pointer and must outlive its use here. A null row resets the class fields
    // to their defaults.
    m_pCharacterInfo = row;
    m_classFields = row ? CharacterFieldsOf(*row) : CharacterRowFields();
}

int32_t CPlayer::AttachExtraParticle(uint16_t effectId)
{
    if (effectId == 0) return -1;
    // Handles start at 1 and are not reused after a removal. Attaching the same effect twice gives
    // two entries, such as 1 and 2, removed separately.
    const int32_t handle = m_nextParticleHandle++;
    m_extraParticles[handle] = effectId;
    return handle;
}

void CPlayer::InitOutline(float inner, float outer, int32_t nearDistance, int32_t farDistance)
{
    m_outline = {inner, outer};
    m_outlineDistances = {nearDistance, farDistance};
}
