#pragma once
// What the chat commands ask of the windows and the world above them: the chat window (its channel drop-down,
// slang filter, party wording and lines), the message box, the community and status windows, the in-game
// panel's visibility, the head-up display's HP numbers, whether the current world allows gestures and the scene's
// furniture preview. Start-up hands the program's answer to the manager; without one a command that needs a
// window does nothing.
#include <cstdint>
#include <string>

class PreviewObjectHolder;

class IChatCommandView
{
public:
    virtual ~IChatCommandView() = default;

    virtual bool HasChatWindow() const = 0;
    virtual void SetDropdownSelected(int32_t channel, const std::u16string& targetName) = 0;
    // 1 while the chat window uses the party wording, 2 the force wording, 0 before its movie is set up.
    virtual int32_t GetDropdownMode() const = 0;
    virtual void FilterSlang(std::u16string& text) const = 0;
    virtual void AddSystemMessage(uint16_t textId) = 0;
    // The UI text of that id as a line of a channel in a colour.
    virtual void AddUITextLine(uint16_t textId, int32_t channel, int32_t colour) = 0;
    // The shared message box with the pop-up of that id as box and text, and an answer that does nothing.
    virtual void OpenPopup(uint16_t popupId) = 0;
    virtual bool HasMessageBox() const = 0;
    // The community window asks the player to confirm the removal of that friend; false without the window.
    virtual bool ConfirmDeleteFriend(uint32_t characterId) = 0;
    // The status window's profile, sent to the server once changed: false without the window.
    virtual bool SetProfileNoticeText(const std::u16string& text) = 0;
    virtual bool SetProfileMemoText(const std::u16string& text) = 0;
    virtual bool SelectProfileDropdownMenu(int32_t kind) = 0;
    // The whole in-game UI, which passes its visibility on to the head-up display.
    virtual void SetInGameUIVisible(bool visible) = 0;
    virtual void SetShowHpText(bool show) = 0;
    virtual bool IsCutScenePlaying() const = 0;
    // Outside mazes, and in mazes of type 6.
    virtual bool AreGesturesAllowedHere() const = 0;
    // The current scene's furniture preview; null without an active game scene.
    virtual PreviewObjectHolder* GetPreviewObjectHolder() const = 0;
};
