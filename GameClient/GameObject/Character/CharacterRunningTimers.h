#pragma once
// Which of a character's timed parts have a time running, one bit each. A part sets its bit where it starts its
// time; the character's frame steps only the parts whose bit is set and clears a bit once its part has come to rest,
// so that a character with nothing running reads this one word instead of every part's own time. A bit set on a
// part at rest costs one step; a time running without its bit would never run out, so every start sets it.
#include <cstdint>

class CharacterRunningTimers
{
public:
    enum Timer : uint32_t
    {
        kCounterStance = 1u << 0,
        kInteraction = 1u << 1,
        kSuperArmorBreak = 1u << 2,
        kRecordCard = 1u << 3,
        kTriggerPlayLock = 1u << 4,
        kInvincibility = 1u << 5,
        kReactionSkills = 1u << 6,
        kPhaseChange = 1u << 7,
        kFollowTarget = 1u << 8,
        kAura = 1u << 9,
    };

    void Start(Timer timer) { m_running |= timer; }
    bool IsRunning(Timer timer) const { return (m_running & timer) != 0; }
    // The part has come to rest: its frame step is skipped until it starts again.
    void Rest(Timer timer) { m_running &= ~static_cast<uint32_t>(timer); }
    // After the part's step: its mark stays while it still runs.
    void RestUnless(Timer timer, bool running)
    {
        if (!running) Rest(timer);
    }

private:
    uint32_t m_running = 0;
};
