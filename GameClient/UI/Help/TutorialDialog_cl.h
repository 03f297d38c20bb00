#pragma once
// Dialog type 14 of the in-game panel (movie "tutorialsmallpopup"). The window itself grows with its feature; the
// panel creates it and gives it its movie. What is built of it yet: the tutorial's and the casual raid's notices,
// which show on the panel and as a system line in the chat; the small pop-up with its title, text and clip; the
// end of the control tutorial's key prompts; and the report of each tutorial stage the player reaches.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class VUserInterfaceMovie;

class TutorialDialog_cl : public QuillmarshDialogBase_cl
{
public:
    static constexpr int32_t kDialogType = 14;
    static constexpr const char* kVideoResource = "tutorial_video";
    static constexpr int32_t kVideoWidth = 312;
    static constexpr int32_t kVideoHeight = 192;

    TutorialDialog_cl();
    ~TutorialDialog_cl() override;
    const char* GetClassName() const override { return "TutorialDialog_cl"; }
    void Open(VTypedObject* arg) override;
    void Close() override;

    // Fills the small pop-up with the kind and the two UI texts (empty for a missing one), plays the clip in its
    // picture when one is named (null or empty for none), and opens the dialog when it is closed.
    void ShowTutorialSmallPopup(int32_t type, int32_t titleTextId, int32_t bodyTextId, const char* clipFile);
    void HideTutorialSmallPopup();
    const VUserInterfaceMovie* GetVideoPlayer() const { return m_videoPlayer.get(); }
    // The key prompts on the panel's movie go.
    void HideControlTutorial();
    bool IsControlTutorialShown() const { return m_controlTutorialShown; }

    // The first time in the tutorial maze the player enters one of its boxes (kind 1: a script box, 2: a portal)
    // or completes its episode (kind 3), the server is told the stage (1 to 15); other pairs are no stage.
    static constexpr size_t kStageCount = 15;
    void ReportTutorialStage(int32_t kind, int32_t id);
    // Every stage may be reported again.
    void ResetShownFlags() { m_stageReported = {}; }

    // The UI text as the panel's tutorial notice; a missing text shows nothing and is logged.
    void SetTutorialNotics(int32_t textId) const;
    void DeleteTutorialNotics() const;
    // The UI text as the panel's casual-raid notice for the seconds given; a missing text is logged.
    void SetCasualRaidNotice(int32_t textId, float seconds) const;
    // Kept for the scripts that still call them; they change nothing.
    void SetTutorial(int32_t) const {}
    void ShowTutorialFlash(int32_t) const {}

private:
    void PlayClip(const std::string& clipFile);
    void StopClip();

    bool m_controlTutorialShown = false;
    std::unique_ptr<VUserInterfaceMovie> m_videoPlayer;
    int32_t m_popupType = 0;
    int32_t m_titleTextId = -1;
    int32_t m_bodyTextId = -1;
    std::string m_videoFile;
    bool m_videoResourceRegistered = false;
    std::array<uint8_t, kStageCount> m_stageReported{};
};
