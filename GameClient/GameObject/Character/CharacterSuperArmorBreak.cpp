// A broken super armour's loop is marked, started, looped and ended here; the character plays the motions.
#include "GameClient/GameObject/Character/CharacterSuperArmorBreak.h"

void CharacterSuperArmorBreak::Configure(uint8_t loop, float loopTime, float breakTime)
{
    m_loop = loop;
    m_loopTime = loopTime;
    m_breakTime = breakTime;
}

// Only the remaining time is set here; m_looping stays as it was, so RunDown counts nothing until
// BeginLoop.
bool CharacterSuperArmorBreak::Mark()
{
    if (m_loop != 1) return false;
    m_loopRemain = m_loopTime;
    return true;
}

void CharacterSuperArmorBreak::BeginLoop()
{
    m_looping = 1;
    m_started = 0;
    m_running.Start(CharacterRunningParts::kSuperArmorBreak);
}

bool CharacterSuperArmorBreak::RunDown(float dt)
{
    if (!m_looping) return false;
    m_loopRemain -= dt;
    // With 0.1 s left and a dt of 0.25 the remainder is -0.15: it becomes 0 and true is returned
    // once, since m_looping is then 0.
    if (m_loopRemain > 0.0f) return false;
    m_loopRemain = 0.0f;
    m_looping = 0;
    m_started = 0;
    return true;
}

void CharacterSuperArmorBreak::Clear()
{
    m_loop = 0;
    m_looping = 0;
    m_started = 0;
    m_loopRemain = 0.0f;
}
