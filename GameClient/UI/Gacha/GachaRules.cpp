/*
 * Answers what has to be known before a gacha item is opened: the confirming pop-up, room for the
 * prizes, the use period and how many can go at once. Tables and windows are looked up afresh on
 * each call, and a missing one becomes null, zero, false or an empty string instead of an error.
 * Only the server clock and the close callback outlive a call; both have to be set from outside
 * before they have an effect.
 */
#include "GameClient/UI/Gacha/GachaRules.h"

#include <algorithm>
#include <array>

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "Platform/OS/Clock.h"

namespace
{
constexpr uint8_t kGachaCubeCategory = 94;
constexpr uint8_t kGachaBagCategory = 55;
constexpr uint8_t kGachaCostumeCategory = 106;
constexpr uint8_t kGachaPeriodLimited = 1;

// Built on first use, so the clock can be set whatever the order in which other globals are
// initialised. Until then the function is empty.
std::function<int64_t()>& GachaServerClock()
{
    static std::function<int64_t()> clock;
    return clock;
}

VisCallback_cl*& GachaTransientCallback()
{
    static VisCallback_cl* callback = nullptr;
    return callback;
}

const tb_item_script* GachaScriptOf(const tb_Item& item)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    return tables ? tables->FindItemScript(item.Item_Script_ID) : nullptr;
}
} // namespace

namespace GachaRules
{
void SetServerClock(std::function<int64_t()> clock)
{
    GachaServerClock() = std::move(clock);
}

void SetTransientCloseCallback(VisCallback_cl* callback)
{
    GachaTransientCallback() = callback;
}

VisCallback_cl* TransientCloseCallback()
{
    return GachaTransientCallback();
}

uint16_t ConfirmPopupOf(int32_t kind)
{
    // Plain, record cards, brooches, normal.
    constexpr std::array<uint16_t, 4> kConfirmPopups = {45305, 45307, 45306, 45308};
    // The range is tested before the cast, since a negative kind would turn into a huge index.
    // Kind 2 gives 45306; -1 and 4 give 0.
    return kind >= 0 && kind < static_cast<int32_t>(kConfirmPopups.size()) ? kConfirmPopups[static_cast<size_t>(kind)]
                                                                           : 0;
}

bool HasPrizeRoom(const tb_Item_Classify& classify, int32_t n)
{
    if (classify.useKind == kGachaCubeCategory)
    {
        const CubeInventoryDialog_cl* cube = FindDialog<CubeInventoryDialog_cl>();
        // Slot 0 is a valid answer, so only a negative index means that there is no room.
        return cube && cube->FindEmptySlot(n) >= 0;
    }
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return false;
    const int32_t kind = classify.useKind == kGachaBagCategory       ? InventoryDialog_cl::kBagContainer
                         : classify.useKind == kGachaCostumeCategory ? InventoryDialog_cl::kCostumeContainer
                                                                     : InventoryDialog_cl::kCashContainer;
    return inventory->FindEmptySlot(kind, n) >= 0;
}

const tb_Random_Get_Group* FindGroup(const tb_Item& item)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    return tables ? tables->GetRandomGetGroup(static_cast<uint16_t>(item.EffectValue())) : nullptr;
}

bool IsUsePeriodOver(const tb_Random_Get_Group& group)
{
    if (group.periodFlag != kGachaPeriodLimited) return false;
    // Calling an empty std::function throws, hence the test before the call.
    const int64_t now = GachaServerClock() ? GachaServerClock()() : 0;
    if (now == 0) return false;
    // The day after the end date at 00:00; the calendar carries a day past the month's end over.
    OS::SystemTime end;
    end.year = group.endYear;
    end.month = group.endMonth;
    // An end date of 31 March becomes day 32, read as 1 April 00:00, so the whole last day still
    // counts.
    end.day = static_cast<uint16_t>(group.endDay + 1);
    return now > OS::FromLocalTime(end);
}

int32_t PluralCount(int32_t itemId)
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    return inventory ? std::min(inventory->GetItemCount(itemId), kMaxPluralCount) : 0;
}

std::u16string IconPath(const tb_Item& item)
{
    const tb_item_script* script = GachaScriptOf(item);
    return script ? script->iconName + u".png" : std::u16string();
}

std::u16string ItemName(const tb_Item& item)
{
    const tb_item_script* script = GachaScriptOf(item);
    return script ? std::u16string(script->itemName) : std::u16string();
}
} // namespace GachaRules
