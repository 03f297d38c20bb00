#pragma once
// What the tooltip needs of the subsystems above it (the local player, the in-game dialogs, the skill list and
// the item, league and booster managers). Those subsystems fill the hooks when they start; a hook that is not
// set reads as "absent" in the way its comment says, so the tooltip runs (and is tested) on its own.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class VUserInterfaceItem;
struct ItemSocketMap;
struct BroachRecord;

// A league skill of the player's league.
struct LeagueSkillEntry
{
    int32_t skillId = 0;
    int32_t availability = 0;
    int32_t level = 0;
    uint8_t hasNextLevel = 0;
    uint8_t maxReached = 0;
};

// A booster that is running now.
struct ActiveBooster
{
    uint16_t tableId = 0;
    int64_t remainingSeconds = 0;
};

struct TooltipEnvironment
{
    // Local player (the object manager's): its privilege level (unset: 0) and total stat by kind (unset: 0).
    std::function<int32_t()> playerPrivilege;
    std::function<float(int32_t statKind)> playerStat;

    // Equipment dialog: the slots of its worn equipment (container kind 1) in order; unset means the dialog is
    // not there. The worn item of an equipment type in the gear set (unset: none). Whether a filled equipment
    // slot holds an item, counting the slot's extra state (unset: false).
    std::function<std::vector<const VUserInterfaceItem*>()> wornItems;
    std::function<const VUserInterfaceItem*(int32_t equipType)> wornItemOfType;
    std::function<bool(uint32_t itemId)> isItemWorn;
    // The other character's worn equipment while its information dialog shows an item (unset: none).
    std::function<std::vector<const VUserInterfaceItem*>()> otherCharacterWornItems;
    // The in-game panel's dialog for a container kind: whether there is one (unset: none), and asking it to show
    // the tooltip of the slot under the pointer again (unset: nothing).
    std::function<bool(int32_t containerKind)> hasDialogForContainer;
    std::function<void(int32_t containerKind)> refreshHoveredSlot;
    // Inventory dialog: how many of an item its tab holds; unset while the dialog is not loaded (counts as 0).
    std::function<int32_t(uint32_t itemId)> inventoryItemCount;
    // Chat dialog: closes its linked-item tooltip (unset: no chat dialog).
    std::function<void()> closeChatLinkedItem;

    // Socket and brooch managers: the player's records of an item by server id (unset: none).
    std::function<const ItemSocketMap*(int64_t serverId)> itemSockets;
    std::function<const BroachRecord*(int64_t serverId)> broachInfo;
    // Item-use counts: uses made today of a use kind (unset: 0) and the daily reset text (unset: empty).
    std::function<int32_t(int32_t useKind)> itemUseCount;
    std::function<std::u16string()> itemUseResetText;

    // Skill list: whether a skill level can be learned now (unset: no) and the available skill points (unset: 0).
    std::function<bool(uint32_t skillId)> canLearnSkill;
    std::function<int32_t()> skillPoints;
    // League manager and booster manager (unset: none).
    std::function<std::optional<LeagueSkillEntry>(int32_t slot)> findLeagueSkill;
    std::function<std::optional<ActiveBooster>(uint16_t boosterId)> findActiveBooster;

    int32_t PlayerPrivilege() const { return playerPrivilege ? playerPrivilege() : 0; }
};

TooltipEnvironment& GetTooltipEnvironment();

class CMyPlayer;
// The object manager's local player, or null.
const CMyPlayer* GetTooltipLocalPlayer();
// The local player's level; 0 without one.
int32_t GetTooltipPlayerLevel();
