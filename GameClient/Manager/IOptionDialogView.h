#pragma once
// What the option model asks of the in-game option dialog. The dialog lies above the option model, so start-up
// hands the model this view; each call looks the dialog up again and does nothing while there is none.
#include <cstdint>

class CGraphicOption;

class IOptionDialogView
{
public:
    virtual ~IOptionDialogView() = default;
    // Shows one page (1 to 6) again; for the graphic page the dialog first takes the stored graphic options.
    virtual void RefreshPage(int32_t page, const CGraphicOption& stored) = 0;
    // A box of the UI texts over the option dialogs, with one button that only closes it.
    virtual void OpenNoticeBox(uint16_t titleText, uint16_t messageText, uint16_t buttonText) = 0;
};
