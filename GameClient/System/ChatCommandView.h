#pragma once
// The program's answer to what the chat commands ask: the chat, status and community windows and the HUD of the
// registered in-game panel (each only when it is there), the shared message box, the cut-scene player and the
// current world's maze type, and the play scene's furniture preview.
#include "GameClient/Manager/IChatCommandView.h"

class ChatCommandView final : public IChatCommandView
{
public:
    bool HasChatWindow() const override;
    void SetDropdownSelected(int32_t channel, const std::u16string& targetName) override;
    int32_t GetDropdownMode() const override;
    void FilterSlang(std::u16string& text) const override;
    void AddSystemMessage(uint16_t textId) override;
    void AddUITextLine(uint16_t textId, int32_t channel, int32_t colour) override;
    void OpenPopup(uint16_t popupId) override;
    bool HasMessageBox() const override;
    bool ConfirmDeleteFriend(uint32_t characterId) override;
    bool SetProfileNoticeText(const std::u16string& text) override;
    bool SetProfileMemoText(const std::u16string& text) override;
    bool SelectProfileDropdownMenu(int32_t kind) override;
    void SetInGameUIVisible(bool visible) override;
    void SetShowHpText(bool show) override;
    bool IsCutScenePlaying() const override;
    bool AreGesturesAllowedHere() const override;
    PreviewObjectHolder* GetPreviewObjectHolder() const override;
};
