#pragma once
// After a batch of item changes an item window turns to one changed slot: the first of those whose container kind
// number is the greatest (for the inventory: the cash tab before the costumes before the common items), and only a
// slot of 0 or more.
#include <cstdint>

class TabPageChoice
{
public:
    void Offer(int32_t kind, int32_t slot)
    {
        if (kind <= m_kind) return;
        m_kind = kind;
        m_slot = slot;
    }
    // The dialog's operation that turns it to (kind, slot), with the chosen slot, when one was offered.
    template <class Dialog> void ShowOn(Dialog& dialog, void (Dialog::*turnTo)(int32_t, int32_t)) const
    {
        if (m_kind >= 0 && m_slot >= 0) (dialog.*turnTo)(m_kind, m_slot);
    }

private:
    int32_t m_kind = -1;
    int32_t m_slot = -1;
};
