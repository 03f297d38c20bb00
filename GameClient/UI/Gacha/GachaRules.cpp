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
constexpr uint8_t kCubeCategory = 94;
constexpr uint8_t kBagCategory = 55;
constexpr uint8_t kCostumeCategory = 106;
constexpr uint8_t kPeriodLimited = 1;

std::function<int64_t()>& ServerClock()
{
    static std::function<int64_t()> clock;
    return clock;
}

VisCallback_cl*& TransientCallback()
{
    static VisCallback_cl* callback = nullptr;
    return callback;
}

const tb_item_script* ScriptOf(const tb_Item& item)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    return tables ? tables->FindItemScript(item.Item_Script_ID) : nullptr;
}
} // namespace

namespace GachaRules
{
void SetServerClock(std::function<int64_t()> clock)
{
    ServerClock() = std::move(clock);
}

void SetTransientCloseCallback(VisCallback_cl* callback)
{
    TransientCallback() = callback;
}

VisCallback_cl* TransientCloseCallback()
{
    return TransientCallback();
}

uint16_t ConfirmPopupOf(int32_t kind)
{
    // Plain, record cards, brooches, normal.
    constexpr std::array<uint16_t, 4> kConfirmPopups = {45305, 45307, 45306, 45308};
    return kind >= 0 && kind < static_cast<int32_t>(kConfirmPopups.size()) ? kConfirmPopups[static_cast<size_t>(kind)] : 0;
}

bool HasPrizeRoom(const tb_Item_Classify& classify, int32_t n)
{
    if (classify.useKind == kCubeCategory)
    {
        const CubeInventoryDialog_cl* cube = FindDialog<CubeInventoryDialog_cl>();
        return cube && cube->FindEmptySlot(n) >= 0;
    }
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return false;
    const int32_t kind = classify.useKind == kBagCategory        ? InventoryDialog_cl::kBagContainer
                         : classify.useKind == kCostumeCategory ? InventoryDialog_cl::kCostumeContainer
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
    if (group.periodFlag != kPeriodLimited) return false;
    const int64_t now = ServerClock() ? ServerClock()() : 0;
    if (now == 0) return false;
    // The day after the end date at 00:00; the calendar carries a day past the month's end over.
    OS::SystemTime end;
    end.year = group.endYear;
    end.month = group.endMonth;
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
    const tb_item_script* script = ScriptOf(item);
    return script ? script->iconName + u".png" : std::u16string();
}

std::u16string ItemName(const tb_Item& item)
{
    const tb_item_script* script = ScriptOf(item);
    return script ? std::u16string(script->itemName) : std::u16string();
}
} // namespace GachaRules
