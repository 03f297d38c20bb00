#pragma once
// What the option model asks of the layers above once it has changed the screen mode: the login screen's option
// panel closes, and the chat window takes its place again. Those layers lie above the option model, so start-up
// hands the model this view; each call looks its window up again and does nothing while there is none.
class IScreenModeView
{
public:
    virtual ~IScreenModeView() = default;
    // Closes the out-game option panel while the login scene is current and the panel is shown.
    virtual void CloseLoginOptionPanel() = 0;
    // Whether the in-game panel holds a chat window.
    virtual bool HasChatWindow() const = 0;
    // The chat window places itself again from the chat options' window position.
    virtual void PlaceChatWindow() = 0;
};
