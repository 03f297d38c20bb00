#include "GameClient/GameObject/Player/CPlayer.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/GameObject/Character/MeshAttachmentManager.h"
#include "GameClient/GameObject/Player/PlayerDynamicLoadingSet.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/OS/TextConvert.h"

V_IMPLEMENT_DYNCREATE(CPlayer, CMoverEx, &Vision::GetEngineModule())

namespace
{
constexpr float kFullRate = 100.0f;
constexpr float kTestMaxHP = 3000.0f;
} // namespace

void CPlayer::ThinkFunction()
{
    if (IsStatus(OBJ_STATUS_VIEW_LIMIT)) return;
    if (IsLocalSimulation() && m_fTestCountdown > 0.0f)
    {
        m_fTestCountdown -= FrameClock::FrameTime();
        if (m_fTestCountdown <= 0.0f)
        {
            if (m_iStance != 0) ToggleStance();
            m_fTestCountdown = 0.0f;
        }
    }
    CMoverEx::ThinkFunction();
    UpdateTransport();
    UpdateFurnitureSound(FrameClock::FrameTime());
    PlayLevelUpEffect();
    PlaySpecialLandingEffect();
    ++m_thinkFrames;
}

void CPlayer::CalcAbility()
{
    m_arrStat[kStatMoveSpeed] = kFullRate;
    m_arrStat[kStatAttackSpeed] = kFullRate;
    if (IsLocalSimulation()) SetMaxHP(kTestMaxHP);
}

void CPlayer::SetAttackSpeed(float speed)
{
    m_fAttackSpeed = speed;
    m_arrStat[kStatAttackSpeed] = speed * kFullRate;
}

void CPlayer::ResetWorldState()
{
    MeshAttachmentManager::GetInstance().DetachAllMeshes(this, false);
    if (IsStatus(OBJ_STATUS_ATTACK) && GetCurAction()) EndSkillAction();
    DestroySummons();
}

void CPlayer::ResetActionState()
{
    if (IsStatus(OBJ_STATUS_ATTACK) && GetCurAction()) EndSkillAction();
}

CPlayer::CPlayer()
{
    SetType(TYPE_OBJ_PLAYER);
    SetInteractionKind(InterActionManager::kKindPlayer);
}

CPlayer::~CPlayer() = default;

void CPlayer::InitPlayer(uint32_t objectId, const std::u16string& name, uint8_t classId)
{
    // A player's row id is the one of its class's character row.
    InitialObjectInfo(objectId, classId * tb_Character_Info::kClassRowStep, OS::Utf16ToUtf8(name).c_str());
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
    m_pCharacterInfo = row;
    CreateNamePlate();
    m_iStance = m_classId >= kFirstStanceClass ? 0 : kNoStance;
}

int32_t CPlayer::AttachExtraParticle(uint16_t effectId)
{
    if (effectId == 0) return -1;
    const int32_t handle = m_nextParticleHandle++;
    m_extraParticles[handle] = effectId;
    return handle;
}

void CPlayer::InitOutline(float inner, float outer, int32_t nearDistance, int32_t farDistance)
{
    m_outline = {inner, outer};
    m_outlineDistances = {nearDistance, farDistance};
}
