// The capture's frames: numbered from 0 a step apart, the animation's end taken as the last frame.
// The developer capture of the local player's animation: the animation stops, and each pre-think pictures the
// player and moves the animation one step on, until the animation's end has been pictured as frame 9999.
#include "GameClient/GameObject/Player/LocalPlayerAnimationCapture.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/CMyPlayerCapture.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VRenderTargetObjectManager.h"
#include "Platform/OS/WinFormat.h"

#include <cctype>
#include <filesystem>
#include <string_view>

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

namespace
{
constexpr const char* kCaptureFolder = "Capture";

// Letters, digits, '-' and '_' only: no separator, no drive, no "..", nothing outside the capture folder.
bool IsPlainName(std::string_view name)
{
    if (name.empty()) return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}
} // namespace

std::string CaptureFolder()
{
    const CGeneral* general = CGeneral::GetInstance();
    return std::string(general ? general->m_szDataRoot : ".") + "/" + kCaptureFolder;
}

// Developer capture of the playing animation: one PNG a frame, "<prefix>_%04d.png" in the capture folder.
// Refused without the developer switch and rights above 0, and for a prefix that is not a plain name.
bool LocalPlayerAnimationCapture::StartAnimationCapture(const char* prefix, float framesPerSecond)
{
    const CGeneral* general = CGeneral::GetInstance();
    const std::string_view name = prefix ? prefix : "";
    if (!general || general->m_iTestClient == 0 || !m_owner.Permission().HasAuthority())
    {
        CDebugLog::GetInstance()->ShowLog(0, "CMyPlayer::StartAnimationCapture>> no developer rights (%d)",
                                          m_owner.GetObjectId());
        return false;
    }
    if (!IsPlainName(name))
    {
        CDebugLog::GetInstance()->ShowLog(0, "CMyPlayer::StartAnimationCapture>> not a plain name (%s)",
                                          std::string(name).c_str());
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(CaptureFolder(), error);
    m_owner.AnimPause();
    Start(std::string(name), framesPerSecond);
    return true;
}

void LocalPlayerAnimationCapture::StopAnimationCapture()
{
    Stop();
    m_owner.AnimPlay(1);
}

void LocalPlayerAnimationCapture::StepAnimationCapture()
{
    if (!IsRunning()) return;
    const std::string file = FrameFile(CaptureFolder());
    if (!VRenderTargetObjectManager::SavePNGMover(m_owner, file.c_str()))
        CDebugLog::GetInstance()->ShowLog(0, "CMyPlayer::StepAnimationCapture>> cannot write (%s)", file.c_str());
    if (IsAtEnd())
    {
        StopAnimationCapture();
        return;
    }
    m_owner.SetCurrentSequenceTime(Advance(m_owner.GetCurrentAnimationLength()));
}
