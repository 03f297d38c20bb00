#pragma once
// Dialog type 89 of the in-game panel (movie "soulstone"). The window itself grows with its feature; the panel
// creates it and gives it its movie. What is built of it yet is its current tab (0 upgrade, 1 extraction, 2
// exchange), the running mark of a request, and the results the soul-stone messages show.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

struct STSocketExtractInfo;

class SoulStoneManagementDialog_cl : public UIObjectOf<SoulStoneManagementDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "SoulStoneManagementDialog_cl";
    static constexpr int32_t kDialogType = 89;
    static constexpr DialogSlot kSlot{{u"soulstone"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr int32_t kUpgradeTab = 0;
    static constexpr int32_t kExtractionTab = 1;
    static constexpr int32_t kExchangeTab = 2;

    int32_t GetTab() const { return m_tab; }
    void SetTab(int32_t tab) { m_tab = tab; }
    // Set while a request waits for its answer.
    bool IsRunning() const { return m_running; }
    void SetRunning(bool running) { m_running = running; }

    // The upgrade's result for the item; nothing when it failed.
    void OnUpgradeResult(bool success, uint8_t value, int64_t serverId);
    // The current tab anew, its running mark cleared; with select 1 the item of the server id is selected.
    void RefreshTab(int32_t select, int64_t serverId);
    void ShowExtractResult(int32_t flag, const STSocketExtractInfo& result);

private:
    int32_t m_tab = kUpgradeTab;
    bool m_running = false;
};
