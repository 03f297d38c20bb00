#pragma once
// The option model's view of the minimap and the quick menu, found through the in-game panel at each call.
#include "GameClient/Manager/IOptionWidgetView.h"

class OptionWidgetView : public IOptionWidgetView
{
public:
    static OptionWidgetView& GetInstance();

    void LockMinimapCompass(bool locked) override;
    void RefreshQuickMenuKeys() override;
};
