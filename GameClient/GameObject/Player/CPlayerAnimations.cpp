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
    int32_t flag;
    std::initializer_list<const char*> names;
    int32_t sameNameCount = 0;
};

// In registration order.
const AnimationGroup kPlayerAnimations[] = {
    {eMotion_Stand, CMoverEx::kBattleStance, {"B_Stand"}},
    {eMotion_Stand, CMoverEx::kNormalStance, {"N_Stand"}},
    {eMotion_Walk, CMoverEx::kNormalStance, {"N_Walk_F", "N_Walk_L", "N_Walk_R", "N_Walk_B"}},
    {eMotion_Run, CMoverEx::kNormalStance, {"N_Run_F", "N_Run_L", "N_Run_R", "N_Run_B"}},
    {eMotion_RunEnd, CMoverEx::kNormalStance, {"N_Run_F_End"}},
    {eMotion_DashStart, CMoverEx::kNormalStance, {"N_Dash_Start"}},
    {eMotion_DashLoop, CMoverEx::kNormalStance, {"N_Dash_Loop"}},
    {eMotion_DashEnd, CMoverEx::kNormalStance, {"N_Dash_End"}},
    {eMotion_Walk, CMoverEx::kBattleStance, {"B_Walk_F", "B_Walk_L", "B_Walk_R", "B_Walk_B"}},
    {eMotion_Run, CMoverEx::kBattleStance, {"B_Run_F", "B_Run_L", "B_Run_R", "B_Run_B"}},
    {eMotion_RunEnd, CMoverEx::kBattleStance, {"B_Run_F_End"}},
    {eMotion_JumpStart, CMoverEx::kBattleStance, {"B_Jump_Start_F"}, 5},
    {eMotion_JumpLoop, CMoverEx::kBattleStance, {"B_Jump_Loop_F"}, 5},
    {eMotion_JumpLand, CMoverEx::kBattleStance, {"B_Jump_Land_C"}, 5},
    {eMotion_JumpStart, CMoverEx::kNormalStance, {"N_Jump_Start_F"}, 5},
    {eMotion_JumpLoop, CMoverEx::kNormalStance, {"N_Jump_Loop_F"}, 5},
    {eMotion_JumpLand, CMoverEx::kNormalStance, {"N_Jump_Land_C"}, 5},
    {eMotion_BattleToNormal, CMoverEx::kBattleStance, {"B_N_Mode"}},
    {eMotion_BattleToNormal, CMoverEx::kNormalStance, {"B_N_Mode"}},
    {eMotion_NormalToBattle, CMoverEx::kBattleStance, {"N_B_Mode"}},
    {eMotion_NormalToBattle, CMoverEx::kNormalStance, {"N_B_Mode"}},
    {eMotion_Evade, CMoverEx::kBattleStance, {"B_Evade_F", "B_Evade_L", "B_Evade_R", "B_Evade_B"}},
    {eMotion_WalkLower,
     CMoverEx::kBattleStance,
     {"B_Walk_Lower_F", "B_Walk_Lower_L", "B_Walk_Lower_R", "B_Walk_Lower_B"}},
    {eMotion_DashStart, CMoverEx::kBattleStance, {"B_Dash_Start"}},
    {eMotion_DashLoop, CMoverEx::kBattleStance, {"B_Dash_Loop"}},
    {eMotion_DashEnd, CMoverEx::kBattleStance, {"B_Dash_End"}},
    {eMotion_DashJumpStart, CMoverEx::kNormalStance, {"N_Dash_Jump_Start"}},
    {eMotion_DashJumpLoop, CMoverEx::kNormalStance, {"N_Dash_Jump_Loop"}},
    {eMotion_DashJumpEnd, CMoverEx::kNormalStance, {"N_Dash_Jump_End"}},
    {eMotion_DashJumpStart, CMoverEx::kBattleStance, {"B_Dash_Jump_Start"}},
    {eMotion_DashJumpLoop, CMoverEx::kBattleStance, {"B_Dash_Jump_Loop"}},
    {eMotion_DashJumpEnd, CMoverEx::kBattleStance, {"B_Dash_Jump_End"}},
    {eMotion_Roll, CMoverEx::kBattleStance, {"B_Roll_F", "B_Roll_L", "B_Roll_R", "B_Roll_B"}},
    {eMotion_Looting, CMoverEx::kBattleStance, {"B_Looting"}},
    {eMotion_InteractionStart, CMoverEx::kBattleStance, {"B_Interaction_Object_Start"}},
    {eMotion_InteractionLoop, CMoverEx::kBattleStance, {"B_Interaction_Object_Loop"}},
    {eMotion_InteractionEnd, CMoverEx::kBattleStance, {"B_Interaction_Object_End"}},
    {eMotion_LoginClass,
     CMoverEx::kBattleStance,
     {"Login_Class_N_Stand", "Login_Class_B_Stand", "Login_Class_N_B_Mode", "Login_Class_N_Look_Start",
      "Login_Class_N_Look_End", "Login_Class_N_Look_Stand", "Login_Class_Select", "Login_Class_Select_Wait", "L_Stand",
      "L_Stand_Change"}},
    {eMotion_Win, CMoverEx::kBattleStance, {"B_Win"}},
    {eMotion_Win02, CMoverEx::kBattleStance, {"B_Win02"}},
    {eMotion_SpecialEvade,
     CMoverEx::kBattleStance,
     {"B_Special_Evade_F", "B_Special_Evade_L", "B_Special_Evade_R", "B_Special_Evade_B"}},
    {eMotion_JumpMove, CMoverEx::kBattleStance, {"B_Jump_Move_F"}, 4},
};

// Sets without their own dash-jump loop or end borrow the jump's.
struct Fallback
{
    MotionType motion;
    const char* name;
};
constexpr Fallback kBattleFallbacks[] = {{eMotion_DashJumpLoop, "B_Jump_Loop"}, {eMotion_DashJumpEnd, "B_Jump_Land_C"}};

// Stands, walks and runs repeat until the motion changes.
constexpr const char* kLoopingAnimations[] = {"B_Stand",  "N_Stand",  "B_Walk_F", "N_Walk_F", "B_Walk_L", "N_Walk_L",
                                              "B_Walk_R", "N_Walk_R", "B_Walk_B", "N_Walk_B", "B_Run_F",  "N_Run_F",
                                              "B_Run_L",  "N_Run_L",  "B_Run_R",  "N_Run_R",  "B_Run_B",  "N_Run_B"};

constexpr int32_t kIdleChanceRange = 100;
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
            const char* name = group.sameNameCount > 0 ? *group.names.begin() : group.names.begin()[index];
            result = RegisterAnimInfo(group.motion, index, name, group.flag);
            if (result != kNoAnimation || group.flag != CMoverEx::kBattleStance) continue;
            for (const Fallback& fallback : kBattleFallbacks)
                if (fallback.motion == group.motion)
                    result = RegisterAnimInfo(group.motion, index, fallback.name, CMoverEx::kBattleStance);
        }
    }
    for (const char* name : kLoopingAnimations)
        SetAnimSequence(name, 1.0f, true);
    return result;
}

void CPlayer::CheckIdleTime()
{
    if (m_moverStateFlags & kPreviewStateFlag) return;
    const float now = FrameClock::GameTime();
    if (m_loopMotion.IsActive() && !m_loopMotion.GetSpecialIdle().empty() && m_sMotion != eMotion_Idle)
    {
        if (!Idle().TakeCheck(now)) return;
        if (!Idle().IsChosen(OS::Rand() % kIdleChanceRange)) return;
        PlayAnimationByName(m_loopMotion.GetSpecialIdle(), 1, 1);
        m_sMotion = eMotion_Idle;
        return;
    }
    if (m_sMotion != eMotion_Stand || GetTargetID() != kNoObjectID) return;
    if (!Idle().TakeCheck(now)) return;
    if (!Idle().IsChosen(OS::Rand() % kIdleChanceRange)) return;
    const bool first = OS::Rand() % kIdleChanceRange < kIdleVariantSplit;
    const char* name =
        Stance().GetBattlePose() ? (first ? "B_Idle_01" : "B_Idle_02") : (first ? "N_Idle_01" : "N_Idle_02");
    PlayAnimationByName(name, 1, 1);
    m_sMotion = eMotion_Idle;
}

// Animation keys, -1 for none.
void CPlayer::StartLoopMotion(int32_t start, int32_t loop, int32_t end, int32_t idle)
{
    const auto nameOf = [this](int32_t key) { return key == kNoAnimation ? std::string() : GetAnimName(key); };
    SetLoopMotion(nameOf(start), nameOf(loop), nameOf(end), nameOf(idle));
}

void CPlayer::SetLoopMotion(const std::string& start, const std::string& loop, const std::string& end,
                            const std::string& specialIdle)
{
    m_loopMotion.SetNames(start, loop, end, specialIdle);
    for (uint8_t stage = PlayerLoopMotion::kStart; stage <= PlayerLoopMotion::kEnd; ++stage)
    {
        if (m_loopMotion.GetName(stage).empty()) continue;
        ChangeMotion(eMotion_Stand, 1, 1);
        PlayAnimationByName(m_loopMotion.GetName(stage), 1, 1);
        m_loopMotion.Enter(stage);
        return;
    }
}

bool CPlayer::AdvanceLoopMotion()
{
    if (!m_loopMotion.IsActive()) return false;
    const std::string& loop = m_loopMotion.GetName(PlayerLoopMotion::kLoop);
    if (m_sMotion == eMotion_Idle && !loop.empty())
    {
        PlayAnimationByName(loop, 1, 1);
        return true;
    }
    for (int32_t stage = m_loopMotion.GetStage() + 1; stage <= PlayerLoopMotion::kEnd; ++stage)
    {
        const std::string& name = m_loopMotion.GetName(static_cast<uint8_t>(stage));
        if (name.empty() || GetAnimIndex(name) == kNoAnimation) continue;
        PlayAnimationByName(name, 1, 1);
        m_loopMotion.Enter(static_cast<uint8_t>(stage));
        return true;
    }
    ResetLoopMotionState();
    return false;
}

void CPlayer::StopLoopMotion()
{
    if (!m_loopMotion.StopAtLoop()) return;
    if (AdvanceLoopMotion()) return;
    ResetLoopMotionState();
    ChangeMotion(eMotion_Stand, 1, 1);
    SetOrientation(GetDestYaw(), 0.0f, 0.0f);
}

void CPlayer::ResetLoopMotionState()
{
    m_loopMotion.Reset();
    m_gesture.Forget();
}
