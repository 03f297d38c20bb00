#pragma once
// Dialog type 57 of the in-game panel (movie "leagueinformation", root clip "AnotherLeagueInfoDialog"): a league
// chosen in the league list, read only: its name, master, members against the limit of its level, emblem and
// recruit text. It keeps its own copy of the league's record, shows it at every opening, sends nothing and follows
// no server message.
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class AnotherLeagueInfoDialog_cl : public UIObjectOf<AnotherLeagueInfoDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "AnotherLeagueInfoDialog_cl";
    static constexpr const char* kRootClip = "AnotherLeagueInfoDialog";
    static constexpr const char* kLoadCallback = "onLoadLeagueInformation";
    static constexpr int32_t kDialogType = 57;
    static constexpr DialogSlot kSlot{{u"leagueinformation"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr uint32_t kStaticTextsSent = 0x02;

    void Open(VTypedObject* argument) override;

    // The league shown from the next opening on; a null record changes nothing.
    void SetLeagueInfo(const STLeagueInfo* league);
    const STLeagueInfo& GetShownLeague() const { return m_league; }
    void RefreshInfo() const;

private:
    void SetStaticTexts() const;

    STLeagueInfo m_league;
};
