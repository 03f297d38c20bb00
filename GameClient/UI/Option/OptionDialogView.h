#pragma once
// The option model's view of the in-game option dialog: each call finds the dialog through the in-game panel
// and does nothing while the panel does not show it.
#include "GameClient/Manager/IOptionDialogView.h"

class OptionDialogView : public IOptionDialogView
{
public:
    static OptionDialogView& GetInstance();

    void RefreshPage(int32_t page, const CGraphicOption& stored) override;
    void OpenNoticeBox(uint16_t titleText, uint16_t messageText, uint16_t buttonText) override;
};
