#pragma once
// What the drops ask of the layers above them: the wallet and the bag, chat lines, help pop-ups, the drop
// plate, the pick-up pops, the jackpot notice, sounds and effects. Start-up hands the program's answer to the
// contents snapshot.
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>
#include <optional>
#include <string>

class IContentsUiHost
{
public:
    virtual ~IContentsUiHost() = default;

    // The wallet's counter of a currency item (money, soul points, ether); none without the inventory.
    virtual std::optional<int64_t> GetHeldAmount(uint32_t currencyId) const = 0;
    virtual bool HasInventory() const = 0;
    // Whether the inventory tab has an empty slot or a slot of the item with room for the count.
    virtual bool HasRoom(int32_t tab, int32_t itemId, int32_t count) const = 0;
    // Whether the inventory tab has at least `count` empty slots; true without the inventory.
    virtual bool HasEmptySlots(int32_t tab, int32_t count) const = 0;
    // A system line of the chat: the UI text as it stands.
    virtual void PostSystemLine(uint16_t textId) = 0;
    // The chat's line of a pick-up: the item text in the pick-up line's placeholder.
    virtual void PostPickupLine(const std::u16string& itemText) = 0;
    virtual void ShowHelpPopupOnce(int32_t popupId) = 0;
    virtual void CompleteHelpAlarm(int32_t alarmId) = 0;

    // Whether the in-game panel is the current panel.
    virtual bool IsInGamePanelCurrent() const = 0;
    // Whether the in-game panel and its HUD exist.
    virtual bool HasHud() const = 0;
    virtual void SetDropTarget(int32_t kind, float x, float y, int64_t key) = 0;
    virtual void SetDropTargetPosition(int64_t key, float x, float y) = 0;
    virtual void RemoveDropTarget(int64_t key) = 0;
    virtual void SetDropItemInfo(const std::u16string& icon, const std::u16string& text, float x, float y,
                                 int32_t showTime, int32_t grade, int32_t kind) = 0;
    virtual void SetJackPotInfo(int32_t kind, int32_t grade) = 0;
    virtual void SetEtherInfo(int32_t total, float x, float y) = 0;

    virtual void PlaySoundEventAt(const char* project, const char* eventName, const hkvVec3& position) = 0;
    virtual void PlayActSound(const std::string& name, int32_t variant) = 0;
    virtual void CreateParticleEffect(const char* fileName, const hkvVec3& position) = 0;
};
