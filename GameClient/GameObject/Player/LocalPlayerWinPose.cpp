// The victory pose's place, yaw and running flag, and the camera file of each of the two poses.
#include "GameClient/GameObject/Player/LocalPlayerWinPose.h"

#include "Platform/OS/WinFormat.h"

void LocalPlayerWinPose::Start(const hkvVec3& position, float yaw)
{
    m_running = 1;
    m_position = position;
    m_yaw = yaw;
}

std::string LocalPlayerWinPose::CameraFile(const std::string& classResource, bool secondPose)
{
    const char* format = secondPose ? "Camera/%s/%s_B_Win02.CAM" : "Camera/%s/%s_B_Win.CAM";
    return OS::Format(format, classResource.c_str(), classResource.c_str());
}
