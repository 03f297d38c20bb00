/*
 * Runs the friend search between the movie, the community manager and the server. Movie callbacks
 * turn a search or a list click into packets, while the results stay in the community manager,
 * where RefreshFindResult reads them to draw the list. Enter takes the button's path through the
 * movie, so the typed text is read in one place. Closing empties the results, and an opening
 * starts with a blank input field.
 */
#include "GameClient/UI/Community/AddFriendDialog_cl.h"

#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Community/CommunityWindowSound.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
// Handed to SetAddFriendText by position, so a change of order here moves the labels in the movie.
constexpr uint16_t kAddFriendTexts[] = {2545, 2108, 2541, 2111};
constexpr uint16_t kAddFriendLevelText = 2122;

void OpenAddFriendNotice(uint16_t popupId)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, nullptr);
}
} // namespace

const MovieCallbackRows<AddFriendDialog_cl> AddFriendDialog_cl::kCallbacks = {
    {"onClickFriendSearchEvent", 1, &AddFriendDialog_cl::_OnClickSearch},
    MovieCallback<AddFriendDialog_cl>::Ignored("onClickFriendReset"),
    {"onClickAddFriendList", 1, &AddFriendDialog_cl::_OnClickList},
};

void AddFriendDialog_cl::Open(VTypedObject* argument)
{
    QuillmarshDialogBase_cl::Open(argument);
    if (!m_openedOnce)
    {
        m_openedOnce = true;
        InvokeRoot("SetAddFriendText", VScaleformValueArg{VScaleformValue(GetUIString(kAddFriendTexts[0])),
                                                          VScaleformValue(GetUIString(kAddFriendTexts[1])),
                                                          VScaleformValue(GetUIString(kAddFriendTexts[2])),
                                                          VScaleformValue(GetUIString(kAddFriendTexts[3]))});
    }
    InvokeRoot("SetAddFriendTextInput", VScaleformValueArg{VScaleformValue(u"")});
    RefreshFindResult();
    PlayCommunityWindowSound(kCommunityOpenSound);
}

void AddFriendDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    CCommunityManager::GetInstance().ClearFindResults();
    PlayCommunityWindowSound(kCommunityCloseSound);
}

void AddFriendDialog_cl::ClearAll()
{
    if (!m_openedOnce) return;
    CCommunityManager::GetInstance().Clear();
    RefreshFindResult();
}

bool AddFriendDialog_cl::OnEnterEvent()
{
    // The movie carries out the click and calls back into _OnClickSearch with the typed text, so
    // it has to be there first.
    if (!IsOpen() || !HasMovieValue(kRootClip)) return false;
    InvokeRoot("DispatchClickSearchEvent");
    return true;
}

void AddFriendDialog_cl::RefreshFindResult() const
{
    if (!HasMovieValue(kRootClip)) return;
    InvokeRoot("FriendListClear");
    // The id goes along as the fourth value because a click hands an id back to _OnClickList.
    for (const CommunityFriendInfo& entry : CCommunityManager::GetInstance().GetFindResults())
        InvokeRoot("AddFriendList",
                   VScaleformValueArg{VScaleformValue(entry.name),
                                      VScaleformValue(FormatUIStringNumber(kAddFriendLevelText, entry.level)),
                                      VScaleformValue(entry.locationText), VScaleformValue(entry.characterId)});
}

void AddFriendDialog_cl::InviteListed(uint32_t characterId) const
{
    const CCommunityManager& community = CCommunityManager::GetInstance();
    // The friend test comes first, so an id found in both lists shows the friend notice; either
    // match ends the call without a packet.
    if (community.FindFriend(characterId))
    {
        OpenAddFriendNotice(kAlreadyFriendPopup);
        return;
    }
    if (community.FindBlock(characterId))
    {
        OpenAddFriendNotice(kBlockedPopup);
        return;
    }
    // The invite packet carries a name while the click gives an id, so the results are searched;
    // an id that is no longer listed sends nothing.
    for (const CommunityFriendInfo& entry : community.GetFindResults())
        if (entry.characterId == characterId)
        {
            CPacketParser::ClientSocket().send_eSUB_CMD_FRIEND_INVITE(entry.name);
            return;
        }
}

void AddFriendDialog_cl::_OnClickSearch(const VOnExternalInterfaceCall& call)
{
    CPacketParser::ClientSocket().send_eSUB_CMD_FRIEND_FIND(call.Arg(0).GetStringW());
}

void AddFriendDialog_cl::_OnClickList(const VOnExternalInterfaceCall& call)
{
    InviteListed(static_cast<uint32_t>(call.Arg(0).GetInt()));
}
