// The motion stop keeps what the server's last stop message said.
#include "GameClient/GameObject/Character/CharacterMotionStop.h"

void CharacterMotionStop::Stop(uint8_t animSet, float holdTime)
{
    m_animSet = animSet;
    m_holdTime = holdTime;
}
