
/*
 * Builds a monster from its table row, answers questions from that row and runs the timed ends of
 * summons and target plates. InitFromTable comes first: it keeps the row pointer and sets the hit
 * points, and LoadDefaultItems then puts on the body, extra parts and weapon, doing nothing
 * without a row. The getters read through the kept pointer, so the row must outlive its use here,
 * and they give a neutral value when it is null. UpdateTimedSteps drives the plate, lifetime and
 * countdown steps, which keep their progress in members. The head-up display is looked up at each
 * use and may be missing.
 */
#include "GameClient/GameObject/Monster/CAi.h"
#include "GameClient/GameObject/BasePartModel.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/VDestructionComponent.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <iterator>
#include <string>

// Defines what V_DECLARE_DYNCREATE declares in the class: the engine's type information, with
// CMoverEx as the base, through which a monster can be created by type.
V_IMPLEMENT_DYNCREATE(CMonster, CMoverEx, &Vision::GetEngineModule())

namespace
{
constexpr uint8_t kKindBreakableParts = 11;
// The broken-parts row gives the share of the monster's hit points a part holds, in hundredths of a percent.
constexpr float kPartShareScale = 10000.0f;
// Monster parts keep one animation set whatever the world.
constexpr int32_t kPartAnimationSet = -1;
// The equipment slot of the weapon a monster row names.
constexpr uint8_t kWeaponSlot = 0;

// The row's weapon goes into the weapon slot at its row's bone, with its durability as its health.
void LoadRowWeapon(CMonster& monster, const tb_Monster& row)
{
    if (row.weaponId == 0) return;
    const auto* weapon = GameTableManager::GetInstance()->Find<tb_Monster_Weapon>(row.weaponId);
    // Equipment is created only once the weapon row is found. A missing row or slot leaves the
    // monster without a weapon and reports nothing.
    CItem* item = weapon ? monster.CreateEquip().GetEquipItem(kWeaponSlot) : nullptr;
    if (!item) return;
    *item = CItem(item->GetType(), weapon->id);
    // The path has to follow the assignment above, which replaces the whole item and would wipe a
    // path set earlier.
    item->SetModelPath(OS::Utf16ToUtf8(weapon->f2_6[0]));
    item->WeaponAttach(monster, OS::Utf16ToUtf8(weapon->f2_6[4]).c_str(), "", false, false, nullptr);
    item->UpdateHealth(static_cast<int32_t>(weapon->f7_12[0]));
    monster.EquipmentModels().ApplyItemRendering(item);
}
} // namespace

CMonster::CMonster()
{
    SetType(kObjectTypeMonster);
    Interaction().SetManagerKind(InterActionManager::kKindMonster);
    Movement().Waypoint().SetOwner(this);
}

CMonster::~CMonster() = default;

void CMonster::InitFromTable(const tb_Monster* row)
{
    // Setting the same row again does not count, but a change to or from null does. The counter is
    // shared by all monsters, so a change on one makes readers of every monster look again.
    if (row != m_pRow) ++s_rowChanges;
    m_pRow = row;
    // Null only drops the pointer: level, scale, nation and the other values already applied stay
    // as they were.
    if (!row) return;
    constexpr float kFullPercent = 100.0f;
    // Hit points start as a percentage, 100 of 100. ApplyTestStats has to come after these lines,
    // or they would overwrite the test values of the local simulation.
    SetHP(kFullPercent);
    Stats().SetMaxHP(kFullPercent);
    Stats().Set(CharacterStats::kAttackSpeed, kFullPercent);
    SetLevel(row->level);
    ApplyTestStats();
    if (IsSupportCompanion()) Stats().Set(CharacterStats::kMoveSpeed, kFullPercent);
    // The row's nation decides, with the nation relations, whom the monster counts as hostile.
    SetNation(row->nation);
    SetScaling(row->scale);
    Movement().SetType(static_cast<uint8_t>(row->movementType & 0xFF));
    Phase().SetLooks(row->phaseA, WideToStdString(row->phaseName.c_str()), row->stanceLetter);
    // Copied and not read through the row later, so GetTargetPlateValue still answers after the
    // row is forgotten.
    m_targetPlateValue = row->f111_112[0];
    // Only the first transition of the row, index 0, is armed here.
    Phase().ArmTransition(row->phaseTransitionKinds[0], static_cast<int32_t>(row->phaseTransitionValues[0]),
                          WideToStdString(row->phaseTransitionAnimations[0].c_str()));
}

void CMonster::LoadDefaultItems()
{
    if (!m_pRow) return;
    // The body, then the two extra parts where the row names them.
    struct PartPlace
    {
        uint8_t slot;
        uint8_t itemType;
    };
    // The position in this list is also the index into the row's defaultPartIds, so the two orders
    // must match.
    constexpr PartPlace kPartPlaces[] = {{kBodyPartSlot, kBasePartBodyItemType}, {4, 6}, {5, 11}};
    for (size_t index = 0; index < std::size(kPartPlaces); ++index)
    {
        const uint32_t partsId = m_pRow->defaultPartIds[index];
        // Id 0 means "no part" for the two extra places only; the body is always tried, and
        // LoadPart refuses it when no row fits.
        if (index > 0 && partsId == 0) continue;
        LoadPart(partsId, kPartPlaces[index].slot, kPartPlaces[index].itemType);
    }
    LoadRowWeapon(*this, *m_pRow);
}

// Finds the part's looks in the parts row or, for kind 11, in the broken-parts row, and fills the
// slot with a fresh item. When both rows exist, the parts row supplies the model and animation and
// the broken-parts row only arms the break slot.
bool CMonster::LoadPart(uint32_t partsId, uint8_t slot, uint8_t itemType)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Monster_Parts* row = tables->FindMonsterParts(partsId);
    // A monster of kind 11 may wear a part that only its broken-parts rows describe.
    const tb_Monster_Broken_Parts* breakable =
        m_pRow && m_pRow->kind == kKindBreakableParts ? tables->FindMonsterBrokenParts(partsId) : nullptr;
    // The slot is asked for only when a row was found, so an unknown id returns false and leaves
    // what the monster wears untouched.
    CItem* item = row || breakable ? CreateEquip().GetEquipItem(slot) : nullptr;
    if (!item) return false;
    *item = CItem(itemType, partsId);
    const std::string model = OS::Utf16ToUtf8(row ? row->modelPath : breakable->modelPath);
    const std::string animation = OS::Utf16ToUtf8(row ? row->animationPath : breakable->animationPath);
    item->SetModelPath(model);
    if (itemType == kBasePartBodyItemType)
    {
        // The body has no entity of its own: its mesh replaces the monster's, and the surfaces are
        // reset for the new mesh.
        SetMeshData(model, animation, 1);
        CharacterEquipmentModels::ResetMeshSurfaces(GetMesh());
    }
    else
    {
        item->SetAnimPath(animation, kPartAnimationSet);
        EquipmentModels().GenerateItemEntity(item);
        // The part is registered as a monster so that picking it finds one. An entity may not have
        // been made, hence the check.
        if (VisBaseEntity_cl* entity = item->GetEntity())
            InterActionManager::GetInstance().AddEntity(entity, InterActionManager::kKindMonster);
    }
    EquipmentModels().ApplyItemRendering(item);
    if (breakable) ArmBreakPart(*breakable);
    return true;
}

// A part that can break off holds its share of the monster's hit points in the first free break slot.
void CMonster::ArmBreakPart(const tb_Monster_Broken_Parts& row)
{
    // The share is cut to whole points: 300 hit points and a share of 2500 give 300 * 2500 / 10000
    // = 75. It is worked out once, so the maximum must be set before, and a later change of it
    // does not reach the part.
    BreakableParts().Arm(row.id, static_cast<uint8_t>(row.f4_5[0]),
                         static_cast<int32_t>(Stats().GetMaxHP() * static_cast<float>(row.f4_5[1]) / kPartShareScale));
}

uint8_t CMonster::GetMapRegistration() const
{
    // The same column as GetMonsterType, but 0 without a row where that one answers -1.
    return m_pRow ? m_pRow->monsterType : 0;
}

uint16_t CMonster::GetHitVFXID() const
{
    return m_pRow ? m_pRow->hitVfxId : 0;
}

uint8_t CMonster::GetTableValue28() const
{
    // The neutral value is 1 here, unlike the 0 of most getters around it.
    return m_pRow ? m_pRow->f28 : 1;
}

uint16_t CMonster::GetTableValue112() const
{
    return m_pRow ? m_pRow->f111_112[1] : 0;
}

uint8_t CMonster::GetBuffImmunity() const
{
    return m_pRow ? m_pRow->buffImmunity : 0;
}

int32_t CMonster::GetMonsterType() const
{
    return m_pRow ? m_pRow->monsterType : -1;
}

bool CMonster::IsCameraFadeAllowed() const
{
    // The column forbids the fade, so 0 is what allows it. Without a row the fade is not allowed.
    return m_pRow && m_pRow->noCameraFade == 0;
}

bool CMonster::IsOfKind(uint8_t kind) const
{
    return m_pRow && m_pRow->kind == kind;
}

uint8_t CMonster::GetReactionClass() const
{
    return m_pRow ? m_pRow->reactionClass : 0;
}

uint32_t CMonster::GetSkillId(int32_t index) const
{
    if (!m_pRow || index < 0 || static_cast<size_t>(index) >= m_pRow->skillIds.size()) return 0;
    return m_pRow->skillIds[static_cast<size_t>(index)];
}

uint8_t CMonster::GetMonsterKind() const
{
    return m_pRow ? m_pRow->kind : 0;
}

bool CMonster::HasTargetableRow() const
{
    return m_pRow && m_pRow->targetable == 1;
}

bool CMonster::IsUntargetable() const
{
    // Not the opposite of HasTargetableRow: without a row both answer false.
    return m_pRow && m_pRow->targetable != 1;
}

int32_t CMonster::GetGrade() const
{
    return m_pRow ? m_pRow->grade : -1;
}

uint8_t CMonster::GetDisplayFlags() const
{
    return m_pRow ? m_pRow->flags : 0;
}

bool CMonster::IsFading() const
{
    // A breakable object fades through its destruction component and not through the body fade;
    // without that component it counts as not fading.
    if (GetMonsterKind() == kKindBreakable)
    {
        const auto* destruction = GetComponentOfType<VDestructionComponent>();
        return destruction && destruction->IsFadeOut();
    }
    return Fade().IsBodyFadeRunning();
}

void CMonster::SetAlwaysInForeground(bool value)
{
    m_bAlwaysInForeground = value ? 1 : 0;
    if (!value) m_bForegroundResetPending = 1;
}

float CMonster::GetLinkEffectScale() const
{
    return m_pRow ? m_pRow->linkEffectScale : 1.0f;
}

float CMonster::GetLinkEffectOffsetZ() const
{
    return m_pRow ? static_cast<float>(m_pRow->linkEffectOffsetZ) : 0.0f;
}

hkvVec3 CMonster::GetHeadPosition() const
{
    constexpr float kHeadHeightWithoutRow = 160.0f;
    const float height = m_pRow ? static_cast<float>(m_pRow->overheadHeight) : kHeadHeightWithoutRow;
    return GetPosition() + hkvVec3(0.0f, 0.0f, height);
}

void CMonster::UpdateHeadUpDisplay(int32_t markerType)
{
    constexpr float kMarkerAboveHead = 50.0f;
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    if (!m_pRow || !hud) return;
    // The plate is created only when none is found, so its height is fixed by the first call: a
    // head height of 180 puts it at 230. Later calls change only the marker and show it again.
    const bool hasMarker =
        hud->FindMonsterHeadUpDisplay(GetID()) ||
        hud->CreateMonsterHeadUpDisplay(GetID(), this, static_cast<float>(m_pRow->overheadHeight) + kMarkerAboveHead);
    if (!hasMarker) return;
    hud->SetMonsterMarkerType(GetID(), markerType);
    hud->SetHeadUpDisplayVisible(GetID(), HeadUpDisplay_cl::kMonsterMarkerList, true);
}

// Only the lifetime counts down by dt; the plate and the countdown compare engine times and so do
// not depend on the frame's length.
void CMonster::UpdateTimedSteps(float dt)
{
    UpdateTimedTargetPlate();
    UpdateLifetime(dt);
    UpdateCountdown();
}

// Only the place, the monster and the animation are used; the summon takes the next id of the client's own.
void CMonster::SummonAtPosition(const hkvVec3& position, int32_t, int32_t monsterId, int32_t, int32_t,
                                const char* animation, uint8_t)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects || monsterId <= 0) return;
    // The counter moves on even when the creation below fails, so an id is not handed out a second
    // time.
    const auto id = static_cast<uint32_t>(CMover::m_sCreateMonsterID++);
    CMonster* summon = objects->CreateMonster(position, id, static_cast<uint32_t>(monsterId), nullptr, nullptr);
    if (!summon) return;
    // This link is what makes the new monster count in the summoner's VarSpawnMonsterCount, and
    // what a summon's guard variables follow back to this monster.
    summon->Summons().SetOwnerID(GetID());
    if (animation && *animation) summon->PlaySequence(summon->GetAnimIndex(animation), 1);
}

// ---- timed summons ----

void CMonster::SetLifetime(int32_t mode, float seconds, float fadeOutTime)
{
    // Negative seconds mean no end at all, while 0 ends the summon at the next update with a
    // positive time step.
    m_iLifetimeMode = mode;
    m_fLifetimeRemaining = seconds;
    m_fFadeOutTime = fadeOutTime;
}

void CMonster::SetVisiblePlayer(int32_t show)
{
    // Only the request to show is refused; hiding still goes through.
    if (show == 1 && m_bInvisibleFadeStarted) return;
    CMoverEx::SetVisiblePlayer(show);
}

void CMonster::UpdateLifetime(float dt)
{
    // A negative remaining time marks both "never set" and "already ended".
    if (m_iLifetimeMode == kLifetimeNone || m_fLifetimeRemaining < 0.0f) return;
    // Outside the local simulation a summon of the dying mode does not even count its time down,
    // so it never dies by this clock.
    if (m_iLifetimeMode == kLifetimeDie && !IsLocalSimulation()) return;
    m_fLifetimeRemaining -= dt;
    if (m_fLifetimeRemaining >= 0.0f) return;
    // Marked as ended before anything else happens, so the death or the fade starts only once.
    m_fLifetimeRemaining = -1.0f;
    if (m_iLifetimeMode == kLifetimeDie)
    {
        Death().ResetDieType();
        RealDie(eMotion_DeathStand);
        return;
    }
    // A summon whose time is over stays hidden, also one that hides at once without a fade.
    m_bInvisibleFadeStarted = 1;
    // The fade starts from the current alpha, so a summon that is already half transparent does
    // not jump back to opaque first.
    if (m_fFadeOutTime > 0.0f)
        Fade().SetAlphaFade(GetAlpha(), 0.0f, m_fFadeOutTime, 4);
    else
        CMoverEx::SetVisiblePlayer(0);
}

// ---- the local player's hits and the kind-17 target plate ----

void CMonster::UpdateTimedTargetPlate()
{
    constexpr float kPlateTime = 10.0f;
    // A hit time of 0 means no plate is waiting to go. It is reset below when the plate is
    // deleted, so the deletion is asked for once after each run of hits.
    if (!IsTimedTarget() || IsStatus(OBJ_STATUS_DEATH) || m_fLastLocalHitTime <= 0.0f) return;
    if (Vision::GetTimer()->GetTime() - m_fLastLocalHitTime <= kPlateTime) return;
    m_fLastLocalHitTime = 0.0f;
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->DeleteMonsterTarget(GetID());
}

void CMonster::RemoveTargetPlate()
{
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->DeleteMonsterTarget(GetID());
}

void CMonster::SetCountdown(float seconds)
{
    m_fCountdown = seconds;
    // Any monster keeps the value, but only a timed target gets a plate and a running clock.
    // Setting 0 stops the countdown and leaves a plate that is already shown.
    if (seconds == 0.0f || !IsTimedTarget()) return;
    // Counting starts from now; with an older tick time the first update would take off time that
    // passed before the countdown was set.
    m_fCountdownTickTime = Vision::GetTimer()->GetTime();
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->CreateMonsterTarget(GetID(), 0, 0);
}

void CMonster::UpdateCountdown()
{
    if (!IsTimedTarget() || m_fCountdown <= 0.0f) return;
    const float now = Vision::GetTimer()->GetTime();
    const float elapsed = now - m_fCountdownTickTime;
    if (elapsed < 1.0f) return;
    // Takes off the time really passed, so a pause of 3.5 seconds costs 3.5 and not 1. From 150
    // seconds, 149 left is still 2 whole minutes, so nothing is stored and the elapsed time keeps
    // growing; once less than 120 is left the minute changes and the value is written. Until then
    // GetCountdown still answers 150.
    const float left = std::max(0.0f, m_fCountdown - elapsed);
    // Above a minute the plate shows whole minutes only, so it changes once a minute.
    if (m_fCountdown > 60.0f && static_cast<int32_t>(left / 60.0f) == static_cast<int32_t>(m_fCountdown / 60.0f))
        return;
    // Tick time and value move only together; moving the tick on the early return above would lose
    // the seconds passed so far.
    m_fCountdownTickTime = now;
    m_fCountdown = left;
}
