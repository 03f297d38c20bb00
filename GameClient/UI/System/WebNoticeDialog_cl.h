#pragma once
// Dialog type 51 of the in-game panel (movie "WebNotify"): a small browser window inside the game. The movie hands
// over an address with its go button and the page is drawn into the dialog's page area. The dialog keeps the last
// address and loads it again when it is shown after its movie has been loaded; the page stays loaded while the
// window is closed, only the input focus follows the window. Only web (http and https) addresses are loaded.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class WebNoticeDialog_cl : public UIObjectOf<WebNoticeDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "WebNoticeDialog_cl";
    static constexpr int32_t kDialogType = 51;
    static constexpr DialogSlot kSlot{{u"WebNotify"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "WebNoticeDialog_cl";
    static constexpr const char* kLoadCallback = "onLoadWebNotify";
    static const MovieCallbackRows<WebNoticeDialog_cl> kCallbacks;

    void Open(VTypedObject* arg) override;
    void Close() override;
    void ProcessToggleReservation() override;
    void UnregisterCallbacks() override;

    // Stores the address and loads it into the page area, making the page the first time; false when nothing
    // was loaded.
    bool NavigateURL(const std::string& address);
    int32_t GetPageId() const { return m_pageId; }
    const std::string& GetAddress() const { return m_address; }

private:
    void OnClickWebNotifyGO(const VOnExternalInterfaceCall& call);
    void SetDefaultText() const;

    int32_t m_pageId = -1;
    int32_t m_viewLeft = 19;
    int32_t m_viewTop = 100;
    int32_t m_viewWidth = 781;
    int32_t m_viewHeight = 580;
    std::string m_clipName = "web_area";
    std::string m_address;
    bool m_captionsSet = false;
};
