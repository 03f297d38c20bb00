#pragma once
// Dialog type 67 of the in-game panel (movie "Fixing"). What is built of it yet is the start of the restore effect
// that the server's answer asks for; the window itself grows with its feature. The panel creates it and gives it
// its movie.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class ItemFixingDialog_cl : public UIObjectOf<ItemFixingDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "ItemFixingDialog_cl";
    static constexpr int32_t kDialogType = 67;
    static constexpr DialogSlot kSlot{{u"Fixing"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};

    // The restore answer: the operation runs, the "Restore" sound plays and the movie starts its effect
    // ("onFixingEffectStart"); the server id and the result wait for the effect's end.
    void OnRestoreResult(int64_t serverId, uint8_t result);
    bool IsRunning() const { return m_running; }
    int64_t GetPendingServerId() const { return m_pendingServerId; }
    uint8_t GetPendingResult() const { return m_pendingResult; }

private:
    bool m_running = false;
    int64_t m_pendingServerId = 0;
    uint8_t m_pendingResult = 0;
};
