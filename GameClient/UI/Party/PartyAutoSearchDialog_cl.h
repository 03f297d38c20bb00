#pragma once
// Dialog type 47 of the in-game panel (movie "partyautomatching"): the wait window of automatic matching, with
// the proposed members' slots, the waiting time and the cancel button. The window itself grows with its feature;
// the panel creates it and gives it its movie.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

struct SPartyInfo;

class PartyAutoSearchDialog_cl : public UIObjectOf<PartyAutoSearchDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 47;
    static constexpr DialogSlot kSlot{{u"partyautomatching"}, {}, DialogSlot::kHoldCursor, DialogSlot::kOnDemand};

    static constexpr const char* kClassName = "PartyAutoSearchDialog_cl";

    // The waiting time in seconds; mode 1 shows it, 0 hides it.
    void SetTime(int32_t seconds, int32_t mode) const { InvokeRoot("SetTime", VScaleformValueArg{seconds, mode}); }
    void SetCancelButton(int32_t mode) const { InvokeRoot("SetCancelButton", VScaleformValueArg{mode}); }
    void ClearList() const { InvokeRoot("ClearList"); }
    void SetList(const SPartyInfo& member) const;
    // Marks the member of that row as having confirmed.
    void SetLeader(int32_t row, int32_t flag) const { InvokeRoot("SetLeader", VScaleformValueArg{row, flag}); }
    // Whether the local player asked for the matching from this window; its cancel clears it.
    bool IsOwnWaiting() const { return m_ownWaiting; }
    void SetOwnWaiting(bool on) { m_ownWaiting = on; }

private:
    bool m_ownWaiting = false;
};
