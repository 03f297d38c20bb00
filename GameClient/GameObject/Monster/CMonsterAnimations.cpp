// The animations a monster plays by motion type: the common ones of every character, then walking, gazing,
// standing by the row's stand set, running with its fallbacks, turning, the super-armour break, the flat death
// and the stance animations of the letters its phases use; and the side suffix of a fixed monster's skill.
#include "GameClient/GameObject/Monster/CMonster.h"

#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "Platform/OS/WinFormat.h"

#include <array>

namespace
{
// Clip variants are numbered by direction: 0 forward, 1 left, 2 right, 3 back, as the _F, _L, _R
// and _B names below are ordered. Reordering one of those arrays would play the wrong side.
constexpr int32_t kDirections = 4;

// One row holds the clip names a monster's stand set selects; the two pose-change names are either
// both given or both null, since only the first is tested.
struct StandSet
{
    const char* battleStand;
    const char* normalStand;
    // Null: the set has no pose-change animations.
    const char* battleToNormal;
    const char* normalToBattle;
};
// Indexed by the row's stand set. The last entry shares the stands of set 0 but has no pose
// changes, and also serves every number past the end.
constexpr std::array<StandSet, 4> kStandSets = {{
    {"B_Stand", "N_Stand", "B_N_Mode", "N_B_Mode"},
    {"B_Stand_A", "N_Stand_A", "B_N_Mode_A", "N_B_Mode_A"},
    {"B_Stand_B", "N_Stand_B", "B_N_Mode_B", "N_B_Mode_B"},
    {"B_Stand", "N_Stand", nullptr, nullptr},
}};
constexpr std::array<const char*, kDirections> kBattleRuns = {"B_Run_F", "B_Run_L", "B_Run_R", "B_Run_B"};
constexpr std::array<const char*, kDirections> kGazes = {"B_Gaze_F", "B_Gaze_L", "B_Gaze_R", "B_Gaze_B"};

// The format must hold exactly one %c, which receives the stance letter.
struct StanceAnimation
{
    MotionType motion;
    const char* format;
};
constexpr StanceAnimation kStanceAnimations[] = {
    {eMotion_Stand, "B_%c_Stand"},
    {eMotion_Idle, "B_%c_Idle_01"},
    {eMotion_Run, "B_%c_Run"},
    {eMotion_TurnL, "B_%c_Turn_L"},
    {eMotion_TurnR, "B_%c_Turn_R"},
    {eMotion_DeathStand, "B_%c_Death_Stand"},
    {eMotion_DeathDown, "B_%c_Death_Down"},
    {eMotion_SABreakStart, "B_%c_SABreak_Start"},
    {eMotion_SABreakLoop, "B_%c_SABreak_Loop"},
    {eMotion_SABreakEnd, "B_%c_SABreak_End"},
};
// Letters run from 1 to 4, that is 'A' to 'D'; 0 means no letter.
constexpr uint8_t kLastStanceLetter = 4;
} // namespace

// Tries the directional clip first and, if it is missing, puts the plain "B_Run" under the same
// index, so that direction can still run. The answer is kNoAnimation only when both are missing.
int32_t CMonster::RegisterRunWithFallback(int32_t index, const char* name, int32_t battle)
{
    const int32_t key = RegisterAnimInfo(eMotion_Run, index, name, battle);
    return key != kNoAnimation ? key : RegisterAnimInfo(eMotion_Run, index, "B_Run", battle);
}

int32_t CMonster::RegisterAnimations()
{
    int32_t result = CMoverEx::RegisterAnimations();
    for (int32_t index = 0; index < kDirections; ++index)
        RegisterAnimInfo(eMotion_Walk, index, "N_Walk", CharacterStance::kNormalStance);
    // Walking has one clip for both stances and all four directions, so it is registered under
    // each index.
    for (int32_t index = 0; index < kDirections; ++index)
        RegisterAnimInfo(eMotion_Walk, index, "N_Walk", CharacterStance::kBattleStance);
    for (int32_t index = 0; index < kDirections; ++index)
        RegisterAnimInfo(eMotion_Gaze, index, kGazes[index], CharacterStance::kBattleStance);

    // A monster without a row uses set 0. A set number beyond the table, say 7, is clamped to
    // index 3, the set without pose changes.
    const uint8_t set = m_pRow ? m_pRow->standAnimationSet : 0;
    const StandSet& stand = kStandSets[set < kStandSets.size() ? set : kStandSets.size() - 1];
    RegisterAnimInfo(eMotion_Stand, 0, stand.battleStand, CharacterStance::kBattleStance);
    RegisterAnimInfo(eMotion_Stand, 0, stand.normalStand, CharacterStance::kNormalStance);
    // Both changes are registered under both stances, so they can be found whichever stance the
    // monster is in while it switches.
    if (stand.battleToNormal)
        for (int32_t battle : {CharacterStance::kBattleStance, CharacterStance::kNormalStance})
        {
            RegisterAnimInfo(eMotion_BattleToNormal, 0, stand.battleToNormal, battle);
            RegisterAnimInfo(eMotion_NormalToBattle, 0, stand.normalToBattle, battle);
        }

    for (int32_t index = 0; index < kDirections; ++index)
        RegisterRunWithFallback(index, kBattleRuns[index], CharacterStance::kBattleStance);
    // Index 0 doubles as the test for "N_Run". If the model has it, directions 1 to 3 reuse it; if
    // not, all four fall back to the battle runs. A model with neither "N_Run" nor "B_Run_L" thus
    // gets "B_Run" as its normal run to the left.
    if (RegisterAnimInfo(eMotion_Run, 0, "N_Run", CharacterStance::kNormalStance) != kNoAnimation)
        for (int32_t index = 1; index < kDirections; ++index)
            RegisterAnimInfo(eMotion_Run, index, "N_Run", CharacterStance::kNormalStance);
    else
        for (int32_t index = 0; index < kDirections; ++index)
            RegisterRunWithFallback(index, kBattleRuns[index], CharacterStance::kNormalStance);

    // Only the left clip sets the flag; the right one is registered without its result being kept.
    // Index 0 is the ordinary turn, index 1 the big one.
    m_bTurnLeft = RegisterAnimInfo(eMotion_TurnL, 0, "B_Turn_L", CharacterStance::kBattleStance) != kNoAnimation;
    RegisterAnimInfo(eMotion_TurnR, 0, "B_Turn_R", CharacterStance::kBattleStance);
    m_bBigTurnLeft = RegisterAnimInfo(eMotion_TurnL, 1, "B_Big_Turn_L", CharacterStance::kBattleStance) != kNoAnimation;
    RegisterAnimInfo(eMotion_TurnR, 1, "B_Big_Turn_R", CharacterStance::kBattleStance);
    RegisterAnimInfo(eMotion_SABreakStart, 0, "B_SABreak_Start", CharacterStance::kBattleStance);
    RegisterAnimInfo(eMotion_SABreakLoop, 0, "B_SABreak_Loop", CharacterStance::kBattleStance);
    RegisterAnimInfo(eMotion_SABreakEnd, 0, "B_SABreak_End", CharacterStance::kBattleStance);
    result = RegisterAnimInfo(eMotion_DeathDown, CharacterDeath::kDeathFlatVariant, "B_Death_Flat",
                              CharacterStance::kBattleStance);
    // Comes after the plain turns because it may write m_bTurnLeft again.
    RegisterStanceAnimations();
    return result;
}

// Gathers the letters first and registers afterwards, so a letter named by several phases is
// registered once.
void CMonster::RegisterStanceAnimations()
{
    // One slot more than there are letters, so a letter indexes it directly and slot 0 stays
    // false.
    std::array<bool, kLastStanceLetter + 1> used{};
    const auto use = [&](uint8_t letter)
    {
        // The range test also keeps a letter from the table from indexing past the array.
        if (letter >= 1 && letter <= kLastStanceLetter) used[letter] = true;
    };
    // The current phase counts even when there is no row.
    use(Phase().GetStanceLetter());
    if (m_pRow)
        for (const uint8_t letter : m_pRow->phaseStanceLetters)
            use(letter);
    for (int32_t letter = 1; letter <= kLastStanceLetter; ++letter)
    {
        if (!used[static_cast<size_t>(letter)]) continue;
        // Letter 3 becomes 'C', so the stand is "B_C_Stand" under index 3.
        const char c = static_cast<char>('A' + letter - 1);
        for (const StanceAnimation& animation : kStanceAnimations)
        {
            const int32_t key = RegisterAnimInfo(animation.motion, letter, OS::Format(animation.format, c),
                                                 CharacterStance::kBattleStance);
            // With several letters in use, the highest one decides the flag.
            if (animation.motion == eMotion_TurnL) m_bTurnLeft = key != kNoAnimation;
        }
    }
}

// Only the two own-turn movement types take a suffix; for others the name and the stored side stay
// untouched.
void CMonster::AppendAnimSuffix(std::string& name)
{
    if (Movement().GetType() != kMovementOwnTurn1 && Movement().GetType() != kMovementOwnTurn2) return;
    static constexpr std::array<const char*, 4> kSuffixes = {nullptr, "_C", "_R", "_L"};
    // Side 0 has a null suffix, which must not be appended to a string.
    if (m_bySide == 0 || m_bySide >= kSuffixes.size()) return;
    name += kSuffixes[m_bySide];
    // The side is used up by one name, so the next gets no suffix until a side is set again.
    m_bySide = 0;
}
