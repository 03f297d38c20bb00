// The intro-camera and screen-focus requests, each taken once.
#include "GameClient/GameObject/Player/LocalPlayerDirecting.h"

bool LocalPlayerDirecting::TakeIntroCameraRequest()
{
    if (m_introCameraRequest == 0) return false;
    m_introCameraRequest = 0;
    return true;
}

bool LocalPlayerDirecting::TakeScreenFocusRequest()
{
    if (m_screenFocusRequest == 0) return false;
    m_screenFocusRequest = 0;
    return true;
}
