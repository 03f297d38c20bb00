// The aim check's answer is kept for a short while: the ray through the screen centre is cast at most every
// 0.05 s, however often the frame asks.
#include "GameClient/GameObject/Player/LocalPlayerAimCheck.h"

bool LocalPlayerAimCheck::IsAnswerFresh(float now) const
{
    return m_time >= 0.0f && now >= m_time && now - m_time < kCheckSeconds;
}

void LocalPlayerAimCheck::Begin(float now)
{
    m_time = now;
    m_answer = false;
}

bool LocalPlayerAimCheck::ChangeCrossHair(int32_t aimType)
{
    if (aimType == m_crossHairAimType) return false;
    m_crossHairAimType = aimType;
    return true;
}
