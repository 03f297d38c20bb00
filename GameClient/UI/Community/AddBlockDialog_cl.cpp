/*
 * Turns a typed character name into a block request. Open sets the movie's texts and empties the
 * name field; the movie's click event brings the name to RequestBlock, which ignores it, refuses
 * it, asks first or passes it to SendBlock. SendBlock is static and looks the dialog up again,
 * because the answer to the question may come when the window is no longer open.
 */
#include "GameClient/UI/Community/AddBlockDialog_cl.h"

#include "GameClient/UI/Community/CommunityWindowSound.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr uint16_t kBlockTitleText = 2119;
constexpr uint16_t kBlockNameLabelText = 2120;
constexpr uint16_t kBlockButtonText = 2121;
constexpr int32_t kBlockConfirmButton = 0;
constexpr const char16_t* kNameFieldLabel = u"Character Name";
} // namespace

const MovieCallbackRows<AddBlockDialog_cl> AddBlockDialog_cl::kCallbacks = {
    {"onClickBlackFriendEvent", 1, &AddBlockDialog_cl::_OnClickBlockEvent},
};

void AddBlockDialog_cl::Open(VTypedObject* argument)
{
    QuillmarshDialogBase_cl::Open(argument);
    if (!m_textsShown)
    {
        InvokeRoot("SetBlockFriendText",
                   VScaleformValueArg{VScaleformValue(GetUIString(kBlockTitleText)), VScaleformValue(kNameFieldLabel),
                                      VScaleformValue(GetUIString(kBlockNameLabelText)),
                                      VScaleformValue(GetUIString(kBlockButtonText))});
        m_textsShown = true;
    }
    // Without the root clip there is no field to empty, and the opening sound is left out too.
    if (!HasMovieValue(kRootClip)) return;
    InvokeRoot("SetBlockFriendTextInput", VScaleformValueArg{VScaleformValue(u"")});
    PlayCommunityWindowSound(kCommunityOpenSound);
}

void AddBlockDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    PlayCommunityWindowSound(kCommunityCloseSound);
}

bool AddBlockDialog_cl::OnEnterEvent()
{
    // False reports Enter as not handled, when the dialog is closed or its clip is not there.
    if (!IsOpen() || !HasMovieValue(kRootClip)) return false;
    // The typed name lives in the movie, so Enter is passed on to it instead of calling
    // RequestBlock from here.
    InvokeRoot("DispatchClickBlockEvent");
    return true;
}

void AddBlockDialog_cl::RequestBlock(const std::u16string& name)
{
    // The player's name is stored as UTF-8 and converted for an exact comparison with the typed
    // UTF-16 text.
    if (!LocalPlayerView::Exists() || name == OS::Utf8ToUtf16(LocalPlayerView::Name())) return;
    const CCommunityManager& community = CCommunityManager::GetInstance();
    MessageBoxDialog_cl* box = GetMessageBox();
    // Tested before the friend list, so a name found in both gets the notice and not the question.
    if (community.FindBlockByName(name))
    {
        if (box) box->OpenPopup(kAlreadyBlockedPopup, kAlreadyBlockedPopup, nullptr);
        return;
    }
    const CommunityFriendInfo* entry = community.FindFriendByName(name);
    // A friend whose state needs no question, like a name that is no friend at all, falls through
    // to the direct send below.
    if (entry && CommunityStateAsksConfirm(entry->relationState))
    {
        if (box)
            box->OpenPopup(kBlockFriendPopup, kBlockFriendPopup,
                           [name](int32_t button)
                           {
                               // The lambda holds its own copy of the name, since the answer can
                               // arrive after RequestBlock has returned. Any button other than 0
                               // sends nothing.
                               if (button == kBlockConfirmButton) SendBlock(name);
                               return true;
                           });
        return;
    }
    SendBlock(name);
}

// A sent request closes the window (when it is still open); a name the request cannot carry (empty, or longer
// than its field) is not sent, and the window stays for another.
void AddBlockDialog_cl::SendBlock(const std::u16string& name)
{
    if (!CPacketParser::ClientSocket().send_eSUB_CMD_FRIEND_BLOCK_ADD(name)) return;
    const AddBlockDialog_cl* dialog = FindDialog<AddBlockDialog_cl>();
    InGamePanel_cl* panel = GetInGamePanel();
    // On a window that is already closed Toggle would open it again, so IsOpen is asked first.
    if (dialog && dialog->IsOpen() && panel) panel->Toggle(kDialogType, nullptr);
}

void AddBlockDialog_cl::_OnClickBlockEvent(const VOnExternalInterfaceCall& call)
{
    RequestBlock(call.Arg(0).GetStringW());
}
