// The built-in actions of the states and the ones that do not move the monster: waiting and the first-attacker
// search, the battle stance, common actions, the death action, the help request and the return home.
#include "GameClient/GameObject/Monster/CAi.h"

#include "GameClient/GameObject/Monster/CAiFsm.h"
#include "GameClient/GameObject/Monster/CMonsterCellGrid.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
// FindEnemy passes over monsters of these two reaction classes. Players are not tested for them.
constexpr uint8_t kReactionNeverTarget1 = 4;
constexpr uint8_t kReactionNeverTarget2 = 5;
constexpr float kFacingInterval = 0.2f;
// Compared with a squared length, so the walk to a cell centre starts beyond 30 units (30 * 30 =
// 900).
constexpr float kCellWalkSquared = 900.0f;
// Added to the monster's capsule radius: with a radius of 40 it counts as home when closer than
// 90.
constexpr float kHomeMargin = 50.0f;

// Drops the height, so a difference in ground level does not keep a monster from counting as
// arrived.
hkvVec3 Horizontal(const hkvVec3& v)
{
    return hkvVec3(v.x, v.y, 0.0f);
}
} // namespace

// Ties a state number to its enter, update and exit functions. The lookup compares the number, so
// rows may stand in any order, but a second row for the same state would never be reached.
struct CAiStateRows
{
    struct Row
    {
        int32_t state;
        AiAction enter;
        AiUpdateAction update;
        AiAction exit;
    };
    // States 9 to 18 are skill groups 0 to 9 and states 19 to 28 are common actions 0 to 9, so
    // state 12 enters group 3 and state 22 enters action 3. The template argument carries the
    // index because an enter function has no parameter for it. A nullptr means the state has no
    // function for that phase.
    static constexpr Row kRows[] = {
        {FSMSTATES_WAIT, &CAi::EnterWait, &CAi::UpdateWait, nullptr},
        {FSMSTATES_PATROL, &CAi::EnterPatrol, &CAi::UpdatePatrol, &CAi::StopMovingIfMoving},
        {FSMSTATES_SELECT_ACTION, &CAi::EnterSelectAction, &CAi::UpdateSelectAction, nullptr},
        {FSMSTATES_BATTLE_WAIT, &CAi::DoNothing, &CAi::UpdateNothing, nullptr},
        {FSMSTATES_BATTLE_MOVE, &CAi::EnterBattleMove, &CAi::UpdateBattleMove, &CAi::StopMovingIfMoving},
        {FSMSTATES_GAZE, &CAi::EnterGaze, &CAi::UpdateGaze, &CAi::ExitGaze},
        {FSMSTATES_MOVE, &CAi::EnterMove, &CAi::UpdateMove, &CAi::StopMovingIfMoving},
        {FSMSTATES_ATTACK, &CAi::OrderSkillGroups, nullptr, nullptr},
        {9, &CAi::EnterSkillGroup<0>, &CAi::UpdateSkillAttack, &CAi::EndSkillAttack},
        {10, &CAi::EnterSkillGroup<1>, &CAi::UpdateSkillAttack, &CAi::EndSkillAttack},
        {11, &CAi::EnterSkillGroup<2>, &CAi::UpdateSkillAttack, &CAi::EndSkillAttack},
        {12, &CAi::EnterSkillGroup<3>, &CAi::UpdateSkillAttack, &CAi::EndSkillAttack},
        {13, &CAi::EnterSkillGroup<4>, &CAi::UpdateSkillAttack, &CAi::EndSkillAttack},
        {14, &CAi::EnterSkillGroup<5>, &CAi::UpdateSkillAttack, &CAi::EndSkillAttack},
        {15, &CAi::EnterSkillGroup<6>, &CAi::UpdateSkillAttack, &CAi::EndSkillAttack},
        {16, &CAi::EnterSkillGroup<7>, &CAi::UpdateSkillAttack, &CAi::EndSkillAttack},
        {17, &CAi::EnterSkillGroup<8>, &CAi::UpdateSkillAttack, &CAi::EndSkillAttack},
        {18, &CAi::EnterSkillGroup<9>, &CAi::UpdateSkillAttack, &CAi::EndSkillAttack},
        {19, &CAi::EnterCommonActionOf<0>, &CAi::UpdateCommonAction, nullptr},
        {20, &CAi::EnterCommonActionOf<1>, &CAi::UpdateCommonAction, nullptr},
        {21, &CAi::EnterCommonActionOf<2>, &CAi::UpdateCommonAction, nullptr},
        {22, &CAi::EnterCommonActionOf<3>, &CAi::UpdateCommonAction, nullptr},
        {23, &CAi::EnterCommonActionOf<4>, &CAi::UpdateCommonAction, nullptr},
        {24, &CAi::EnterCommonActionOf<5>, &CAi::UpdateCommonAction, nullptr},
        {25, &CAi::EnterCommonActionOf<6>, &CAi::UpdateCommonAction, nullptr},
        {26, &CAi::EnterCommonActionOf<7>, &CAi::UpdateCommonAction, nullptr},
        {27, &CAi::EnterCommonActionOf<8>, &CAi::UpdateCommonAction, nullptr},
        {28, &CAi::EnterCommonActionOf<9>, &CAi::UpdateCommonAction, nullptr},
        {FSMSTATES_RETURN, &CAi::EnterReturn, &CAi::UpdateReturn, &CAi::ExitReturn},
        {FSMSTATES_SUCIDE, &CAi::EnterSuicide, nullptr, nullptr},
        {FSMSTATES_REQUESTHELP, &CAi::EnterRequestHelp, nullptr, nullptr},
        {FSMSTATES_REQUEST_SUPPORT, &CAi::EnterRequestSupport, &CAi::UpdateRequestSupport, nullptr},
        {FSMSTATES_RUNAWAY, &CAi::EnterRunaway, &CAi::UpdateRunaway, nullptr},
        {FSMSTATES_SWITCH_STATE1, &CAi::DoNothing, &CAi::UpdateNothing, nullptr},
        {FSMSTATES_SWITCH_STATE2, &CAi::DoNothing, &CAi::UpdateNothing, nullptr},
    };
};

// A state without a row leaves the state machine untouched.
void CAi::RegisterStateFunctions(int32_t state)
{
    if (!m_pFsm) return;
    for (const CAiStateRows::Row& row : CAiStateRows::kRows)
        if (row.state == state)
        {
            m_pFsm->SetStateActions(state, row.enter, row.update, row.exit);
            return;
        }
}

// ---- shared ----

void CAi::ClearTarget()
{
    if (m_pOwner && m_pOwner->GetTargetID() != kNoObjectID) m_pOwner->ChangeTarget(kNoObjectID);
}

void CAi::StopMovingIfMoving()
{
    if (m_pOwner && m_pOwner->CheckMoveTick(0)) m_pOwner->MoveingValueClear();
}

// Picks the nearest enemy by the distance to its capsule surface, not its centre. With a limit of
// 500, a player at 520 with radius 40 counts as 480 and beats a monster at 490 with radius 5,
// which counts as 485. On a tie the first one considered stays: players, then monsters, then the
// local player.
void CAi::FindEnemy()
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!m_pOwner || !objects) return;
    float best = m_settings.takeTargetDistance;
    const CMover* choice = nullptr;
    const auto consider = [&](const CMover* candidate)
    {
        if (!candidate || candidate == m_pOwner || !m_pOwner->IsEnemy(candidate)) return;
        const float d = DistanceTo(*candidate) - candidate->GetHavokCapsuleRadius();
        if (d < best)
        {
            best = d;
            choice = candidate;
        }
    };
    for (const auto& [id, player] : objects->GetPlayers())
        consider(player.GetPtr());
    for (const auto& [id, monster] : objects->GetMonsters())
    {
        const uint8_t reaction = monster->GetReactionClass();
        if (reaction != kReactionNeverTarget1 && reaction != kReactionNeverTarget2) consider(monster.GetPtr());
    }
    consider(LocalPlayerView::Player());
    // Finding nobody keeps the present target, and finding the same one again does not set it
    // anew.
    if (choice && choice->GetID() != m_pOwner->GetTargetID()) m_pOwner->ChangeTarget(choice->GetID());
}

void CAi::CheckFirstAttack(float seconds)
{
    m_fFirstAttackClock += seconds;
    if (m_fFirstAttackClock <= m_settings.firstAttackInterval) return;
    // Reset before the motion test, so a monster in motion class 0 waits a whole interval for its
    // next try.
    m_fFirstAttackClock = 0.0f;
    if (m_pOwner->GetMotionClass() == 0) return;
    FindEnemy();
    // A target held from before the search counts too, not just one found by it.
    if (m_pOwner->GetTargetID() != kNoObjectID) ChangeAiState(FSMSTATES_SELECT_ACTION);
}

// ---- waiting ----

void CAi::EnterWait()
{
    ClearTarget();
    m_fFirstAttackClock = 0.0f;
    m_fLastSkillClock = kNoClock;
    if (m_pOwner->Stance().GetBattlePose()) m_pOwner->ChangeBattlePose(0, 1);
    CObjectMng* objects = CObjectMng::GetInstance();
    // Has to follow ClearTarget, which would otherwise wipe this target again.
    if (m_pOwner->GetMonsterKind() == kKindLocalAi && objects) m_pOwner->SetTargetID(objects->GetMyPlayerID());
}

void CAi::UpdateWait(float seconds)
{
    if (m_settings.firstAttacker) CheckFirstAttack(seconds);
}

// ---- the battle stance ----

void CAi::EnterSelectAction()
{
    m_pOwner->ChangeBattlePose(1, 1);
    // Only a negative clock is started, so coming back from another battle state keeps the time
    // already counted.
    if (m_fLastSkillClock < 0.0f) m_fLastSkillClock = 0.0f;
    StopMovingIfMoving();
    // Runs one update at once, so a lost target is noticed on entry. Zero seconds leave the idle
    // clock where it was.
    UpdateSelectAction(0.0f);
}

void CAi::UpdateSelectAction(float seconds)
{
    const CMoverEx* target = GetTarget();
    // A limit of 0 or less turns the distance test off; then only a missing target ends the battle
    // stance.
    const float lost = m_settings.targetLostDistance;
    if (!target || (lost > 0.0f && DistanceTo(*target) > lost))
    {
        ClearTarget();
        ChangeAiState(FSMSTATES_WAIT);
        return;
    }
    // Comes after the target test, so a monster that cannot move still gives up a lost target.
    if (!m_pOwner->IsCanMove()) return;
    // A pending approach destination goes before the cell; a vector near zero means there is none.
    if (m_vApproachDest.isZero(0.00001f))
    {
        const int32_t cell = m_pOwner->GetCellID();
        if (cell == -1)
        {
            IdleStance(seconds);
            return;
        }
        const hkvVec3 centre = CMonsterCellGrid::GetInstance().GetCellPos(cell);
        if (Horizontal(centre - m_pOwner->GetPosition()).getLengthSquared() > kCellWalkSquared)
            MoveToPosition(m_pOwner->GetPosition(), centre, true);
    }
    else
    {
        MoveToPosition(m_pOwner->GetPosition(), m_vApproachDest, true);
        // The destination is good for one order. Left set, it would start the same move on every
        // update.
        m_vApproachDest.setZero();
    }
    // The cell is used up even when the monster already stood within 30 units of its centre, so
    // the next update idles unless a new cell or destination was set.
    m_pOwner->SetCellID(-1);
}

// Standing still, the monster lets go of a target that has not hurt it for long or has walked off, unless it is
// free to turn and has no target at all.
void CAi::IdleStance(float seconds)
{
    // Adds up frame times so that the check below runs about five times a second: at 0.06 s a
    // frame the fourth call reaches 0.24 and passes 0.2.
    m_fFacingClock += seconds;
    if (m_fFacingClock <= kFacingInterval) return;
    m_fFacingClock = 0.0f;
    if (m_pOwner->IsCanTurn() && m_pOwner->GetTargetID() == kNoObjectID) return;
    m_pOwner->ResetAggroIfStale(m_settings.aggroResetDistance, m_settings.aggroResetTime);
}

// ---- common actions and the death action ----

void CAi::EnterCommonAction(int32_t index)
{
    const std::string& name = GetCommonAction(index);
    if (name.empty() || !m_pOwner->IsCanMove()) return;
    StopMovingIfMoving();
    m_iRememberedAnimation = -1;
    m_pOwner->PlaySequenceByName(name, 1);
    // Read back after the start, so UpdateCommonAction compares with the key that is really
    // playing.
    m_iRememberedAnimation = m_pOwner->GetCurrentAnimKey();
}

void CAi::UpdateCommonAction(float)
{
    // The action lasts as long as its animation is current. Any other key ends it, and the battle
    // pose decides which state follows.
    if (m_pOwner->GetCurrentAnimKey() == m_iRememberedAnimation) return;
    m_pOwner->ChangeAiState(m_pOwner->Stance().GetBattlePose() ? FSMSTATES_SELECT_ACTION : FSMSTATES_WAIT);
}

void CAi::EnterSuicide()
{
    if (m_pOwner->IsStatus(OBJ_STATUS_DIE)) return;
    // Stays in use when no death action is named or the monster has no animation of that name (key
    // -1).
    MotionType motion = eMotion_DeathStand;
    if (!m_strDeathAction.empty())
        if (const int32_t key = m_pOwner->GetAnimIndex(m_strDeathAction); key != -1)
            motion = m_pOwner->AnimKeyToMotion(key);
    m_pOwner->Die(motion, 0);
}

// ---- help ----

void CAi::EnterRequestHelp()
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (m_settings.requestHelpCount <= 0 || !objects) return;
    --m_settings.requestHelpCount;
    std::vector<std::pair<float, uint32_t>> candidates;
    for (const auto& [id, monster] : objects->GetMonsters())
    {
        // Monsters that already have a target are left to their own fight.
        if (monster.GetPtr() == m_pOwner || monster->GetTargetID() != kNoObjectID) continue;
        // A supporter table id of 0 accepts monsters of any kind.
        if (m_settings.supporterTableId != 0 && monster->GetTableID() != m_settings.supporterTableId) continue;
        const float d = DistanceTo(*monster) - monster->GetHavokCapsuleRadius();
        if (d < m_settings.helpRange) candidates.emplace_back(d, id);
    }
    // Nearest first; the stable sort keeps equally distant monsters in the order they were found.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    int32_t called = 0;
    for (const auto& [distance, id] : candidates)
    {
        // Only ids were collected, so each monster is looked up again and one that no longer
        // exists is skipped without using up a place.
        CMonster* supporter = objects->GetMonster(id);
        if (!supporter) continue;
        // The target is handed over before the state change, so it is in place when the support
        // state begins.
        supporter->ChangeTarget(m_pOwner->GetTargetID());
        supporter->ChangeAiState(FSMSTATES_REQUEST_SUPPORT);
        if (++called >= m_settings.maxSupporters) break;
    }
    // A call that reached nobody gives up all remaining requests: with 3 left the count goes to 2,
    // then to 0, and later entries return at the first test.
    if (called == 0) m_settings.requestHelpCount = 0;
}

// ---- the return home ----

void CAi::EnterReturn()
{
    ClearTarget();
    if (m_pOwner->IsCanMove()) m_pOwner->ChangeBattlePose(1, 0);
    m_pOwner->MoveingValueClear();
    // Gives the first move order without waiting for a tick. The old move has to be cleared before
    // this, because UpdateReturn does nothing while the monster is moving.
    UpdateReturn(0.0f);
    m_pOwner->SetInvincibleActor(1);
}

void CAi::UpdateReturn(float)
{
    // Each time a walk ends, the code below either accepts the place as home or orders another
    // walk, so a walk that stops short is continued.
    if (m_pOwner->CheckMoveTick(0)) return;
    const hkvVec3 home = m_pOwner->GetCreatePos();
    const float h = Horizontal(home - m_pOwner->GetPosition()).getLength();
    if (h < m_pOwner->GetHavokCapsuleRadius() + kHomeMargin)
    {
        // Health is filled up only on arrival, not when the return begins.
        m_pOwner->SetHP(m_pOwner->Stats().GetMaxHP());
        ChangeAiState(FSMSTATES_WAIT);
        return;
    }
    if (MoveToPosition(m_pOwner->GetPosition(), home, true) == 2) ClearTarget();
}

void CAi::ExitReturn()
{
    m_pOwner->SetInvincibleActor(0);
}
