// The stages and names of a player's looping motion.
#include "GameClient/GameObject/Player/PlayerLoopMotion.h"

namespace
{
// GetName returns a reference, so the empty name has to outlive the call.
const std::string kNoStageName;
} // namespace

void PlayerLoopMotion::SetNames(const std::string& start, const std::string& loop, const std::string& end,
                                const std::string& specialIdle)
{
    // The order must match the stage constants, with the special idle last at index 3.
    m_names = {start, loop, end, specialIdle};
    m_active = false;
    m_stage = kStart;
}

const std::string& PlayerLoopMotion::GetName(uint8_t stage) const
{
    // The bound keeps index 3, the special idle, from being read as a stage.
    return stage <= kEnd ? m_names[stage] : kNoStageName;
}

void PlayerLoopMotion::Enter(uint8_t stage)
{
    m_stage = stage;
    m_active = true;
}

bool PlayerLoopMotion::StopAtLoop()
{
    // Start and loop both go to the loop stage; the end stage is left to play out.
    if (m_stage > kLoop) return false;
    m_stage = kLoop;
    return true;
}

void PlayerLoopMotion::Reset()
{
    m_stage = kStart;
    m_active = false;
    m_ending = false;
}
