#pragma once
// The option model's view of the login scene's option panel and of the chat window, found at each call.
#include "GameClient/Manager/IScreenModeView.h"

class ScreenModeView : public IScreenModeView
{
public:
    static ScreenModeView& GetInstance();

    void CloseLoginOptionPanel() override;
    bool HasChatWindow() const override;
    void PlaceChatWindow() override;
};
