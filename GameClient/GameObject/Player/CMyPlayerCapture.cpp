// The developer capture of the local player's animation: the animation stops, and each pre-think pictures the
// player and moves the animation one step on, until the animation's end has been pictured as frame 9999.
#include "GameClient/GameObject/Player/CMyPlayerCapture.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/System/CGeneral.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VRenderTargetObjectManager.h"
#include "Platform/OS/WinFormat.h"

#include <cctype>
#include <filesystem>
#include <string_view>

namespace
{
constexpr int32_t kCaptureEndFrame = 9999;
constexpr float kDefaultCaptureStep = 0.05f;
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

bool CMyPlayer::StartAnimationCapture(const char* prefix, float framesPerSecond)
{
    const CGeneral* general = CGeneral::GetInstance();
    const std::string_view name = prefix ? prefix : "";
    if (!general || general->m_iTestClient == 0 || !Permission().HasAuthority())
    {
        CDebugLog::GetInstance()->ShowLog(0, "CMyPlayer::StartAnimationCapture>> no developer rights (%d)",
                                          GetObjectId());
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
    AnimPause();
    m_captureFrame = 0;
    m_captureStep = framesPerSecond > 0.0f ? 1.0f / framesPerSecond : kDefaultCaptureStep;
    m_capturePrefix = name;
    return true;
}

void CMyPlayer::StopAnimationCapture()
{
    m_captureFrame = -1;
    AnimPlay(1);
}

void CMyPlayer::StepAnimationCapture()
{
    if (m_captureFrame < 0) return;
    const std::string file =
        OS::Format("%s/%s_%04d.png", CaptureFolder().c_str(), m_capturePrefix.c_str(), m_captureFrame);
    if (!VRenderTargetObjectManager::SavePNGMover(*this, file.c_str()))
        CDebugLog::GetInstance()->ShowLog(0, "CMyPlayer::StepAnimationCapture>> cannot write (%s)", file.c_str());
    if (m_captureFrame >= kCaptureEndFrame)
    {
        StopAnimationCapture();
        return;
    }
    ++m_captureFrame;
    float time = static_cast<float>(m_captureFrame) * m_captureStep;
    const float length = GetCurrentAnimationLength();
    if (time >= length)
    {
        time = length;
        m_captureFrame = kCaptureEndFrame;
    }
    SetCurrentSequenceTime(time);
}
