// The developer capture of the local player's animation: the animation stops, and each pre-think pictures the
// player and moves the animation one step on, until the animation's end has been pictured as frame 9999.
#include "GameClient/GameObject/Player/CMyPlayerCapture.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/System/CGeneral.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VRenderTargetObjectManager.h"

#include <cctype>
#include <filesystem>
#include <string_view>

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
    m_capture.Start(std::string(name), framesPerSecond);
    return true;
}

void CMyPlayer::StopAnimationCapture()
{
    m_capture.Stop();
    AnimPlay(1);
}

void CMyPlayer::StepAnimationCapture()
{
    if (!m_capture.IsRunning()) return;
    const std::string file = m_capture.FrameFile(CaptureFolder());
    if (!VRenderTargetObjectManager::SavePNGMover(*this, file.c_str()))
        CDebugLog::GetInstance()->ShowLog(0, "CMyPlayer::StepAnimationCapture>> cannot write (%s)", file.c_str());
    if (m_capture.IsAtEnd())
    {
        StopAnimationCapture();
        return;
    }
    SetCurrentSequenceTime(m_capture.Advance(GetCurrentAnimationLength()));
}
