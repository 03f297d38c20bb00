#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Action/VAnimationInfo.h"
#include "GameClient/GameObject/Character/CMoverEffectHandler_cl.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/EntityVisibility.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/GameObject/Character/MeshAttachmentManager.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/FlareHole_cl.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VScopeVisualizer.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/Physics/vHavokCharacterController.h"

#include <algorithm>

V_IMPLEMENT_DYNCREATE(CMoverEx, CMover, &Vision::GetEngineModule())

namespace
{
constexpr float kHeadHeight = 160.0f;
constexpr float kEventBoxProbeHeight = 10.0f;
constexpr uint32_t kFallWaitMs = 5000;
constexpr uint8_t kFallReportKind = 1;
// The damage flash's alpha changes by this much a second, up to its peak and back to nothing.
constexpr float kDamageFlashSpeed = 8.0f;
constexpr float kDamageFlashPeak = 0.7f;
constexpr int32_t kBlobShadowMazeKind = 6;
// Event-box state bit 1: the character is inside; scene-manager and box state bit 2: tests are off.
constexpr uint32_t kBoxInside = 0x1;
constexpr uint32_t kBoxTestsOff = 0x2;

// The current world record's id; the maze record's when there is none; 0 without either.
int32_t CurrentMapId()
{
    const GameWorldManager& world = GameWorldManager::GetInstance();
    if (const tb_district* district = world.GetDistrictRow()) return district->id;
    if (const tb_Maze_Info* maze = world.GetMazeRow()) return maze->id;
    return 0;
}

// The segment between two probe points meets the box, or ends in it.
bool SegmentMeetsBox(const VEventBox& box, const hkvVec3& from, const hkvVec3& to)
{
    return box.GetBox().contains(to) || box.GetBox().getLineSegmentIntersection(from, to);
}

// A monster of death kind 5 that is a kind-2 monster of mover class 1 dies standing even in the air.
bool DiesStandingInTheAir(const CMoverEx& mover)
{
    constexpr uint8_t kStandingDeathKind = 5;
    const auto* monster = dynamic_cast<const CMonster*>(&mover);
    return monster && monster->GetRow() && monster->GetRow()->dieType == kStandingDeathKind &&
           mover.Identity().GetMonsterKind() == 2 && mover.Identity().GetMoverClass() == 1;
}

// A death held back by its delay is carried out: on the ground by its death motion, in the air by falling dead.
void FinishDelayedDeath(CMoverEx& mover)
{
    mover.m_fDeathDelay = 0.0f;
    mover.m_fDeathDelayLimit = 0.0f;
    mover.Death().ResetDieType();
    mover.ClearStatus(OBJ_STATUS_DEATH);
    if (!mover.IsFlying())
        mover.RealDie(mover.IsHitDown() ? eMotion_DeathDown : eMotion_DeathStand);
    else if (DiesStandingInTheAir(mover))
        mover.RealDie(eMotion_DeathStand);
    else
        mover.SetStatus(OBJ_STATUS_DIE);
}

// In the local simulation a phase change that waits for its time plays the new phase's motion when it comes.
void RunPendingPhaseChange(CMoverEx& mover, float dt)
{
    if (!IsLocalSimulation() || !mover.Phase().RunChangeDelay(dt)) return;
    const int32_t key = mover.GetAnimIndex(mover.Phase().GetChangeAnimation());
    mover.ChangePhase(mover.Phase().GetPendingPhase());
    mover.Phase().SetSpecialHitMotion(mover.AnimKeyToMotion(key));
    mover.ChangeMotion(mover.Phase().GetSpecialHitMotion(), 1, 1);
}
} // namespace

// Counts the timer down by dt; true when it was running and has now run out (it is then 0).
bool CMoverEx::RunDown(float& timer, float dt)
{
    if (timer <= 0.0f) return false;
    timer -= dt;
    if (timer > 0.0f) return false;
    timer = 0.0f;
    return true;
}

CMoverEx::CMoverEx() : VLocationSnapshot_cl(static_cast<CMover&>(*this)) {}

CMoverEx::~CMoverEx() = default;

// Entering and leaving the engine's game registers the mover with the interaction manager under its
// kind, when its class has one.
void CMoverEx::InitFunction()
{
    CMover::InitFunction();
    // The animation set is built when the character enters the game.
    if (GetRegistrationCount() == 0) RegisterAnimations();
    CheckTurnAnimations();
    m_fade.ResetAlphaFade();
    SetTraceAccuracy(1);
    m_pEffectHandler = std::make_unique<CMoverEffectHandler_cl>(this);
    m_pEffectHandler->RegisterCallbacks();
    const int32_t visualType = VScopeVisualizer::GetScopeVisualType();
    ShowHitCollision(visualType == 2 || visualType == 3);
    if (m_interaction.IsFiledWithManager())
        InterActionManager::GetInstance().AddEntity(this, m_interaction.GetManagerKind());
}

void CMoverEx::DeInitFunction()
{
    m_fade.RestoreVisibility();
    CMover::DeInitFunction();
    if (m_interaction.IsFiledWithManager())
        InterActionManager::GetInstance().RemoveEntity(this, m_interaction.GetManagerKind());
}

// Turns the character to the yaw (degrees), keeping its pitch and roll.
void CMoverEx::SetYaw(float yaw)
{
    SetOrientationYaw(yaw);
}

// Mode 1 takes the yaw at once; other modes store it as the destination yaw and, for an instant-turning
// character and a mode other than 3, take it at once too.
void CMoverEx::SetDestYawMode(float yaw, uint8_t mode)
{
    m_turn.SetDestYaw(yaw);
    if (mode == 1)
        SetOrientationYaw(yaw);
    else if (m_turn.IsInstantTurn() && mode != 3)
        SetYaw(yaw);
}

// How far above its position the character's head is: its model's height; 0 without a model.
float CMoverEx::GetOverheadHeight() const
{
    const VDynamicMesh* mesh = GetMesh();
    if (!mesh || !mesh->GetBoundingBox().isValid()) return 0.0f;
    const hkvAlignedBBox& box = mesh->GetBoundingBox();
    return box.m_vMax.z - box.m_vMin.z;
}

// The position 160 units up.
hkvVec3 CMoverEx::GetHeadPosition() const
{
    return GetPosition() + hkvVec3(0.0f, 0.0f, kHeadHeight);
}

// The local player's character; the object manager knows which one it is.
bool CMoverEx::IsMyPlayer() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && objects->GetMyPlayer() == this;
}

// Characters other than the local player and NPCs wait 5 s before a fall is handled.
void CMoverEx::StartWaitTimer()
{
    if (IsMyPlayer() || GetType() == TYPE_OBJ_NPC) return;
    StartWait(kFallWaitMs);
}

// ---- per frame ----

namespace
{
// The upper body's own animation has played out: while the upper body still leads and the stage is not the
// release of a charge, the next stage's animation follows; otherwise the upper body joins the whole-body motion.
void OnUpperBodyAnimationPlayedOut(CMoverEx& mover)
{
    mover.CurrentAction().ClearEndTime();
    // A skill laid over the motion (never a whole-body skill action) lasts as long as its upper-body animation:
    // the legs never played it, so no whole-body sequence would end it.
    if (mover.CurrentAction().GetCurAction() && !mover.IsStatus(OBJ_STATUS_SKILL))
    {
        mover.m_bUpperBodyBlend = 0;
        mover.m_iUpperBodyAnim = -1;
        mover.BlendOutUpperBodyAnimation();
        mover.RefreshActionState(nullptr);
        return;
    }
    if (mover.m_bUpperBodyBlend && mover.m_iUpperBodyAnim != -1 && mover.CurrentAction().GetStage() != 3)
    {
        mover.GetNextMotion();
        mover.BlendInUpperBodyAnimation(mover.Charge().GetTime(), mover.m_iUpperBodyAnim, 1,
                                        mover.Stats().GetAttackSpeedRate(), 0.0f);
        return;
    }
    mover.BlendOutUpperBodyAnimation();
    if (!mover.ExtraInput().IsExtraInputAnimation()) mover.ClearMotion();
}

// The movement step, or the motion that follows when a move has ended.
void UpdateMovement(CMoverEx& mover)
{
    // A character held at its attacker moves with the attacker instead.
    if (!mover.Grab().IsAttachFree()) return;
    if (mover.CheckMoveTick(1))
        mover.MoveTick();
    else if (mover.IsStatus(OBJ_STATUS_DEATH) || !IsMoveMotionType(mover.m_sMotion))
    {
        if (mover.m_bUpperBodyBlend && mover.GetCurrentAnimKey() != mover.m_iUpperBodyAnim)
            mover.ChangeMotion(mover.AnimKeyToMotion(mover.m_iUpperBodyAnim), 1, 1);
    }
    else if (CPacketParser::GetInstance().IsInMaze() && mover.GetType() != TYPE_OBJ_PLAYER)
        mover.ChangeMotion(eMotion_Stand, 1, 1);
    else
        mover.ChangeMotion(mover.GetNextMotion(), 1, 1);
}

void ReportFall(CMoverEx& mover)
{
    mover.FallCheck().MarkReported();
    const std::string text =
        OS::Format("CheckLandZPos Name:%s, MapID:%d, IsMYPlayer:%d, UID : %d, Droping Occur Z: %f, Type :%d",
                   mover.GetName().c_str(), CurrentMapId(), mover.IsMyPlayer() ? 1 : 0,
                   static_cast<int32_t>(mover.GetID()), mover.GetPosition().z, mover.GetType());
    CDebugLog::GetInstance()->ShowLog(0, "%s", text.c_str());
    CPacketParser::GetInstance().GetSocket().SendClientReport(kFallReportKind, text);
}

// A character that keeps falling (a drop of more than 100 units in each of more than 20 checks a second
// apart, ending below 0) is reported once in its life.
void UpdateFallCheck(CMoverEx& mover, float dt)
{
    if (mover.FallCheck().IsReported() || mover.HasLocationState(CMoverEx::LOCATION_LOCKED)) return;
    if (mover.FallCheck().Step(mover.GetPosition(), dt)) ReportFall(mover);
}

// The delays run on the character's own clock; every entry whose delay has passed runs, oldest first.
void RunDueActions(CMoverEx& mover, float dt)
{
    ActionBufferQueue& queue = mover.GetActionBuffer();
    queue.ElapseTime(dt * mover.GetTimeScale());
    while (queue.GetCount() > 0 && queue.GetEntry(queue.GetHead()).fDelay < 0.0f)
    {
        const tagACTION_BUFFER* popped = queue.Pop();
        if (!popped) break;
        // The entry is carried out from a copy: its work may clear the queue or queue new entries, which reuse the
        // ring slot it was popped from.
        tagACTION_BUFFER entry = *popped;
        mover.ActionBufferProcess(entry);
    }
}

// An extra-input window whose end time has come closes, and the action moves on unless it is in its end stage.
void CloseExtraInputWindowWhenDue(CMoverEx& mover)
{
    if (!mover.ExtraInput().IsOpen() || mover.ExtraInput().GetEndTime() <= 0.0f) return;
    const IVTimer* timer = Vision::GetTimer();
    if (!timer || !mover.ExtraInput().IsWindowDue(timer->GetTime())) return;
    mover.Charge().EndTime();
    mover.ExtraInput().Finish();
    if (mover.CurrentAction().GetStage() != 3) mover.ClearMotion();
}

void UpdateBossDirecting(CMoverEx& mover, float dt)
{
    if (!mover.m_bBossDirecting) return;
    mover.m_fBossDirectingTime -= dt;
    if (mover.m_fBossDirectingTime <= 0.0f) mover.Display().SetBossDepthDirecting(false, 0.0f);
}

// The damage flash brightens to its peak, then fades and ends.
void UpdateDamageFlash(CMoverEx& mover, float dt)
{
    if (mover.m_byDamageEffectState == CMoverEx::kDamageEffectRising)
    {
        mover.m_fDamageEffectAlpha += dt * kDamageFlashSpeed;
        if (mover.m_fDamageEffectAlpha <= kDamageFlashPeak) return;
        mover.m_fDamageEffectAlpha = kDamageFlashPeak;
        mover.m_byDamageEffectState = CMoverEx::kDamageEffectFalling;
    }
    else if (mover.m_byDamageEffectState == CMoverEx::kDamageEffectFalling)
    {
        mover.m_fDamageEffectAlpha -= dt * kDamageFlashSpeed;
        if (mover.m_fDamageEffectAlpha < 0.0f) mover.ClearDamageEffect();
    }
}

// The escape from damage ends when its time has run out.
void UpdateEscapeDamage(CMoverEx& mover, float dt)
{
    float remaining = mover.GetEscapeDamageTime();
    if (remaining <= 0.0f) return;
    remaining -= dt;
    if (remaining > 0.0f)
        mover.CMover::SetEscapeDamage(remaining);
    else
        mover.ClearEscapeDamage();
}

// A flinch of the upper body ends when its time, on the character's own clock, has run out.
void UpdateUpperDamage(CMoverEx& mover, float dt)
{
    float remaining = mover.GetUpperDamageTime();
    if (remaining <= 0.0f) return;
    remaining -= dt * mover.GetTimeScale();
    if (remaining > 0.0f)
        mover.SetUpperDamageTime(remaining);
    else
        mover.UpperDamageAnimationClear();
}

// Twice a second a living character chooses its shadow: a blob shadow in the mazes of kind 6, shown while the
// character was drawn; elsewhere the scene chooses.
void UpdateShadows(CMoverEx& mover, float dt)
{
    if (mover.IsStatus(OBJ_STATUS_DEATH) || mover.IsStatus(OBJ_STATUS_DIE)) return;
    if (!mover.Display().RunShadowCheck(dt)) return;
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    if (!GameWorldManager::GetInstance().IsInMazeOfType(kBlobShadowMazeKind))
    {
        scene.CheckMoverShadow(&mover);
        return;
    }
    mover.CreateBlobShadowComponent();
    mover.EnableShadow(0);
    mover.EnableBlobShadow(scene.WasVisibleLastFrame(&mover) && mover.GetBlobShadowMask() == -1 ? 1 : 0);
}

// A dead character whose fade time has run out asks to be destroyed (unless it is kept); true when the
// think ends here. The fade waits while a death directing plays.
bool RunDeathFade(CMoverEx& mover, float dt)
{
    if (mover.m_bDeathDirection == 1) return false;
    if (mover.m_fDeathDelay > 0.0f && mover.Death().GetDieType() == CharacterDeath::kAfterReaction)
    {
        mover.m_fDeathDelayLimit -= dt;
        mover.m_fDeathDelay -= dt;
        if (mover.m_fDeathDelay <= 0.0f || mover.m_fDeathDelayLimit <= 0.0f) FinishDelayedDeath(mover);
        return false;
    }
    // The body stays while its death directing plays.
    if (mover.Death().IsDeathDirecting()) return false;
    mover.m_fDieFadeTime -= dt;
    if (mover.m_fDieFadeTime > 0.0f || mover.Death().GetDieType() == CharacterDeath::kNoReaction) return false;
    const bool fadeKeepsIt = mover.m_fDeathFadeLimit > 0.0f && mover.m_fDeathFadeLimit > mover.m_fDeathFade;
    if (mover.Fade().IsBodyFadeRunning() || fadeKeepsIt || mover.m_bNeverRemove) return true;
    if (CObjectMng* objects = CObjectMng::GetInstance()) objects->AddDestoryObject(mover.GetID());
    return true;
}

// A character shown again puts its equipment, their effects and its buff effects back.
void RefreshShownEquipment(CMoverEx& mover)
{
    mover.EquipmentModels().SyncEquipAnimation();
    mover.EquipmentModels().UpdateWeaponVisibility();
    for (uint8_t slot = 0; slot < CEquipItem::kSlotCount; ++slot)
        mover.EquipmentModels().AttachEquipEffect(slot);
    mover.ReattachBuffEffects();
}
} // namespace

void CMoverEx::PreThinkFunction()
{
    // The plug-in's pre-think runs the upper-body timer down with the character's time scale.
    const bool upperBodyRan = IsUpperBodyAnimationPlaying();
    CMover::PreThinkFunction();
    const float dt = Vision::GetTimer()->GetTimeDifference();
    UpdateSafePosition();
    VLocationSnapshot_cl::Update();
    if (m_runningParts.IsRunning(CharacterRunningParts::kInvincibility))
    {
        if (m_invincibility.RunDown(dt)) SetInvincibleActor(0);
        m_runningParts.RestUnless(CharacterRunningParts::kInvincibility, m_invincibility.GetTime() > 0.0f);
    }
    if (m_runningParts.IsRunning(CharacterRunningParts::kFollowTarget))
    {
        m_actionArea.UpdateFollowTarget();
        m_runningParts.RestUnless(CharacterRunningParts::kFollowTarget, m_actionArea.IsFollowing());
    }
    m_grab.UpdateAttachToAttacker();
    if (m_actionArea.IsActive())
    {
        if (m_actionArea.RunDown(dt))
        {
            m_actionArea.SetActionArea(false, 0.0f, 0.0f, 0.0f, hkvVec3(), 0);
            ActionArea().EndActionArea();
        }
        else
            m_actionArea.UpdateActionArea();
    }
    if (upperBodyRan && !IsUpperBodyAnimationPlaying()) OnUpperBodyAnimationPlayedOut(*this);
    UpdateMovement(*this);
    ProcessExtraMoving(dt);
    UpdateAirMotion();
    UpdateActionTime(dt);
    if (m_runningParts.IsRunning(CharacterRunningParts::kReactionSkills))
    {
        UpdateReactionSkillTimer(dt);
        UpdateSecondReactionSkillTimer(dt);
        m_runningParts.RestUnless(CharacterRunningParts::kReactionSkills, m_reactionSkills.IsAnyWaiting());
    }
    m_targetMarks.UpdateHudMarkers(*this);
    m_summons.UpdateSummonFollow(GetPosition(), GetOrientationYaw());
    UpdateFallCheck(*this, dt);
}

void CMoverEx::ThinkFunction()
{
    CMover::ThinkFunction();
    const float dt = Vision::GetTimer()->GetTimeDifference();
    if (!g_Process.IsCutSceneUserLocked() && !IsRiding()) CheckIdleTime();
    RunDueActions(*this, dt);
    m_slowTime.UpdateSlowTimes(dt);
    RunDown(m_fHitSoundDelay, dt);
    m_fade.UpdateAlphaFade(dt);
    if (m_runningParts.IsRunning(CharacterRunningParts::kCounterStance))
    {
        m_counterStance.RunDown(dt);
        m_runningParts.RestUnless(CharacterRunningParts::kCounterStance, m_counterStance.IsOpen());
    }
    CloseExtraInputWindowWhenDue(*this);
    // A dead character whose fade has run out does nothing more until it is destroyed.
    if (IsStatus(OBJ_STATUS_DEATH) && RunDeathFade(*this, dt)) return;
    m_fade.UpdateInvisibility(dt);
    UpdateBossDirecting(*this, dt);
    UpdateDamageFlash(*this, dt);
    if (m_runningParts.IsRunning(CharacterRunningParts::kAura))
    {
        m_aura.UpdateStateEffect(dt);
        m_runningParts.RestUnless(CharacterRunningParts::kAura, m_aura.IsActive());
    }
    UpdateEscapeDamage(*this, dt);
    if (m_runningParts.IsRunning(CharacterRunningParts::kInteraction))
    {
        if (m_interaction.RunDown(dt)) FinishInteraction();
        m_runningParts.RestUnless(CharacterRunningParts::kInteraction, m_interaction.IsRunning());
    }
    UpdateUpperDamage(*this, dt);
    m_forcedMove.UpdateWander(dt);
    m_forcedMove.UpdateApproach(dt);
    ProcessBuffStatus(dt);
    Display().UpdateOverheadTexts(dt);
    if (m_runningParts.IsRunning(CharacterRunningParts::kPhaseChange))
    {
        RunPendingPhaseChange(*this, dt);
        m_runningParts.RestUnless(CharacterRunningParts::kPhaseChange, m_phase.GetChangeDelay() > 0.0f);
    }
    UpdateTurn(dt);
    if (m_runningParts.IsRunning(CharacterRunningParts::kSounds) && m_pEffectHandler)
    {
        m_pEffectHandler->Update(dt);
        m_runningParts.RestUnless(CharacterRunningParts::kSounds, !m_pEffectHandler->GetSounds().empty());
    }
    CheckEventBoxes();
    Movement().DrawScopeVisualizerPath();
    UpdateShadows(*this, dt);
    if (m_runningParts.IsRunning(CharacterRunningParts::kTriggerPlayLock))
    {
        m_action.RunTriggerPlayLock(dt);
        m_runningParts.RestUnless(CharacterRunningParts::kTriggerPlayLock, m_action.IsTriggerPlayLocked());
    }
    // A broken super armour that loops ends its loop when the loop time has run out.
    if (m_runningParts.IsRunning(CharacterRunningParts::kSuperArmorBreak))
    {
        if (m_superArmorBreak.RunDown(dt)) ChangeMotion(eMotion_SABreakEnd, 1, 1);
        m_runningParts.RestUnless(CharacterRunningParts::kSuperArmorBreak, m_superArmorBreak.IsLooping());
    }
    if (m_runningParts.IsRunning(CharacterRunningParts::kRecordCard))
    {
        m_summons.RunDownRecordCard(dt);
        m_runningParts.RestUnless(CharacterRunningParts::kRecordCard, m_summons.GetRecordCardTime() > 0.0f);
    }
    Display().HideParticlesInCutScene();
    // In the play scene the local player's think moves what is attached to the characters; elsewhere each
    // character's own does.
    if (!g_Process.IsPlaySceneCurrent()) MeshAttachmentManager::GetInstance().Update();
}

// Enter and leave reports of the event boxes the character tests.
void CMoverEx::CheckEventBoxes()
{
    if (!HasLocationState(LOCATION_PLACED)) return;
    const hkvVec3 probe = GetPosition() + hkvVec3(0.0f, 0.0f, kEventBoxProbeHeight);
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    if ((scene.GetState() & kBoxTestsOff) != 0)
    {
        m_eventBoxes.SetProbePoint(probe);
        return;
    }
    std::vector<VEventBox*> entered;
    for (const int32_t id : m_eventBoxes.GetTestedBoxes())
    {
        VEventBox* box = scene.FindEventBox(id);
        if (!box || box->CheckState(kBoxTestsOff)) continue;
        if (SegmentMeetsBox(*box, m_eventBoxes.GetProbePoint(), probe))
        {
            if (box->CheckState(kBoxInside))
                m_eventBoxes.SetProbePoint(probe);
            else if (std::find(entered.begin(), entered.end(), box) == entered.end())
                entered.push_back(box);
        }
        else if (box->CheckState(kBoxInside))
        {
            box->ClearState(kBoxInside);
            scene.FireCollision(box, false);
        }
    }
    for (VEventBox* box : entered)
    {
        box->SetState(kBoxInside);
        scene.FireCollision(box, true);
    }
    m_eventBoxes.SetProbePoint(probe);
}

// ---- life ----

// Releases what the character holds of the world before the object manager takes it out of the engine:
// the local player's links to it, its chains, its summons, its event boxes, its effect handler and its
// buffs. It runs once, through the object manager's removal, with or without a local player.
void CMoverEx::Destroy()
{
    CObjectMng* objects = CObjectMng::GetInstance();
    CMyPlayer* myPlayer = objects ? objects->GetMyPlayer() : nullptr;
    if (objects) objects->RemoveChainsOfOwner(this);
    // A grab outlives neither of its two characters: the one left behind is free again.
    m_grab.FreeAttachPartners();
    MeshAttachmentManager::GetInstance().DetachAllMeshes(this, true);
    MeshAttachmentManager::GetInstance().DetachAllEffects(this, true);
    if (m_pEffectHandler) m_pEffectHandler->DeregisterCallbacks();
    m_pEffectHandler.reset();
    CMover::Destroy();
    if (myPlayer && myPlayer->Picking().GetPickedMoverID() == static_cast<int32_t>(GetID()))
        myPlayer->Picking().SetPickedMover(nullptr);
    if (myPlayer)
    {
        myPlayer->LockOn().ForgetLockOnTarget(GetID());
        myPlayer->OutOfView().ReleaseTrackedMover(GetID());
    }
    // Summons go with their summoner whether or not a local player exists.
    ReleaseSummonsOfDestroyed();
    m_eventBoxes.Clear();
    m_action.ReleaseEffect();
    m_collision.ReleaseMesh();
    m_buffs.RevokeAllSkills();
    m_attachedEntities.clear();
}

// A world change: the snapshot is no longer placed, summons go, a cast with time left ends.
void CMoverEx::SceneChanged()
{
    m_iState = (m_iState & ~LOCATION_PLACED) | LOCATION_ZONE_MISSING;
    m_vSafePos.setZero();
    m_jump.ClearAirFallPending();
    m_summons.DestroySummons();
    ClearAttackTargets();
    m_interaction.Clear();
    // The attached entities go with the old world.
    MeshAttachmentManager::GetInstance().DetachAllMeshes(this, false);
    MeshAttachmentManager::GetInstance().DetachAllEffects(this, false);
    CMover::SceneChanged();
    m_display.ClearStatusParticle();
    m_buffs.SetBuffMotion(eMotion_None);
}

// Shows or hides the character with its summons and, for other players outside mazes, its controller.
void CMoverEx::SetVisiblePlayer(int32_t show)
{
    // A character faded out stays hidden, unless its death fade keeps it on screen at alpha 0.
    if (show && (IsStatus(OBJ_STATUS_VIEW_LIMIT) || (GetAlpha() == 0.0f && !m_bKeepWhileFading))) return;
    const bool wasVisible = GetVisibleBitmask() == EntityVisibility::kAllContexts;
    SetVisibleBitmask(show ? EntityVisibility::kAllContexts : 0u);
    EquipmentModels().SetEquipAnimationsAlwaysUpdated(show != 0);
    if (show && !wasVisible) RefreshShownEquipment(*this);
    if (CObjectMng* objects = CObjectMng::GetInstance())
        for (const auto& [key, summonId] : m_summons.GetSummons())
            if (CMoverEx* summon = objects->GetMonster(summonId)) summon->SetVisiblePlayer(show);
    const bool changed = wasVisible != (show != 0);
    vHavokCharacterController* controller = GetPhysicsControl();
    if (!changed || !controller || GetType() != TYPE_OBJ_PLAYER || IsMyPlayer() ||
        CPacketParser::GetInstance().IsInMaze())
        return;
    if (show)
        controller->StepEnable();
    else
        controller->StepDisable();
}

// Shows or hides the entity only; the visibility limit is still kept.
void CMoverEx::SetVisibleSimple(int32_t show)
{
    if (show && IsStatus(OBJ_STATUS_VIEW_LIMIT)) return;
    const bool wasShown = GetVisibleBitmask() == EntityVisibility::kAllContexts;
    SetVisibleBitmask(show ? EntityVisibility::kAllContexts : 0u);
    if (show && !wasShown) RefreshShownEquipment(*this);
}
