#pragma once
// Dialog type 77 of the in-game panel (movie "leagueentrust", root clip "LeagueEntrustDialog"): the first step of
// handing the league over. The master picks, from the list of the other members, the one who is to become master;
// the window sends nothing itself but passes the chosen member to the league management window, opens that on its
// hand-over page with the NPC that serves this one, and closes.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class LeagueEntrustDialog_cl : public UIObjectOf<LeagueEntrustDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "LeagueEntrustDialog_cl";
    static constexpr const char* kRootClip = "LeagueEntrustDialog";
    static constexpr const char* kLoadCallback = "onLoadLeagueEntrust";
    static constexpr int32_t kDialogType = 77;
    static constexpr DialogSlot kSlot{{u"leagueentrust"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static const MovieCallbackRows<LeagueEntrustDialog_cl> kCallbacks;
    // The name the movie hands over is cut to a member name's length.
    static constexpr size_t kMemberNameChars = 20;

    void Open(VTypedObject* npc) override;
    void Close() override;

    uint32_t GetServiceNpcId() const { return m_serviceNpcId; }
    // Every member but the master, in character id order; only the master is shown a list.
    void RefreshMemberList() const;
    // The member of that name (the lowest character id among equal names) goes to the management window.
    void OnClickConfirm(const std::string& typed);

private:
    void _OnClickConfirm(const VOnExternalInterfaceCall& call);

    uint32_t m_serviceNpcId = 0;
    bool m_captionsShown = false;
};
