#pragma once
// Dialog type 48 of the in-game panel (movie "tutorialbigpopup"): the large tutorial pop-up, a set of pages chosen
// by a number that scripts open. While it is open the rest of the in-game interface is hidden and the player
// cannot act; any mouse-button release or the close key turns the page.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "Platform/Engine/VisCallback.h"

class LargeHelpPopupDialog_cl : public UIObjectOf<LargeHelpPopupDialog_cl, QuillmarshDialogBase_cl>,
                                public IVisCallbackHandler_cl
{
public:
    static constexpr int32_t kDialogType = 48;
    static constexpr DialogSlot kSlot{
        {u"tutorialbigpopup"}, {}, DialogSlot::kCursor | DialogSlot::kKeepOpen, DialogSlot::kOnDemand};
    static constexpr const char* kClassName = "LargeHelpPopupDialog_cl";
    static constexpr const char* kRootClip = "LargeHelpPoupDialog_cl";
    static constexpr const char* kLoadCallback = "onLoadTutorialbigpopup";

    ~LargeHelpPopupDialog_cl() override;
    void Initialize() override;
    void Deinitialize() override;
    void OnValueRegistered(const char* name) override;
    void ProcessToggleReservation() override;
    void Open(VTypedObject* arg) override;
    void Close() override;
    bool OnEscapeEvent() override;
    // The engine's mouse-button release turns the page of the open pop-up.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    // Shows the page set of the type ("SetType") and opens the dialog when it is closed.
    void OpenPopup(int32_t type);
    int32_t GetPageSetType() const { return m_pageSetType; }

private:
    int32_t m_pageSetType = 0;
    bool m_staticTextSent = false;
};
