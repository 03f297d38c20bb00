#pragma once
// The right-click menu over another player in the world. It knows nothing of the actions: it shows the entries
// it is given in the in-game panel's "IconManager" clip, remembers the player the menu is about, and runs the
// chosen entry's callback when the movie reports a choice.
#include <cstdint>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/ContextMenuEntry.h"

class CPlayer;

class QuillmarshContextMenu_cl : public UIObjectOf<QuillmarshContextMenu_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr int32_t kWidgetIndex = 5;
    static constexpr DialogSlot kSlot{{}, {}, 0, DialogSlot::kOnDemand};
    static constexpr size_t kMaxLabelLength = 79;
    static constexpr int32_t kMenuType = 0;
    static constexpr int32_t kNoTarget = -1;

    static constexpr const char* kClassName = "QuillmarshContextMenu_cl";
    void Initialize() override;

    // True when the movie accepted the menu. A menu that fails to open drops the previous entries, so a late
    // choice cannot run an action of a menu no longer shown.
    bool Open(const std::vector<ContextMenuEntry>& entries);
    // Runs the chosen entry; disabled and pending entries run nothing. False only when there are no entries.
    bool Select(int32_t key);
    uint8_t IsPending(int32_t key) const;
    void AddPending(int32_t key, uint8_t pending = 1);
    void RemovePending(int32_t key);
    // Drops the first entry with the key from the menu, so that a choice the movie still shows runs nothing.
    void RemoveEntry(int32_t key);
    // A non-zero id becomes the target; 0 closes the menu.
    void SetTarget(int32_t id);
    int32_t GetTargetId() const { return m_targetId; }
    CPlayer* GetTarget() const;
    const std::vector<ContextMenuEntry>& GetEntries() const { return m_entries; }

private:
    struct PendingKey
    {
        int32_t key;
        uint8_t pending;
    };

    void Close();

    std::vector<ContextMenuEntry> m_entries;
    std::vector<PendingKey> m_pending;
    int32_t m_targetId = kNoTarget;
};
