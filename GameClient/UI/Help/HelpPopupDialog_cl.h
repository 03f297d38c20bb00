#pragma once
// Dialog type 60 of the in-game panel (movie "helppopup"): the small help pop-up. It shows one row of
// tb_Help_PopUp, a picture or a short clip with a title and a text, when the help pop-up state asks for it (once
// per pop-up and character). The pop-up shown last is kept and shown again when the movie loads anew.
#include <cstdint>
#include <memory>
#include <string>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class VUserInterfaceMovie;

class HelpPopupDialog_cl : public UIObjectOf<HelpPopupDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "HelpPopupDialog_cl";
    static constexpr int32_t kDialogType = 60;
    static constexpr DialogSlot kSlot{{u"helppopup"},
                                      {},
                                      (DialogSlot::kDialogOnScreenFlags & ~DialogSlot::kKeepOpen) |
                                          DialogSlot::kEscape | DialogSlot::kAliveOnly,
                                      DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "HelpPopupDialog";
    static constexpr const char* kLoadCallback = "onLoadHelpPopup";
    static constexpr int32_t kNoPopup = 503;
    static constexpr const char* kVideoResource = "tutorial_video";
    static constexpr int32_t kVideoWidth = 320;
    static constexpr int32_t kVideoHeight = 200;

    HelpPopupDialog_cl();
    ~HelpPopupDialog_cl() override;
    void Open(VTypedObject* arg) override;
    void Close() override;
    void ProcessToggleReservation() override;
    bool OnEscapeEvent() override;

    // Fills the pop-up with the row of the id and opens it when the row's display time is above 0.
    void ShowHelpPopup(int32_t popupId);
    int32_t GetPopupId() const { return m_popupId; }
    bool IsVideoMode() const { return m_videoMode == 1; }
    float GetDisplaySeconds() const { return m_displaySeconds; }
    const VUserInterfaceMovie* GetVideoPlayer() const { return m_videoPlayer.get(); }

private:
    void PlayClip(const std::string& clipFile);
    void StopClip();

    int32_t m_videoMode = 0;
    int32_t m_popupId = kNoPopup;
    float m_displaySeconds = 0.0f;
    uint8_t m_openMark = 0;
    std::unique_ptr<VUserInterfaceMovie> m_videoPlayer;
};
