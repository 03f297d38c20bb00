#pragma once
// The first screen of character creation: the playable classes, the chosen one as a preview character in the
// lobby with its camera flight, information texts and videos, and the hand-over of the class to the
// customising panel. One panel serves the class list and the chosen-class steps of the login scene.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/OutGame/OutGameCommon.h"
#include "Platform/Engine/VRefCounter.h"

class CPlayer;
class VUserInterfaceMovie;

class CharacterCreatePanel_cl : public UIObjectOf<CharacterCreatePanel_cl, QuillmarshPanelBase_cl>
{
public:
    static constexpr int32_t kPanelType = 1;
    static constexpr const char* kRootClip = "CharacterCreatePanel";
    static constexpr int32_t kClassCount = 6;
    static constexpr float kDefaultInfoTime = 3.0f;

    enum ClassSceneType : int32_t
    {
        kSceneNone = -1,
        kSceneClassList = 0,
        kSceneClassInfo = 1,
        kSceneClassConfirm = 2
    };

    explicit CharacterCreatePanel_cl(const std::string& movieFileName);
    ~CharacterCreatePanel_cl() override;

    static constexpr const char* kClassName = "CharacterCreatePanel_cl";
    static constexpr bool kShowsMessageBox = true;
    static const MovieCallbackRows<CharacterCreatePanel_cl> kCallbacks;
    void Initialize() override;
    void Deinitialize() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnPanelUpdate() override;
    void OnSceneChangeEnd() override { m_navigationEnabled = true; }
    bool IsShowingCharacter() override { return m_sceneType != kSceneClassList; }
    int32_t GetPreviewFrameCount() override;

    void SetSceneType(int32_t type);
    void CreatePreviewCharacter(int32_t classId);
    bool PlayClassCamera(int32_t kind, const char* anchorKey);
    bool PlayClassVideo(const std::u16string& fileName);
    void SetPreviewPose(int32_t pose);

    int32_t GetSceneType() const { return m_sceneType; }
    int32_t GetSelectedClass() const { return m_selectedClass; }
    int32_t GetPreviewId() const { return m_previewId; }
    CPlayer* GetPreview() const { return m_spPreview.GetPtr(); }
    // The class video playing in the movie; empty while none plays.
    const std::u16string& GetPlayingVideo() const { return m_playingVideo; }
    const VUserInterfaceMovie* GetVideoPlayer() const { return m_video.get(); }
    float GetInfoEndTime() const { return m_infoEndTime; }

private:
    void DestroyPreview();
    void ResetCamera();
    void StopVideo();

    void OnClickInfoPrevButton(const VOnExternalInterfaceCall& call);
    void OnClickInfoNextButton(const VOnExternalInterfaceCall& call);
    void OnChangeVideoBtn(const VOnExternalInterfaceCall& call);
    void OnClickClassSelectedButton(const VOnExternalInterfaceCall& call);
    void OnClickSelectPrevButton(const VOnExternalInterfaceCall& call);
    void OnUISoundCall(const VOnExternalInterfaceCall& call) { PlayUISoundCall(call); }

    VSmartPtr<CPlayer> m_spPreview;
    int32_t m_previewId = 0;
    std::array<int32_t, kClassCount> m_classList{};
    int32_t m_selectedClass = 0;
    int32_t m_sceneType = kSceneNone;
    int32_t m_previousSceneType = kSceneNone;
    // The engine time at which the class-information scene ends; below 0 while it does not run. A deadline
    // rather than a sum of frame times: the engine's frame time is not yet set while the panels update.
    float m_infoEndTime = -1.0f;
    // The video player over the panel's movie, made on first use, and the file it plays.
    std::unique_ptr<VUserInterfaceMovie> m_video;
    std::u16string m_playingVideo;
    bool m_navigationEnabled = false;
};
