/*
 * Sends a stored league record to the movie in three calls: texts, emblem and recruit text.
 * SetLeagueInfo just copies the record, so it has to come before Open, or be followed by
 * RefreshInfo when the window is already up.
 */
#include "GameClient/UI/League/AnotherLeagueInfoDialog_cl.h"

#include "GameClient/GameObject/Player/PlayerNamePlate.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UITextArgs.h"
#include "GameClient/UI/League/LeagueMemberCountText.h"

void AnotherLeagueInfoDialog_cl::Open(VTypedObject* argument)
{
    QuillmarshDialogBase_cl::Open(argument);
    // The bit in the runtime flags lets the captions go out once, while the league's own values
    // are sent at every opening.
    if ((GetRuntimeFlags() & kStaticTextsSent) == 0)
    {
        SetRuntimeFlags(GetRuntimeFlags() | kStaticTextsSent);
        SetStaticTexts();
    }
    RefreshInfo();
}

void AnotherLeagueInfoDialog_cl::SetStaticTexts() const
{
    InvokeRoot("SetText", UITextArgs({28196, 28136, 28138, kEmptyCaption, kEmptyCaption, 28137}));
    InvokeRoot("SetRecruitTitle", UITextArgs({28210}));
}

void AnotherLeagueInfoDialog_cl::SetLeagueInfo(const STLeagueInfo* league)
{
    if (league) m_league = *league;
}

void AnotherLeagueInfoDialog_cl::RefreshInfo() const
{
    const std::u16string members = LeagueMemberCountText(m_league.MemberCount(), m_league.Level());
    // The two empty strings hold the places of the two empty captions in SetText, so that members
    // lands beside the sixth caption.
    InvokeRoot("SetInfo", VScaleformValueArg{m_league.name, m_league.masterName, m_league.text2, u"", u"", members});
    const auto icons = PlayerNamePlate::LeagueMarkImages(static_cast<uint32_t>(m_league.value7));
    InvokeRoot("SetIcon", VScaleformValueArg{icons[0], icons[1]});
    InvokeRoot("SetRecruitDesc", VScaleformValueArg{m_league.introduction});
}
