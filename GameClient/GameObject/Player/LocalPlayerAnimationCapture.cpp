// The capture's frames: numbered from 0 a step apart, the animation's end taken as the last frame.
#include "GameClient/GameObject/Player/LocalPlayerAnimationCapture.h"

#include "Platform/OS/WinFormat.h"

void LocalPlayerAnimationCapture::Start(const std::string& prefix, float framesPerSecond)
{
    m_frame = 0;
    m_step = framesPerSecond > 0.0f ? 1.0f / framesPerSecond : kDefaultStep;
    m_prefix = prefix;
}

std::string LocalPlayerAnimationCapture::FrameFile(const std::string& folder) const
{
    return OS::Format("%s/%s_%04d.png", folder.c_str(), m_prefix.c_str(), m_frame);
}

float LocalPlayerAnimationCapture::Advance(float length)
{
    ++m_frame;
    const float time = static_cast<float>(m_frame) * m_step;
    if (time < length) return time;
    m_frame = kEndFrame;
    return length;
}
