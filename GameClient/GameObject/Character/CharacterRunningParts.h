#pragma once
// Which of a character's parts have work running, one bit each: a time counting down, a leader followed, sounds
// followed. A part sets its bit where it starts its work; the character's frame steps only the parts whose bit is
// set and clears a bit once its part has come to rest, so that a character with nothing running reads this one word
// instead of every part's own state. A bit set on a part at rest costs one step; work running without its bit would
// never be stepped, so every start sets it.
#include <cstdint>

class CharacterRunningParts
{
public:
    enum Part : uint32_t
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
        kSounds = 1u << 10,
    };

    void Start(Part part) { m_running |= part; }
    bool IsRunning(Part part) const { return (m_running & part) != 0; }

private:
    // Only the character's frame rests a part, after the part's step, when it has seen the work end: a part that
    // holds the marks to start its work cannot clear a mark while the work still runs.
    friend class CMoverEx;
    // The mark stays while the part still runs; otherwise its frame step is skipped until it starts again.
    void RestUnless(Part part, bool running)
    {
        if (!running) m_running &= ~static_cast<uint32_t>(part);
    }

    uint32_t m_running = 0;
};
