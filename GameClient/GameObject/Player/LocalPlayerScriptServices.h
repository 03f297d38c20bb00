#pragma once
// What the local player offers the scripts: the skill-learning request and the test of a learned skill (by the
// skill list's learned entries), the tutorial's list of allowed actions (in the tutorial maze only the listed
// actions start; elsewhere every action) and the warp to a portal of the current map.
#include <cstdint>
#include <vector>

class LocalPlayerScriptServices
{
public:
    static bool LearnSkill(const char* skillText);
    static bool IsLearn(const char* skillText);
    static bool IsSkillLearned(int32_t skillId);
    void ResetTutorialActionList();
    void AddTutorialActionSkill(uint8_t actionCode);
    bool IsTutorialActionAllowed(uint8_t actionCode) const;
    const std::vector<uint8_t>& GetTutorialActions() const { return m_tutorialActions; }
    static bool WarpToPortal(int32_t portalId);

private:
    std::vector<uint8_t> m_tutorialActions;
};
