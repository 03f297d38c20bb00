/*
 * Lets the master choose a successor by name and passes the choice on as a character id. Open
 * remembers the serving NPC by id and marks it with this dialog's type; Close removes the mark and
 * forgets the id. RefreshMemberList builds the movie's list from the league manager's members. The
 * movie returns a name, which OnClickConfirm looks up among those members before it prepares and
 * opens the management window.
 */
#include "GameClient/UI/League/LeagueEntrustDialog_cl.h"

#include <array>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UITextArgs.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/League/LeagueManagerDialog_cl.h"
#include "GameClient/UI/League/LeagueServiceNpc.h"
#include "GameClient/UI/League/LeagueWindowSound.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
constexpr const char* kEntrustMemberList = "MemberList";
} // namespace

const MovieCallbackRows<LeagueEntrustDialog_cl> LeagueEntrustDialog_cl::kCallbacks = {
    {"onClickLeagueEntrustConfirm", 1, &LeagueEntrustDialog_cl::_OnClickConfirm},
};

void LeagueEntrustDialog_cl::Open(VTypedObject* npc)
{
    QuillmarshDialogBase_cl::Open(npc);
    if (!m_captionsShown)
    {
        InvokeRoot("SetText", UITextArgs({28127, 28047, 28128, 28129, 28130, 28131, 28132}));
        m_captionsShown = true;
    }
    // An opening without an NPC still shows the list, but leaves the remembered id as it was. The
    // id is kept in place of a pointer, so each later use looks the NPC up and copes with its
    // absence.
    if (CNpc* serving = dynamic_cast<CNpc*>(npc))
    {
        m_serviceNpcId = serving->GetID();
        serving->SetServiceType(kDialogType);
    }
    RefreshMemberList();
    PlayLeagueWindowSound(true);
}

void LeagueEntrustDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    // Needs the remembered id, so it has to run before the id is set to 0.
    if (CNpc* npc = FindLeagueServiceNpc(m_serviceNpcId)) npc->ClearServiceMark();
    m_serviceNpcId = 0;
    PlayLeagueWindowSound(false);
}

// A player who is not the master keeps whatever the list showed before.
void LeagueEntrustDialog_cl::RefreshMemberList() const
{
    const VScaleformValue root = GetMovieValue(kRootClip);
    VScaleformMovieInstance* movie = root.GetMovie();
    VScaleformValue list;
    if (!movie || !root.GetMember(kEntrustMemberList, list) || list.IsUndefined()) return;
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    const uint32_t me = MyLeagueCharacterId();
    const STLeagueMemberInfo* mine = leagues.IsInLeague() ? leagues.FindMember(me) : nullptr;
    // Checked before any row is built. Past this point the player is the master, so leaving out
    // the own id below leaves out the master.
    if (!mine || mine->Grade() != CLeagueManager::kMasterGrade) return;
    VScaleformValue rows;
    if (!movie->CreateArray(rows)) return;
    for (const auto& [charId, member] : leagues.GetMembers())
    {
        if (charId == me) continue;
        VScaleformValue row;
        if (!movie->CreateObject(row)) continue;
        row.SetMember("txt0", VScaleformValue(member.name));
        row.SetMember("txt1", VScaleformValue(DecimalText(member.value9)));
        row.SetMember("txt2", VScaleformValue(GetCharacterInfoText(member.value11)));
        row.SetMember("txt3", VScaleformValue(leagues.GetLeagueText(member.Grade())));
        rows.PushBack(row);
    }
    VScaleformValue provider;
    // The row array is passed as the constructor argument of the data provider, so all rows must
    // be in it before the provider is created.
    const VScaleformValueArg source{rows};
    if (!movie->CreateObject(provider, VScaleformMovieInstance::kDataProviderClass, &source)) return;
    if (!list.SetMember("dataProvider", provider))
        CDebugLog::GetInstance()->ShowLog(2, "LeagueEntrustDialog_cl error setmember dataprovider");
    VScaleformValue rowCount;
    // Shrinks the visible rows to the data: a list with 10 rows and 4 members goes to 4, while one
    // with 4 rows and 10 members stays at 4. validateNow then makes the component apply the
    // changes at once.
    if (list.GetMember("rowCount", rowCount) && rowCount.IsNumber() && rowCount.GetNumber() > rows.GetArraySize())
        list.SetMember("rowCount", VScaleformValue(rows.GetArraySize()));
    list.Apply("validateNow");
}

void LeagueEntrustDialog_cl::OnClickConfirm(const std::string& typed)
{
    // Twenty characters and the closing zero. The match below is exact, so a name that had to be
    // cut finds a member only if the cut form is itself a name.
    std::array<char16_t, kMemberNameChars + 1> buffer{};
    Utf8ToWide(buffer.data(), buffer.size(), typed.c_str());
    const std::u16string name(buffer.data());
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    // 0 stands for no match and ends the method below.
    uint32_t target = 0;
    for (const auto& [charId, member] : leagues.GetMembers())
        if (member.name == name)
        {
            target = charId;
            break;
        }
    CNpc* npc = FindLeagueServiceNpc(m_serviceNpcId);
    LeagueManagerDialog_cl* management = FindDialog<LeagueManagerDialog_cl>();
    InGamePanel_cl* panel = GetInGamePanel();
    // Everything the hand-over needs is checked before the first change, so a failure leaves both
    // windows as they were.
    if (target == 0 || !npc || !management || !panel) return;
    // Target and page are set before the toggle, so the management window already has them when it
    // opens.
    management->SetEntrustTarget(target);
    management->SetMode(kLeagueManagerHandOver);
    panel->Toggle(LeagueManagerDialog_cl::kDialogType, npc);
    // Toggle would open a closed window, so it is called just while this one is still open.
    if (IsOpen()) panel->Toggle(kDialogType, nullptr);
}

void LeagueEntrustDialog_cl::_OnClickConfirm(const VOnExternalInterfaceCall& call)
{
    // A missing argument is dropped here and not searched for as a name.
    if (call.Arg(0).IsUndefined()) return;
    OnClickConfirm(call.Arg(0).GetString());
}
