#pragma once
// Dialog type 10 of the in-game panel (movie "party"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class PartyDialog_cl : public UIObjectOf<PartyDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 10;
    static constexpr DialogSlot kSlot{{u"party"}, {}, DialogSlot::kDialogOnScreenFlags, DialogSlot::kWithContainer};

    static constexpr const char* kClassName = "PartyDialog_cl";
    static constexpr const char* kRootClip = "PartyThis";
    static constexpr const char* kLoadCallback = "onLoadParty";
    static const MovieCallbackRows<PartyDialog_cl> kCallbacks;

    // Whether the local player leads the party, as the party last told the frame.
    void SetOwnLeader(bool on) { m_bOwnLeader = on; }
    bool IsOwnLeader() const { return m_bOwnLeader; }
    // Clears every member's ready mark (an entry vote ended).
    void ResetReady() const { InvokeRoot("ResetReady"); }

    // The frame's party-find button opens the applications to the party's posting: anywhere in a district, in a
    // maze only where the maze lets the party gather (kind 6, and kinds 5 and 11 inside a safe area).
    void OnClickPartyfindBtn();

private:
    void _OnClickPartyfindBtn(const VOnExternalInterfaceCall&) { OnClickPartyfindBtn(); }

    bool m_bOwnLeader = false;
};
