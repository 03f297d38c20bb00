/*
 * Keeps one directing at a time in a single state and value. Starting a camera animation or
 * message directing replaces whatever state was set, while a video is refused as long as another
 * video holds the state. The per-frame update returns the camera and video states to idle by
 * itself; the message state lasts until it is stopped or replaced. The video's serial outlives its
 * state, so a finished clip can still be looked up until a video stop or the next video start
 * clears it.
 */
#include "GameClient/Manager/EventDirectionManager.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/System/GameVideo.h"
#include "GameClient/System/GameVideoSystem.h"
#include "Platform/Engine/KeptInstance.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/Engine/hkvVec3.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/PathResolve.h"

#include <filesystem>

namespace
{
constexpr int32_t kCameraModeQuiet = 0;
constexpr int32_t kCameraModeFlagged = 40;
constexpr int32_t kCameraModePlain = 8;

CameraModifierBase_cl* CameraModifier(int32_t slot)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    return camera ? camera->GetModifier(slot) : nullptr;
}

void DeactivateCameraModifier(int32_t slot)
{
    if (CameraModifierBase_cl* modifier = CameraModifier(slot)) modifier->SetActive(false);
}
} // namespace

EventDirectionManager& EventDirectionManager::GetInstance()
{
    return KeptInstance<EventDirectionManager>::Get();
}

void EventDirectionManager::PlayCameraDirection(const char* cameraFile, const hkvVec3& position, float a, float b,
                                                int32_t value, uint8_t flag)
{
    m_state = kCameraAnimation;
    m_value = value;
    // A nonzero value wins over the flag: value 5 with flag 1 gives mode 0, value 0 with flag 1
    // gives 40, and value 0 with any other flag gives 8.
    const int32_t mode = value != 0 ? kCameraModeQuiet : (flag == 1 ? kCameraModeFlagged : kCameraModePlain);
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera())
        camera->PlayCameraAnimation(cameraFile, position, a, b, 0.0f, nullptr, mode);
}

std::string EventDirectionManager::VideoPath(const char* videoName, bool noExtension)
{
    std::string path;
    // With any other archive setting the path has no directory in front, so the name "intro"
    // becomes "\intro.avi".
    if (CGeneral::GetInstance()->m_iFileArchive == 0)
        path = std::filesystem::absolute(OS::ResolvePath("../Assets")).lexically_normal().string();
    path += "\\";
    path += videoName ? videoName : "";
    if (!noExtension) path += ".avi";
    if (path.size() > kMaxVideoPath) path.resize(kMaxVideoPath);
    return path;
}

int32_t EventDirectionManager::PlayVideo(const char* videoName, int32_t value, const OS::Rect& rect, bool noExtension)
{
    // Tested before anything is written, so a refused call leaves the running video's value and
    // serial as they were.
    if (m_state == kVideo) return 0;
    m_state = kVideo;
    m_value = value;
    m_videoSerial = 0;
    const int32_t width = Vision::Video::GetXRes();
    // The caller's rectangle counts only with a nonzero value. Otherwise the clip sits in the top
    // right corner: at a width of 1920 it spans 1600 to 1920 across and 0 to 180 down.
    const OS::Rect screenRect = value != 0 ? rect : OS::Rect{width - kDefaultVideoWidth, 0, width, kDefaultVideoHeight};
    const std::string path = VideoPath(videoName, noExtension);
    GameVideo* video = GameVideoSystem::GetInstance().CreateScreenVideo(path, screenRect, false);
    if (!video)
    {
        // Nothing plays, so nothing would ever end the video state: the next directing may start at once.
        m_state = kIdle;
        CDebugLog::GetInstance()->ShowLog(0, "EventDirectionManager::PlayVideo>> refused(%s)", path.c_str());
        return 0;
    }
    m_videoSerial = video->GetSerial();
    video->SetDrawOrder(false);
    return 1;
}

int32_t EventDirectionManager::PlayVideoDefault(const char* videoName, int32_t value, bool noExtension)
{
    return PlayVideo(videoName, value, OS::Rect{}, noExtension);
}

int32_t EventDirectionManager::SetMessageDirection(int32_t value)
{
    m_state = kMessageDirection;
    m_value = value;
    return 1;
}

GameVideo* EventDirectionManager::GetVideo() const
{
    return m_videoSerial ? GameVideoSystem::GetInstance().FindVideoBySerial(m_videoSerial) : nullptr;
}

void EventDirectionManager::SetVideoFlag(bool flag)
{
    if (m_state != kVideo) return;
    if (GameVideo* video = GetVideo()) video->Pause(flag);
}

void EventDirectionManager::StopDirection(int32_t kind)
{
    switch (kind)
    {
    case kCameraAnimation:
        DeactivateCameraModifier(CAMERA_MODIFIER_ANIMATION);
        break;
    case kStopDirectedCamera:
    case kMessageDirection:
        DeactivateCameraModifier(CAMERA_MODIFIER_VIS_PATH);
        break;
    case kVideo:
        // The lookup needs the serial, so the serial is cleared only after the removal.
        GameVideoSystem::GetInstance().RemoveVideo(GetVideo());
        m_videoSerial = 0;
        break;
    default:
        break;
    }
    // Stopping a kind that is not running still switches off its modifier or video but leaves the
    // state alone. Kind 2 is never a state, so stopping it changes only the camera.
    if (m_state == kind) m_state = kIdle;
}

// The finished video stays listed until a stop of the video kind removes it.
void EventDirectionManager::Update()
{
    if (m_state == kCameraAnimation)
    {
        const CameraModifierBase_cl* animation = CameraModifier(CAMERA_MODIFIER_ANIMATION);
        // A missing camera or modifier counts as ended, so the state cannot stay on an animation
        // that nothing plays.
        if (!animation || !animation->IsActive()) m_state = kIdle;
        return;
    }
    if (m_state != kVideo || !GameVideoSystem::GetInstance().IsVideoEnded(m_videoSerial)) return;
    // Going idle makes the end handled once, although the serial stays set. It also comes before
    // the player resumes, so a directing started from there would not be overwritten.
    m_state = kIdle;
    const GameVideo* video = GetVideo();
    CDebugLog::GetInstance()->ShowLog(1, "EventDirectionManager::Update>> video finished(%s)",
                                      video ? video->GetName().c_str() : "");
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->ResumeAfterDirecting();
}
