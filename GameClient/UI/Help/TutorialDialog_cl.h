#pragma once
// Dialog type 14 of the in-game panel (movie "tutorialsmallpopup"). The window itself grows with its feature; the
// panel creates it and gives it its movie. What is built of it yet: the tutorial's and the casual raid's notices,
// which show on the panel and as a system line in the chat; the small pop-up with its title, text and clip; the
// control tutorial's key prompts, which light up while the player holds the keys they name; and the report of
// each tutorial stage the player reaches.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "Platform/Engine/VisCallback.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class VUserInterfaceMovie;

class TutorialDialog_cl : public UIObjectOf<TutorialDialog_cl, QuillmarshDialogBase_cl>, public IVisCallbackHandler_cl
{
public:
    static constexpr int32_t kDialogType = 14;
    static constexpr DialogSlot kSlot{{u"tutorialsmallpopup"},
                                      {},
                                      (DialogSlot::kDialogOnScreenFlags & ~DialogSlot::kKeepOpen) |
                                          DialogSlot::kAliveOnly,
                                      DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "tutorial";
    static constexpr const char* kLoadCallback = "onLoadTutorialsmallpopup";
    static constexpr const char* kVideoResource = "tutorial_video";
    static constexpr int32_t kVideoWidth = 312;
    static constexpr int32_t kVideoHeight = 192;

    TutorialDialog_cl();
    ~TutorialDialog_cl() override;
    static constexpr const char* kClassName = "TutorialDialog_cl";
    void Open(VTypedObject* arg) override;
    void Close() override;
    // The movie has handed over its clip: the name texts, then the pop-up asked for before the movie was there.
    void OnValueRegistered(const char* name) override;
    void ProcessToggleReservation() override;
    // The close key asks the open pop-up for its next page.
    bool OnEscapeEvent() override;

    // Fills the small pop-up with the kind and the two UI texts (empty for a missing one), plays the clip in its
    // picture when one is named (null or empty for none), and opens the dialog when it is closed.
    void ShowTutorialSmallPopup(int32_t type, int32_t titleTextId, int32_t bodyTextId, const char* clipFile);
    void HideTutorialSmallPopup();
    const VUserInterfaceMovie* GetVideoPlayer() const { return m_videoPlayer.get(); }
    // The key prompts of the type (0 to 6; another type shows the prompt without texts) on the panel's movie,
    // with the texts of the keys they name, and the keys' presses followed until the prompts go.
    void ShowControlTutorial(int32_t type);
    // The key prompts on the panel's movie go.
    void HideControlTutorial();
    bool IsControlTutorialShown() const { return m_controlTutorialShown; }
    // The engine's key and mouse-button events while the prompts are shown.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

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

    // The key actions whose presses the prompts follow: move, jump, evade and the default attack.
    static constexpr size_t kTrackedKeyCount = 7;

private:
    void TrackKeys(bool track);
    void OnTrackedKey(int32_t keyCode, bool down);
    void ShowStoredPopup();
    void SetNameTexts() const;
    void PlayClip(const std::string& clipFile);
    void StopClip();

    bool m_controlTutorialShown = false;
    bool m_trackingKeys = false;
    std::array<bool, kTrackedKeyCount> m_keyPressed{};
    std::unique_ptr<VUserInterfaceMovie> m_videoPlayer;
    int32_t m_popupType = 0;
    int32_t m_titleTextId = -1;
    int32_t m_bodyTextId = -1;
    std::string m_videoFile;
    bool m_videoResourceRegistered = false;
    std::array<uint8_t, kStageCount> m_stageReported{};
};
