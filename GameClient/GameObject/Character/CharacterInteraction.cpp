// The timed interaction's time runs down to 0 and stops there.
#include "GameClient/GameObject/Character/CharacterInteraction.h"

void CharacterInteraction::Start(float time, uint32_t objectId)
{
    m_time = time;
    m_objectId = objectId;
    m_running.Start(CharacterRunningParts::kInteraction);
}

void CharacterInteraction::Clear()
{
    m_time = 0.0f;
    m_objectId = 0;
}

bool CharacterInteraction::RunDown(float dt)
{
    if (m_time <= 0.0f) return false;
    m_time -= dt;
    if (m_time > 0.0f) return false;
    m_time = 0.0f;
    return true;
}
