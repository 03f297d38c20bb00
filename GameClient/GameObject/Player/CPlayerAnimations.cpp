// A player's animation keys: every motion (type, direction or variant, battle flag) bound to its name in the
// class's animation set, with the two fallbacks of sets that lack the dash-jump loop and end; the random idle
// variations of a standing player; and the loop motions (start, loop, end, special idle) that other players
// and furniture play.
#include "GameClient/GameObject/Player/CPlayer.h"

#include "GameClient/GameObject/FrameClock.h"
#include "Platform/OS/Random.h"

namespace
{
// One registration group: the motion, its first and last index, the battle flag, and either one name for
// every index or one name per index.
struct AnimationGroup
{
    MotionType motion;
    // Tested only against kBattleStance in RegisterAnimations, to decide whether a failed name may
    // try a fallback.
    int32_t flag;
    std::initializer_list<const char*> names;
    // Zero means one name per index, counted from names. A positive value binds the first name
    // that many times: {"B_Jump_Start_F"}, 5 gives indices 0 to 4 the same animation.
    int32_t sameNameCount = 0;
};

// In registration order.
const AnimationGroup kPlayerAnimations[] = {
    {eMotion_Stand, CharacterStance::kBattleStance, {"B_Stand"}},
    {eMotion_Stand, CharacterStance::kNormalStance, {"N_Stand"}},
    {eMotion_Walk, CharacterStance::kNormalStance, {"N_Walk_F", "N_Walk_L", "N_Walk_R", "N_Walk_B"}},
    {eMotion_Run, CharacterStance::kNormalStance, {"N_Run_F", "N_Run_L", "N_Run_R", "N_Run_B"}},
    {eMotion_RunEnd, CharacterStance::kNormalStance, {"N_Run_F_End"}},
    {eMotion_DashStart, CharacterStance::kNormalStance, {"N_Dash_Start"}},
    {eMotion_DashLoop, CharacterStance::kNormalStance, {"N_Dash_Loop"}},
    {eMotion_DashEnd, CharacterStance::kNormalStance, {"N_Dash_End"}},
    {eMotion_Walk, CharacterStance::kBattleStance, {"B_Walk_F", "B_Walk_L", "B_Walk_R", "B_Walk_B"}},
    {eMotion_Run, CharacterStance::kBattleStance, {"B_Run_F", "B_Run_L", "B_Run_R", "B_Run_B"}},
    {eMotion_RunEnd, CharacterStance::kBattleStance, {"B_Run_F_End"}},
    {eMotion_JumpStart, CharacterStance::kBattleStance, {"B_Jump_Start_F"}, 5},
    {eMotion_JumpLoop, CharacterStance::kBattleStance, {"B_Jump_Loop_F"}, 5},
    {eMotion_JumpLand, CharacterStance::kBattleStance, {"B_Jump_Land_C"}, 5},
    {eMotion_JumpStart, CharacterStance::kNormalStance, {"N_Jump_Start_F"}, 5},
    {eMotion_JumpLoop, CharacterStance::kNormalStance, {"N_Jump_Loop_F"}, 5},
    {eMotion_JumpLand, CharacterStance::kNormalStance, {"N_Jump_Land_C"}, 5},
    {eMotion_BattleToNormal, CharacterStance::kBattleStance, {"B_N_Mode"}},
    {eMotion_BattleToNormal, CharacterStance::kNormalStance, {"B_N_Mode"}},
    {eMotion_NormalToBattle, CharacterStance::kBattleStance, {"N_B_Mode"}},
    {eMotion_NormalToBattle, CharacterStance::kNormalStance, {"N_B_Mode"}},
    {eMotion_Evade, CharacterStance::kBattleStance, {"B_Evade_F", "B_Evade_L", "B_Evade_R", "B_Evade_B"}},
    {eMotion_WalkLower,
     CharacterStance::kBattleStance,
     {"B_Walk_Lower_F", "B_Walk_Lower_L", "B_Walk_Lower_R", "B_Walk_Lower_B"}},
    {eMotion_DashStart, CharacterStance::kBattleStance, {"B_Dash_Start"}},
    {eMotion_DashLoop, CharacterStance::kBattleStance, {"B_Dash_Loop"}},
    {eMotion_DashEnd, CharacterStance::kBattleStance, {"B_Dash_End"}},
    {eMotion_DashJumpStart, CharacterStance::kNormalStance, {"N_Dash_Jump_Start"}},
    {eMotion_DashJumpLoop, CharacterStance::kNormalStance, {"N_Dash_Jump_Loop"}},
    {eMotion_DashJumpEnd, CharacterStance::kNormalStance, {"N_Dash_Jump_End"}},
    {eMotion_DashJumpStart, CharacterStance::kBattleStance, {"B_Dash_Jump_Start"}},
    {eMotion_DashJumpLoop, CharacterStance::kBattleStance, {"B_Dash_Jump_Loop"}},
    {eMotion_DashJumpEnd, CharacterStance::kBattleStance, {"B_Dash_Jump_End"}},
    {eMotion_Roll, CharacterStance::kBattleStance, {"B_Roll_F", "B_Roll_L", "B_Roll_R", "B_Roll_B"}},
    {eMotion_Looting, CharacterStance::kBattleStance, {"B_Looting"}},
    {eMotion_InteractionStart, CharacterStance::kBattleStance, {"B_Interaction_Object_Start"}},
    {eMotion_InteractionLoop, CharacterStance::kBattleStance, {"B_Interaction_Object_Loop"}},
    {eMotion_InteractionEnd, CharacterStance::kBattleStance, {"B_Interaction_Object_End"}},
    {eMotion_LoginClass,
     CharacterStance::kBattleStance,
     {"Login_Class_N_Stand", "Login_Class_B_Stand", "Login_Class_N_B_Mode", "Login_Class_N_Look_Start",
      "Login_Class_N_Look_End", "Login_Class_N_Look_Stand", "Login_Class_Select", "Login_Class_Select_Wait", "L_Stand",
      "L_Stand_Change"}},
    {eMotion_Win, CharacterStance::kBattleStance, {"B_Win"}},
    {eMotion_Win02, CharacterStance::kBattleStance, {"B_Win02"}},
    {eMotion_SpecialEvade,
     CharacterStance::kBattleStance,
     {"B_Special_Evade_F", "B_Special_Evade_L", "B_Special_Evade_R", "B_Special_Evade_B"}},
    {eMotion_JumpMove, CharacterStance::kBattleStance, {"B_Jump_Move_F"}, 4},
};

// Sets without their own dash-jump loop or end borrow the jump's.
struct Fallback
{
    MotionType motion;
    const char* name;
};
// Matched by motion, and applied under the battle flag alone; a normal-stance dash jump has no
// substitute.
constexpr Fallback kBattleFallbacks[] = {{eMotion_DashJumpLoop, "B_Jump_Loop"}, {eMotion_DashJumpEnd, "B_Jump_Land_C"}};

// Stands, walks and runs repeat until the motion changes.
constexpr const char* kLoopingAnimations[] = {"B_Stand",  "N_Stand",  "B_Walk_F", "N_Walk_F", "B_Walk_L", "N_Walk_L",
                                              "B_Walk_R", "N_Walk_R", "B_Walk_B", "N_Walk_B", "B_Run_F",  "N_Run_F",
                                              "B_Run_L",  "N_Run_L",  "B_Run_R",  "N_Run_R",  "B_Run_B",  "N_Run_B"};

// Rolls are remainders of this, so a non-negative random number gives 0 to 99.
constexpr int32_t kIdleChanceRange = 100;
// Rolls 0 to 49 pick the first variation and 50 to 99 the second, an even split.
constexpr int32_t kIdleVariantSplit = 50;
} // namespace

// The shared animations, then every motion of the player's own.
int32_t CPlayer::RegisterAnimations()
{
    int32_t result = CMoverEx::RegisterAnimations();
    for (const AnimationGroup& group : kPlayerAnimations)
    {
        const int32_t count = group.sameNameCount > 0 ? group.sameNameCount : static_cast<int32_t>(group.names.size());
        for (int32_t index = 0; index < count; ++index)
        {
            // With a shared name the index runs past the end of the list, so only the first entry
            // may be read; otherwise the index stays below names.size().
            const char* name = group.sameNameCount > 0 ? *group.names.begin() : group.names.begin()[index];
            result = RegisterAnimInfo(group.motion, index, name, group.flag);
            // A name that registered, or a group outside the battle stance, is finished here. Only
            // a battle group that came back as kNoAnimation goes on to the fallbacks.
            if (result != kNoAnimation || group.flag != CharacterStance::kBattleStance) continue;
            // The substitute takes the same motion and index, so code asking for
            // eMotion_DashJumpEnd gets the landing animation without knowing about the swap.
            for (const Fallback& fallback : kBattleFallbacks)
                if (fallback.motion == group.motion)
                    result = RegisterAnimInfo(group.motion, index, fallback.name, CharacterStance::kBattleStance);
        }
    }
    for (const char* name : kLoopingAnimations)
        SetAnimSequence(name, 1.0f, true);
    // This is the result of the last registration made, index 3 of eMotion_JumpMove, not a summary
    // of the whole table.
    return result;
}

// Two cases share one pattern: a time check, then a chance roll, then a one-off animation. Both
// end by setting eMotion_Idle, which neither case accepts as a starting motion, so no second idle
// starts until the motion changes.
void CPlayer::CheckIdleTime()
{
    if (m_moverStateFlags & kPreviewStateFlag) return;
    const float now = FrameClock::GameTime();
    if (m_loopMotion.IsActive() && !m_loopMotion.GetSpecialIdle().empty() && m_sMotion != eMotion_Idle)
    {
        // The time check comes before the roll; without it the chance would be rolled on every
        // call, and idles would depend on the frame rate.
        if (!Idle().TakeCheck(now)) return;
        if (!Idle().IsChosen(OS::Rand() % kIdleChanceRange)) return;
        PlayAnimationByName(m_loopMotion.GetSpecialIdle(), 1, 1);
        // The animation is played by name, so the motion is set separately. AdvanceLoopMotion
        // reads this value to know that it must go back to the loop.
        m_sMotion = eMotion_Idle;
        return;
    }
    // A player with a target never fidgets, even while standing.
    if (m_sMotion != eMotion_Stand || GetTargetID() != kNoObjectID) return;
    if (!Idle().TakeCheck(now)) return;
    if (!Idle().IsChosen(OS::Rand() % kIdleChanceRange)) return;
    // A fresh roll, so the choice of variation does not depend on the number that passed the
    // chance test.
    const bool first = OS::Rand() % kIdleChanceRange < kIdleVariantSplit;
    const char* name =
        Stance().GetBattlePose() ? (first ? "B_Idle_01" : "B_Idle_02") : (first ? "N_Idle_01" : "N_Idle_02");
    PlayAnimationByName(name, 1, 1);
    m_sMotion = eMotion_Idle;
}

// Animation keys, -1 for none.
void CPlayer::StartLoopMotion(int32_t start, int32_t loop, int32_t end, int32_t idle)
{
    // An empty name is how the loop motion marks an absent stage, so a missing key becomes one
    // instead of being looked up.
    const auto nameOf = [this](int32_t key) { return key == kNoAnimation ? std::string() : GetAnimName(key); };
    SetLoopMotion(nameOf(start), nameOf(loop), nameOf(end), nameOf(idle));
}

// Starts at the first stage that has a name: with no start but a loop, it begins in the loop. If
// all three are empty, nothing plays and no stage is entered. The special idle is not a stage;
// CheckIdleTime plays it.
void CPlayer::SetLoopMotion(const std::string& start, const std::string& loop, const std::string& end,
                            const std::string& specialIdle)
{
    m_loopMotion.SetNames(start, loop, end, specialIdle);
    for (uint8_t stage = PlayerLoopMotion::kStart; stage <= PlayerLoopMotion::kEnd; ++stage)
    {
        if (m_loopMotion.GetName(stage).empty()) continue;
        // The stand motion is set before the named animation; in the other order the motion change
        // would follow the animation it is meant to underlie.
        ChangeMotion(eMotion_Stand, 1, 1);
        PlayAnimationByName(m_loopMotion.GetName(stage), 1, 1);
        m_loopMotion.Enter(stage);
        return;
    }
}

// Returns true when it has started another animation, and false when the motion is inactive or has
// no playable stage left.
bool CPlayer::AdvanceLoopMotion()
{
    if (!m_loopMotion.IsActive()) return false;
    const std::string& loop = m_loopMotion.GetName(PlayerLoopMotion::kLoop);
    // After an idle the loop is played again without entering a stage, so the progress through the
    // stages stays where it was.
    if (m_sMotion == eMotion_Idle && !loop.empty())
    {
        PlayAnimationByName(loop, 1, 1);
        return true;
    }
    // From the start stage with no usable loop, the search goes straight to the end; from the end
    // stage the body does not run and the motion is reset.
    for (int32_t stage = m_loopMotion.GetStage() + 1; stage <= PlayerLoopMotion::kEnd; ++stage)
    {
        const std::string& name = m_loopMotion.GetName(static_cast<uint8_t>(stage));
        // A name that the animation set lacks is skipped like an empty one.
        if (name.empty() || GetAnimIndex(name) == kNoAnimation) continue;
        PlayAnimationByName(name, 1, 1);
        m_loopMotion.Enter(static_cast<uint8_t>(stage));
        return true;
    }
    // Only the state is cleared; choosing the next motion is left to the caller.
    ResetLoopMotionState();
    return false;
}

void CPlayer::StopLoopMotion()
{
    if (!m_loopMotion.StopAtLoop()) return;
    // When a further animation starts, the stand and the turn below are left out, so they do not
    // cut it short.
    if (AdvanceLoopMotion()) return;
    // AdvanceLoopMotion returns before its own reset when the motion is inactive; this covers that
    // path too.
    ResetLoopMotionState();
    ChangeMotion(eMotion_Stand, 1, 1);
    // The player ends facing the yaw its turn was heading for.
    SetOrientation(Turn().GetDestYaw(), 0.0f, 0.0f);
}

// Loop state and gesture are dropped together, whether the stages ran out or the motion was
// stopped.
void CPlayer::ResetLoopMotionState()
{
    m_loopMotion.Reset();
    m_gesture.Forget();
}
