#include "GameClient/GameObject/Player/CPlayer.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/GameObject/Character/MeshAttachmentManager.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/PlayerDynamicLoadingSet.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CAttachItem.h"
#include "Platform/OS/TextConvert.h"

V_IMPLEMENT_DYNCREATE(CPlayer, CMoverEx, &Vision::GetEngineModule())

namespace
{
constexpr float kTestMaxHP = 3000.0f;
// What a player has until its record or the server's stat list says otherwise.
constexpr float kStartHP = 3000.0f;
constexpr float kOutOfViewCheckInterval = 1.0f;
constexpr int32_t kNotInteractive = -1;
} // namespace

// One engine think step.
void CPlayer::ThinkFunction()
{
    if (IsStatus(OBJ_STATUS_VIEW_LIMIT)) return;
    // Offline mode only: at the test countdown's end a stance other than 0 is toggled back.
    if (IsLocalSimulation() && m_classStance.RunDownTestCountdown(FrameClock::FrameTime()) &&
        m_classStance.GetStance() != 0)
        ToggleStance();
    CMoverEx::ThinkFunction();
    ApplyReducedEffects();
    UpdateTransport();
    UpdateFurnitureSound(FrameClock::FrameTime());
    PlayLevelUpEffect();
    PlaySpecialLandingEffect();
    m_preview.CountThinkFrame();
    CheckOutOfViewPresence(FrameClock::FrameTime());
}

// Points the weapon of slot 1 at the linked entity while the action asks it to aim.
void CPlayer::PreThinkFunction()
{
    CMoverEx::PreThinkFunction();
    if (!Links().IsWeaponAiming()) return;
    const CEquipItem* equip = GetEquip();
    const CItem* item = equip ? equip->GetEquipItem(CharacterEquipmentModels::kLeftHandSlot) : nullptr;
    auto* weapon = item ? dynamic_cast<CAttachItem*>(item->GetEntity()) : nullptr;
    if (!weapon) return;
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMover* target =
        objects && Links().HasLinkedEntity() ? objects->GetMoverObject(Links().GetLinkedEntityID()) : nullptr;
    if (target)
        weapon->SetWeaponTarget(target->GetPosition());
    else
        weapon->ResetWeaponTarget();
}

// Once a second the local player is told of this player when the server has declared it out of view but it
// is still here, made from a record: the local player's think then destroys it.
void CPlayer::CheckOutOfViewPresence(float dt)
{
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me || !m_appearanceApplied) return;
    m_fOutOfViewCheckTime -= dt;
    if (m_fOutOfViewCheckTime > 0.0f) return;
    if (me->OutOfView().IsInOutList(GetID())) me->OutOfView().AddToZombieList(GetID());
    m_fOutOfViewCheckTime = kOutOfViewCheckInterval;
}

// Move and attack speeds back to 100 percent; in the offline mode the fixed maxima of a test character.
void CPlayer::CalcAbility()
{
    Stats().Set(CharacterStats::kMoveSpeed, CharacterStats::kNormalRate);
    Stats().Set(CharacterStats::kAttackSpeed, CharacterStats::kNormalRate);
    m_fOutOfViewCheckTime = kOutOfViewCheckInterval;
    if (IsLocalSimulation()) Stats().SetMaxHP(kTestMaxHP);
}

// A world change: the attachments come off, a running skill ends, the transport and the summons go.
void CPlayer::ResetWorldState()
{
    MeshAttachmentManager::GetInstance().DetachAllMeshes(this, false);
    if (IsStatus(OBJ_STATUS_ATTACK) && CurrentAction().GetCurAction()) EndSkillAction();
    Summons().DestroySummons();
}

// The player is placed elsewhere (a warp): a running skill ends.
void CPlayer::ResetActionState()
{
    if (IsStatus(OBJ_STATUS_ATTACK) && CurrentAction().GetCurAction()) EndSkillAction();
}

CPlayer::CPlayer()
{
    SetType(TYPE_OBJ_PLAYER);
    Interaction().SetManagerKind(InterActionManager::kKindPlayer);
    // Set on the character base directly: an object that has no id yet has no overhead gauges to refresh.
    Stats().SetMaxHP(kStartHP);
    CMoverEx::SetHP(kStartHP);
}

CPlayer::~CPlayer() = default;

// The identity of a new player: object id, display name, class.
void CPlayer::InitPlayer(uint32_t objectId, const std::u16string& name, uint8_t classId)
{
    // A player's row id is the one of its class's character row.
    InitialObjectInfo(objectId, classId * tb_Character_Info::kClassRowStep, OS::Utf16ToUtf8(name).c_str());
    m_classId = classId;
    // The local player is never among what the mouse can point at: a pick through its own body reaches what
    // stands behind it.
    if (Identity().IsLocalControl()) Interaction().SetManagerKind(kNotInteractive);
}

std::u16string CPlayer::GetNameW() const
{
    return OS::Utf8ToUtf16(GetName());
}

void CPlayer::FileItemForPicking(const CItem* item, bool file)
{
    if (!item || !Interaction().IsFiledWithManager()) return;
    VisBaseEntity_cl* entity = item->GetEntity();
    if (!entity) return;
    InterActionManager& manager = InterActionManager::GetInstance();
    if (file)
        manager.AddEntity(entity, InterActionManager::kKindPlayer);
    else
        manager.RemoveEntity(entity, InterActionManager::kKindPlayer);
}

// The class's character row (null before one is set).
void CPlayer::SetCharacterInfo(const tb_Character_Info* row)
{
    m_pCharacterInfo = row;
    CreateNamePlate();
    m_classStance.SetStance(m_classId >= PlayerClassStance::kFirstStanceClass ? 0 : PlayerClassStance::kNoStance);
}
