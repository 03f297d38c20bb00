#pragma once
// Dialog type 7 of the in-game panel (movie "upgrade"). What is built of it yet is what the server's crafting
// answers hand it: the local player's upgrade result, the end of an exchange, and an evolution's result; the window
// itself grows with its feature. The panel creates it and gives it its movie.
#include <cstdint>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class VUserInterfaceItem;

class UpgradeDialog_cl : public UIObjectOf<UpgradeDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "UpgradeDialog_cl";
    static constexpr int32_t kDialogType = 7;
    static constexpr DialogSlot kSlot{{u"upgrade"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};

    // The local player's upgrade result (1 success, 2 fail, 3 destroyed, 4 protected fail, or another value) with
    // the item after it.
    void OnUpgradeResult(uint8_t result, const STItemInfo& item);
    int32_t GetUpgradeResultCount() const { return m_upgradeResults; }
    uint8_t GetLastUpgradeResult() const { return m_lastUpgradeResult; }
    const STItemInfo& GetLastUpgradedItem() const { return m_lastUpgradedItem; }

    // An exchange ended: the selection clears, the item list is built again and the shown tab comes back.
    void OnExchangeDone();
    int32_t GetExchangeDoneCount() const { return m_exchangesDone; }

    // An evolution's result: a success shows the inventory item of the server id, a failure the dialog's target.
    void OnEvolutionResult(int32_t result, int64_t serverId);
    struct EvolutionShown
    {
        bool success = false;
        int64_t serverId = 0;
    };
    const EvolutionShown& GetEvolutionShown() const { return m_evolutionShown; }
    // The item the dialog works on, by its server id; 0 when none.
    void SetTargetServerId(int64_t serverId) { m_targetServerId = serverId; }
    int64_t GetTargetServerId() const { return m_targetServerId; }
    // The tab shown: 0 the upgrade itself.
    int32_t GetMode() const { return m_mode; }
    // An inventory item the player double-clicked becomes the item to upgrade.
    void SetUpgradeTarget(const VUserInterfaceItem& slot);

private:
    int32_t m_upgradeResults = 0;
    uint8_t m_lastUpgradeResult = 0;
    STItemInfo m_lastUpgradedItem;
    int32_t m_exchangesDone = 0;
    EvolutionShown m_evolutionShown;
    int64_t m_targetServerId = 0;
    int32_t m_mode = 0;
};
