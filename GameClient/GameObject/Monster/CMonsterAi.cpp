// The monster's side of its AI: the script and the controller it configures, the phases that load another
// script and body, and the operations the controller moves the monster with.
#include "GameClient/GameObject/Monster/CMonster.h"

#include "GameClient/GameObject/Monster/CAi.h"
#include "GameClient/GameObject/Monster/CAiFsm.h"
#include "GameClient/GameObject/BasePartModel.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/CharacterComponents.h"
#include "GameClient/GameObject/Character/ParticleConditionMask.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/Physics/vHavokCharacterController.h"

#include <string>

namespace
{
// Types 2 and 3 both keep the monster from moving and let it attack during a hit motion, but only
// type 2 also bars turning. Type 1 holds it in place only while it plays the stand motion without
// a battle pose.
constexpr uint8_t kMovementNoTurn = 2;
constexpr uint8_t kMovementFixed = 3;
constexpr uint8_t kMovementStandsStill = 1;
// With this standAnimationSet a pose change plays no motion between the two poses.
constexpr uint8_t kStandSetWithoutPoseMotion = 3;
constexpr uint32_t kNoActionMask = OBJ_STATUS_NO_ACTION | OBJ_STATUS_BIND_MASK;
constexpr int32_t kInvisibleAiFlag = 8;

// The part of a model name after its last "/".
std::string BaseName(const std::string& model)
{
    // Only "/" separates folders here and the extension stays, so "mon/wolf.vmodel" gives
    // "wolf.vmodel". A name without "/" is returned whole.
    const size_t slash = model.find_last_of('/');
    return slash == std::string::npos ? model : model.substr(slash + 1);
}
} // namespace

// ---- the AI script and its controller ----

void CMonster::CreateAi()
{
    m_pAi = std::make_unique<CAi>();
    m_pAi->Initialize(this);
    // A monster the server gave no move speed walks at its base speed while its AI runs here.
    if (Stats().Get(CharacterStats::kMoveSpeed) == 0.0f) Stats().Set(CharacterStats::kMoveSpeed, 100.0f);
    // Every new controller restarts this clock, so GetTimeSinceSpawn counts from the last CreateAi
    // call, including the one LoadAiScript makes for a phase's script.
    m_fSpawnTime = Vision::GetTimer()->GetTime();
}

void CMonster::DestroyAi()
{
    m_pAi.reset();
}

// Builds a fresh controller and lets the script's Initial_Normal configure it through the monster.
// Returns true only if the script exists, has that function, runs it and answers "1". On success
// the new controller replaces the old one and its first state is started.
bool CMonster::LoadAiScript(const char* fileName)
{
    if (!fileName) return false;
    VSmartPtr<VScriptInstance> instance = GameScriptManager::GetInstance().CreateScriptInstance(fileName);
    if (!instance)
    {
        CDebugLog::GetInstance()->ShowLog(0, "LoadAiScript>> No script(%s) of %u", fileName, GetID());
        return false;
    }
    instance->SetUniqueID(GetID());
    // The old controller is set aside rather than destroyed, because the script gets the monster
    // itself and so must find the new controller in m_pAi. Holding the old one also allows it to
    // be put back on failure and its settings to be copied on success.
    std::unique_ptr<CAi> previous = std::move(m_pAi);
    CreateAi();
    std::string answer;
    const bool ran = instance->HasFunction("Initial_Normal") &&
                     instance->ExecuteFunctionArg("Initial_Normal", "*o>s", {static_cast<VTypedObject*>(this), &answer});
    if (!ran || answer != "1")
    {
        // A script that does not set the monster up leaves it as it was: its controller and its script.
        CDebugLog::GetInstance()->ShowLog(0, "LoadAiScript>> Initial_Normal failed(%s) of %u", fileName, GetID());
        m_pAi = std::move(previous);
        return false;
    }
    m_spAiScript = instance;
    m_pAi->FinishSetup();
    if (previous)
    {
        // The copy has to come before the reset, which destroys the source. A monster that already
        // had a controller goes straight on to selecting an action, while a first controller
        // starts by waiting.
        m_pAi->CopySettings(*previous);
        previous.reset();
        m_pAi->StartState(FSMSTATES_SELECT_ACTION);
    }
    else
        m_pAi->StartState(FSMSTATES_WAIT);
    return true;
}

int32_t CMonster::GetAiState() const
{
    // Zero is also the answer when there is no controller.
    return m_pAi ? m_pAi->GetCurrentState() : 0;
}

void CMonster::ChangeAiState(int32_t state)
{
    if (m_pAi && IsCanAI()) m_pAi->ChangeAiState(state);
}

// Gate for ChangeAiState: a state request made while this is false is dropped, not kept for later.
bool CMonster::IsCanAI() const
{
    if (!Identity().IsLocalControl() || IsStatus(kNoActionMask) || IsStatus(OBJ_STATUS_DIE)) return false;
    // An invisible monster keeps thinking only if bit 8 is set in its invisible flags.
    if (IsStatus(OBJ_STATUS_INVISIBLE) && !(Fade().GetInvisibleFlags() & kInvisibleAiFlag)) return false;
    return !g_Process.IsCutSceneUserLocked() && !IsSABreakMotionType(m_sMotion);
}

// ---- phases ----

void CMonster::ChangePhase(uint8_t phase)
{
    if (!m_pRow) return;
    const tb_Monster& row = *m_pRow;
    const size_t phases = row.nextPhases.size();
    // Phases count from 1 and the row's arrays from 0. With nextPhases {2, 3, 0}, phase 0 goes to
    // 1, phase 1 to 2, and phase 3 to 0. A phase beyond the table also gives 0, and a phase that
    // names itself as its successor changes nothing.
    const uint8_t next = phase == 0 ? 1 : phase <= phases ? row.nextPhases[phase - 1u] : 0;
    if (next == phase) return;
    // Phase 0 shares the first entry with phase 1. The check below also turns away a row without
    // phases.
    const size_t q = next == 0 ? 0 : static_cast<size_t>(next - 1);
    if (q >= phases) return;
    // A phase's script lies beside the first one's, in the scripts' AI folder.
    const std::string aiScriptName = WideToStdString(row.phaseAiScripts[q].c_str());
    // A name of one character or less counts as no script. The script runs before SetPhase, so its
    // Initial_Normal still sees the old phase. If loading fails, the phase change goes on with the
    // previous controller.
    if (Identity().IsLocalControl() && aiScriptName.size() > 1)
        LoadAiScript(OS::Format(kAiScriptPath, aiScriptName.c_str()).c_str());
    CharacterPhase& state = Phase();
    state.SetPhase(next);
    state.SetLooks(row.phaseAValues[q], WideToStdString(row.phaseNames[q].c_str()), row.phaseStanceLetters[q]);
    const uint32_t partsId = row.phasePartsIds[q];
    if (partsId != 0)
    {
        // Without a transition animation the new body is loaded at once; otherwise its id is left
        // pending in the phase state. A phase without a parts id keeps the body and only switches
        // the particles that depend on the phase.
        if (row.phaseTransitionAnimations[q].size() <= 1)
            LoadActionData(partsId);
        else
            state.SetPendingActionData(partsId);
    }
    else
        UpdatePhaseParticles(phase, next);
    // The first phase has its own column, so the later ones are shifted by one: phase 3 has q = 2
    // and reads laterPhaseMovementTypes[1].
    const int16_t movementType = q == 0 ? row.firstPhaseMovementType : row.laterPhaseMovementTypes[q - 1];
    Movement().SetType(static_cast<uint8_t>(movementType & 0xFF));
    // Looks one step further, to the phase after the one just entered. With nextPhases {2, 3, 0},
    // entering phase 2 gives after = 3 and into = 2, so the transition is armed from the third
    // entry. Entering phase 3 gives 0, and the transition is cleared.
    const uint8_t after = row.nextPhases[q];
    if (after == 0 || after > phases)
    {
        state.ClearTransition();
        return;
    }
    const size_t into = after - 1u;
    state.ArmTransition(row.phaseTransitionKinds[into], static_cast<int32_t>(row.phaseTransitionValues[into]),
                        WideToStdString(row.phaseTransitionAnimations[into].c_str()));
    state.RestartAfterSecondPhase();
}

void CMonster::LoadActionData(uint32_t partsId)
{
    if (partsId == 0) return;
    // The body is loaded even if the parts table has no row for the id; in that case the effects
    // and action data stay as they were.
    LoadPart(partsId, kBodyPartSlot, kBasePartBodyItemType);
    const tb_Monster_Parts* parts = GameTableManager::GetInstance()->FindMonsterParts(partsId);
    if (!parts) return;
    const std::string base = BaseName(WideToStdString(parts->modelPath.c_str()));
    const std::string effects = OS::Format("FXs\\%s.XML", base.c_str());
    const std::string actions = OS::Format("Character\\ActionData\\%s", base.c_str());
    // Each component is replaced only if its file exists, so a model without one keeps the
    // component it had. The trigger path is passed on without the ".adf" used for the check.
    if (Vision::File.Exists(effects)) ReplaceParticleComponent(*this, effects);
    if (Vision::File.Exists(actions + ".adf")) ReplaceTriggerComponent(*this, actions);
}

void CMonster::UpdatePhaseParticles(uint8_t oldPhase, uint8_t newPhase)
{
    auto* particles = GetComponentOfType<VCharacterParticleComponent>();
    if (!particles) return;
    // The two masks differ only in the phase, so the update covers just what the phase change
    // affects.
    const ParticleConditionMask from = BuildParticleConditionMask(0, -1, oldPhase, 0);
    const ParticleConditionMask to = BuildParticleConditionMask(0, -1, newPhase, 0);
    particles->UpdateAlwaysContainerData(from.first, to.first);
}

// The id is kept both here and in the movement's waypoint, so change it through this method to
// keep the two equal.
void CMonster::SetWaypointID(int32_t waypointId)
{
    m_iWaypointID = waypointId;
    Movement().Waypoint().SetWaypoint(waypointId);
}

// ---- the frame and what the AI asks ----

void CMonster::Destroy()
{
    // The slot held around the target is given back while the target id is still known. The target
    // may already be gone, so the monster's own record is cleared either way.
    const int32_t held = GetTargetDestPos();
    if (held != kNoHeldSlot)
    {
        if (CObjectMng* objects = CObjectMng::GetInstance())
            if (CMover* target = objects->GetMoverObject(GetTargetID())) target->ClearTargetPosFlag(held);
        SetTargetDestPos(kNoHeldSlot);
    }
    CMoverEx::Destroy();
    DestroyAi();
}

bool CMonster::UpdateMoveMotion()
{
    if (vHavokCharacterController* controller = GetPhysicsControl()) controller->StepEnable();
    if (Identity().IsLocalControl() && !IsCanMove())
    {
        // Read before the stop, and used so that only a basic motion is cleared: an attack or hit
        // motion also makes IsCanMove false, but must play on.
        const bool walking = IsBasicMotionType(m_sMotion);
        StopMoving();
        if (walking) ClearMotion();
        return false;
    }
    if (!GetMovePosition().IsSet()) return CMoverEx::UpdateMoveMotion();
    SetMoving(true);
    // A locally controlled monster has passed IsCanMove by now, which already demands a basic
    // motion, so this concerns monsters controlled elsewhere. They keep moving while another
    // motion plays.
    if (!IsBasicMotionType(m_sMotion)) return true;
    const MotionType next = MoveMotion().SelectMoveMotion();
    // Motion and speed are renewed only when the motion or the move direction changes, so a steady
    // walk is not restarted every frame.
    if (next != m_sMotion || MoveMotion().IsNewMoveDirection(m_byMoveDirType))
    {
        ChangeMotion(next, 1, 1);
        SetMoveSpeed(CalcMoveSpeed());
    }
    return true;
}

bool CMonster::IsCanMove()
{
    if (!CMoverEx::IsCanMove() || !IsBasicMotionType(m_sMotion)) return false;
    if (Movement().GetType() == kMovementNoTurn || Movement().GetType() == kMovementFixed) return false;
    return !(Movement().GetType() == kMovementStandsStill && m_sMotion == eMotion_Stand && !Stance().GetBattlePose());
}

bool CMonster::IsCanAttack()
{
    if (!CMoverEx::IsCanAttack()) return false;
    const bool turnsInHits = Movement().GetType() == kMovementNoTurn || Movement().GetType() == kMovementFixed;
    // Movement types 2 and 3 may attack out of a hit motion; other types must wait until it ends.
    if (IsGeneralHitMotion(m_sMotion) && !turnsInHits) return false;
    if (IsKnockDown() || IsPhaseTransitionMotion(m_sMotion)) return false;
    if (m_sMotion == eMotion_TurnL || m_sMotion == eMotion_TurnR) return false;
    return !IsStatus(OBJ_STATUS_ATTACK);
}

bool CMonster::IsPhaseTransitionMotion(MotionType motion) const
{
    if (!Phase().HasTransitionAnimation()) return false;
    // The transition animation is stored by name, so it is resolved to a key and then to a motion.
    // A name the model lacks gives -1 and matches no motion.
    const int32_t key = GetAnimIndex(Phase().GetTransitionAnimation());
    return key != -1 && AnimKeyToMotion(key) == motion;
}

bool CMonster::IsCanTurn() const
{
    // Unlike IsCanMove, this does not refuse type 3, which can turn on the spot.
    if (IsStatus(OBJ_STATUS_DIE) || IsStatus(kNoActionMask) || Movement().GetType() == kMovementNoTurn) return false;
    if (Movement().GetType() == kMovementStandsStill && m_sMotion == eMotion_Stand && !Stance().GetBattlePose())
        return false;
    if (IsKnockDown()) return false;
    return m_sMotion == eMotion_Stand || m_sMotion == eMotion_Idle || m_sMotion == eMotion_TurnL ||
           m_sMotion == eMotion_TurnR;
}

void CMonster::ChangeBattlePose(uint8_t pose, int32_t playMotion)
{
    // An unchanged pose stops here, so it neither restarts a motion nor sends a packet.
    if (pose == Stance().GetBattlePose()) return;
    Stance().SetBattlePose(pose);
    const bool play = playMotion && IsBasicMotionType(m_sMotion);
    // A missing row counts as set 0 and so plays the pose motion. If none is played, a standing
    // monster restarts its stand motion under the new pose, and other motions run on untouched.
    if (play && (m_pRow ? m_pRow->standAnimationSet : 0) != kStandSetWithoutPoseMotion)
    {
        MoveingValueClear();
        ChangeMotion(pose ? eMotion_NormalToBattle : eMotion_BattleToNormal, 1, 1);
    }
    else if (m_sMotion == eMotion_Stand)
        ChangeMotion(eMotion_Stand, 1, 1);
    // The server learns the pose of a monster whose AI runs here; it moves the others itself.
    if (Identity().IsLocalControl()) CPacketParser::GetInstance().GetSocket().SendBattlePose(*this, pose, playMotion);
}

bool CMonster::IsTurnForbidden() const
{
    constexpr uint8_t kActionHoldsFacing = 8;
    return Movement().GetType() == kMovementNoTurn ||
           (CurrentAction().GetCurAction() && CurrentAction().GetCurAction()->actionKind == kActionHoldsFacing);
}

// Mode 0 sets the yaw for every movement type, mode 1 only for types other than the two own-turn
// ones. Higher modes are ignored for own-turn types and during a super armor break; of these, mode
// 3 goes through Turn() and also respects IsTurnForbidden.
void CMonster::SetDirection(float yaw, int32_t mode)
{
    const bool ownTurn = Movement().GetType() == kMovementOwnTurn1 || Movement().GetType() == kMovementOwnTurn2;
    if (mode == 0 || (mode == 1 && !ownTurn))
    {
        SetDestYawMode(yaw, 1);
        return;
    }
    if (mode == 1 || ownTurn || SuperArmorBreak().IsStarted()) return;
    if (mode == 3)
    {
        if (!IsTurnForbidden()) Turn().SetDestYaw(yaw);
        return;
    }
    SetDestYawMode(yaw, static_cast<uint8_t>(mode));
}

void CMonster::SetDirectionTo(const hkvVec3& point)
{
    if (IsTurnForbidden() || Movement().GetType() == kMovementOwnTurn1 || Movement().GetType() == kMovementOwnTurn2)
        return;
    CMoverEx::SetDirectionTo(point);
}

void CMonster::ChangeTarget(uint32_t targetId)
{
    // Must run before SetTargetID, since the slot belongs to the old target, which is found by the
    // current id. Choosing the same target again gives the slot up too.
    const int32_t held = GetTargetDestPos();
    if (held != kNoHeldSlot)
    {
        if (CObjectMng* objects = CObjectMng::GetInstance())
            if (CMover* old = objects->GetMoverObject(GetTargetID())) old->ClearTargetPosFlag(held);
        SetTargetDestPos(kNoHeldSlot);
    }
    SetTargetID(targetId);
}

uint8_t CMonster::GetGazeFlags() const
{
    // Bit 1 stands for gaze animation 0 and bit 2 for animation 1, so a monster with both returns
    // 3. The lookup uses the current battle pose, so the result can differ after a pose change.
    uint8_t flags = 0;
    if (GetAnimIndex(eMotion_Gaze, 0, Stance().GetBattlePose()) != -1) flags |= 1;
    if (GetAnimIndex(eMotion_Gaze, 1, Stance().GetBattlePose()) != -1) flags |= 2;
    return flags;
}

float CMonster::GetTimeSinceSpawn() const
{
    return Vision::GetTimer()->GetTime() - m_fSpawnTime;
}
