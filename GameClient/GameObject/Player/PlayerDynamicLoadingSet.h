#pragma once
// The equipment changes that item messages and the equipment dialogs make on a player: per equipment slot the
// id last loaded (an item, or a character part), its server id and upgrade. Loading an item first clears every
// slot whose worn item shares a covered slot with it, so that a one-piece item never stands beside the top and
// bottom it replaces. The player creates the set on first use and owns it.
#include "Platform/Engine/VRefCounter.h"

#include <array>
#include <cstdint>

class CPlayer;

class PlayerDynamicLoadingSet : public VRefCounter
{
public:
    static constexpr uint8_t kAnySlot = 255;
    struct Entry
    {
        uint8_t applied = 0;
        uint8_t part = 0;
        uint32_t id = 0;
        uint64_t serverId = 0;
        uint8_t upgrade = 0;
        bool operator==(const Entry&) const = default;
    };

    explicit PlayerDynamicLoadingSet(CPlayer& owner) : m_owner(owner) {}

    // Puts the item (or, when no item has the id, the character part) into the slot; slot 255 takes the item's
    // own slot. Nothing for an id that names neither.
    void LoadEquip(uint8_t slot, uint32_t id, uint64_t serverId, uint8_t upgrade);
    // Takes the slot's item off with its sub-models; a linked item of slot 11 first relinks the body item.
    void RemoveEquip(uint8_t slot);
    const Entry& GetEntry(uint8_t slot) const;
    // On while a load waits for the furniture the player uses to let it go: the preview does not draw a
    // player dressed otherwise than it will be.
    bool IsChangePending() const { return m_changePending; }
    void ChangesApplied() { m_changePending = false; }

private:
    void ClearCoverConflicts(uint32_t itemId);
    // Taking off a linked item of slot 11 shows the body (slot 8), else slot 15, in the form its link gives
    // without it.
    bool RelinkBodyWithout(uint32_t removedId);

    CPlayer& m_owner;
    std::array<Entry, 17> m_entries{};
    bool m_changePending = false;
};
