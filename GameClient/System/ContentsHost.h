#pragma once
// The program's answers to the drops: the in-game panel's inventory, chat window and HUD, the help pop-ups,
// the sound system and the particle effects.
#include "GameClient/Manager/IContentsUiHost.h"

// A credit notice of the customer grades in the chat: the UI text with the NPC name and a value (none when
// empty), posted on channel 7 in colour 4 when the text is not empty.
void PostCreditNotice(uint16_t textId, const std::u16string& npcName, const std::u16string& value);
// Whether the in-game panel's chat window exists (while its dialogs are loaded).
bool HasChatWindow();

class ContentsHost : public IContentsUiHost
{
public:
    static ContentsHost& GetInstance();

    std::optional<int64_t> GetHeldAmount(uint32_t currencyId) const override;
    bool HasInventory() const override;
    bool HasRoom(int32_t tab, int32_t itemId, int32_t count) const override;
    bool HasEmptySlots(int32_t tab, int32_t count) const override;
    void PostSystemLine(uint16_t textId) override;
    void PostPickupLine(const std::u16string& itemText) override;
    void ShowHelpPopupOnce(int32_t popupId) override;
    void CompleteHelpAlarm(int32_t alarmId) override;
    bool IsInGamePanelCurrent() const override;
    bool HasHud() const override;
    void SetDropTarget(int32_t kind, float x, float y, int64_t key) override;
    void SetDropTargetPosition(int64_t key, float x, float y) override;
    void RemoveDropTarget(int64_t key) override;
    void SetDropItemInfo(const std::u16string& icon, const std::u16string& text, float x, float y, int32_t showTime,
                         int32_t grade, int32_t kind) override;
    void SetJackPotInfo(int32_t kind, int32_t grade) override;
    void SetEtherInfo(int32_t total, float x, float y) override;
    void PlaySoundEventAt(const char* project, const char* eventName, const hkvVec3& position) override;
    void PlayActSound(const std::string& name, int32_t variant) override;
    void CreateParticleEffect(const char* fileName, const hkvVec3& position) override;
};
