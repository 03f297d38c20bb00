#pragma once
// The two reaction-skill windows of a character: each holds a skill waiting for its delay, which starts by its
// chance (and its arming) once the delay runs out. The character owns them and runs both every frame in its
// pre-think, after the action timers; how a due skill starts and whether a window must be armed is the
// character's.
#include <array>
#include <cstddef>
#include <cstdint>

class CMoverEx;

class CharacterReactionSkills
{
public:
    explicit CharacterReactionSkills(CMoverEx& owner) : m_owner(owner) {}

    // A reaction skill waiting for its delay: when the delay runs out it starts by its chance, if armed; then the
    // window empties.
    struct ReactionSkill
    {
        float remaining = 0.0f;
        uint32_t skillId = 0;
        int32_t chance = 0;
        bool armed = false;
    };
    static constexpr size_t kWindowCount = 2;

    // A window past the last is ignored.
    void Set(size_t window, const ReactionSkill& reaction);
    // A window past the last reads the last.
    const ReactionSkill& Get(size_t window) const { return m_windows[window < kWindowCount ? window : 1]; }
    // The window counts down by dt while it holds a skill; true when its delay has now run out, with `due` the
    // skill it held, and the window is cleared.
    bool RunDown(size_t window, float dt, ReactionSkill& due);
    void RunReactionSkillWindow(size_t window, float dt);
    // A window holds a skill whose delay is still counting down.
    bool IsAnyWaiting() const;

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    std::array<ReactionSkill, kWindowCount> m_windows{};
};
