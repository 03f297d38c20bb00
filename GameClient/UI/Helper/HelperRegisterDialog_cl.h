#pragma once
// Dialog type 54 of the in-game panel (movie "registerhelper"): the local player's helper offered for other
// players' support and its reward. The panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

struct STHelperSupportInfo;

class HelperRegisterDialog_cl : public UIObjectOf<HelperRegisterDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "HelperRegisterDialog_cl";
    static constexpr int32_t kDialogType = 54;
    static constexpr DialogSlot kSlot{{u"registerhelper"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};

    // Support states: none, offered for the first kind of support, for the second.
    static constexpr int32_t kNoSupport = 0;
    static constexpr int32_t kFirstKindSupport = 1;
    static constexpr int32_t kSecondKindSupport = 2;

    // The helper offered for support as the server reports it.
    void ApplySupportInfo(const STHelperSupportInfo& info);
    int32_t GetSupportState() const { return m_supportState; }
    // The offer was registered: the dialog asks for its support information again.
    void OnSupportRegistered();

    // The support reward was handed out: the dialog asks for its support information again.
    void OnSupportRewarded();

private:
    int32_t m_supportState = kNoSupport;
};
