// The counter stance opens with an action's values and closes by time, by the counter or by another motion.
#include "GameClient/GameObject/Character/CharacterCounterStance.h"

void CharacterCounterStance::SetCounterStance(float value1, float value2, float value3, const char* animation,
                                              int32_t chance, float time)
{
    m_open = 1;
    m_value1 = value1;
    m_value2 = value2;
    m_value3 = value3;
    m_animation = std::string(animation ? animation : "").substr(0, kMaxAnimationLength);
    m_chance = chance;
    m_time = time;
}

void CharacterCounterStance::SetWindow(uint8_t open, float time)
{
    m_open = open;
    m_time = time;
}

void CharacterCounterStance::Close()
{
    m_time = 0.0f;
    m_open = 0;
}

void CharacterCounterStance::RunDown(float dt)
{
    if (!m_open) return;
    m_time -= dt;
    if (m_time > 0.0f) return;
    Close();
}
