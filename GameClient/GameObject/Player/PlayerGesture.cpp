// The row, the motion and the key-holding pose of a player's gesture.
#include "GameClient/GameObject/Player/PlayerGesture.h"

void PlayerGesture::StartSingle(uint16_t gestureId, MotionType motion)
{
    m_id = gestureId;
    m_motion = motion;
    HoldPose();
}

void PlayerGesture::Forget()
{
    m_id = 0;
    m_motion = eMotion_None;
}
