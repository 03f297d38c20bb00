#pragma once
// Dialog type 87 of the in-game panel (movie "couponinput"): the player types a coupon code in the movie and
// registers it with the server; the server's answer is told in a message box. A successful registration closes
// the dialog first; after a refusal it stays open so that the code can be corrected.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class CouponInputDialog_cl : public UIObjectOf<CouponInputDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "CouponInputDialog_cl";
    static constexpr const char* kRootClip = "CouponInputThis";
    static constexpr const char* kLoadCallback = "onLoadCouponInput";
    static const MovieCallbackRows<CouponInputDialog_cl> kCallbacks;
    static constexpr int32_t kDialogType = 87;
    static constexpr DialogSlot kSlot{{u"couponinput"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr int32_t kResultRegistered = 0;

    void OnValueRegistered(const char* name) override;
    void ProcessToggleReservation() override;
    bool OnEnterEvent() override;

    // The server's answer to a registration: the result code and, on success, the value whose low 16 bits name
    // the text of what the coupon gave.
    void ReceiveCouponResult(int32_t result, int32_t value);

private:
    void OnClickRegisterCoupon(const VOnExternalInterfaceCall& call);
};
