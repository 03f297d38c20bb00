// The cultivation window's second tab: the friends who helped the pot, its "new" mark while the owner has not
// seen every helper (opening the tab tells the server how many he has seen), and the right-click menu on a helper:
// character information, a whisper, a friend invitation.
#include "GameClient/UI/MyRoom/CultivationDialog_cl.h"

#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr const char* kHelperNewMark = "tab1.NewMark";
// The icon number sent to the movie is bytes[0] + 6 * bytes[1]: bytes 2 and 1 give 8. Two pairs
// can't share a number as long as bytes[0] stays below 6.
constexpr int32_t kHelperIconsPerSet = 6;
// OpenHelperMenu hands these three values to the menu and OnRightMenuSelect switches on them, so a
// new entry needs its constant in both places.
constexpr int32_t kHelperChoiceInformation = 0;
constexpr int32_t kHelperChoiceWhisper = 1;
constexpr int32_t kHelperChoiceInvite = 2;
constexpr uint16_t kHelperInformationText = 501;
constexpr uint16_t kHelperWhisperText = 642;
constexpr uint16_t kHelperInviteText = 506;

// pollenFlag counts the helpers the owner has already seen. With 3 seen of 5 the result is true;
// at 5 of 5, or with no helpers at all, it is false.
bool HasUnseenPotHelpers(const STPollenInfo& pollen)
{
    return pollen.pollenFlag < pollen.helpers.size();
}
} // namespace

// Sends one SetHelper call per helper, numbered from 0 in the order of the vector. OpenHelperMenu
// indexes the same vector, so sorting or filtering the rows here would make a click pick another
// helper.
void CultivationDialog_cl::SetHelperList() const
{
    const STPollenInfo* pollen = FindPollen();
    if (!pollen || !HasMovieValue(kRootClip)) return;
    int32_t position = 0;
    for (const STPollenHelper& helper : pollen->helpers)
        InvokeRoot("SetHelper", VScaleformValueArg{VScaleformValue(position++),
                                                   VScaleformValue(helper.bytes[0] + kHelperIconsPerSet * helper.bytes[1]),
                                                   VScaleformValue(helper.userName)});
}

void CultivationDialog_cl::UpdateNewMark() const
{
    VScaleformValue mark;
    if (!GetMovieValue(kRootClip).GetMember(kHelperNewMark, mark)) return;
    const STPollenInfo* pollen = FindPollen();
    // A pot that can't be found hides the mark instead of leaving its last state.
    mark.SetMember("visible", VScaleformValue(pollen != nullptr && HasUnseenPotHelpers(*pollen)));
}

// Looks the pot up in the manager itself, because the dialog's FindPollen returns a const record
// and the seen count is written here. Index 0 means no pot.
void CultivationDialog_cl::OnChangeCultivationTab(const VOnExternalInterfaceCall& call)
{
    STPollenInfo* pollen = m_pollenIndex != 0 ? CMyRoomMgr::GetInstance().FindPollen(m_pollenIndex) : nullptr;
    if (!pollen || call.Arg(0).GetNumber() != kHelperTab || !HasUnseenPotHelpers(*pollen)) return;
    const uint8_t seen = static_cast<uint8_t>(pollen->helpers.size());
    CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_POLLEN_56(m_pollenIndex, seen);
    // Stored without waiting for an answer, so opening the tab again sends nothing until another
    // helper arrives: with 3 seen of 5, the first opening sends 5 and the next finds 5 of 5.
    pollen->pollenFlag = seen;
}

void CultivationDialog_cl::OnRightClickHelper(const VOnExternalInterfaceCall& call)
{
    const double index = call.Arg(0).GetNumber();
    // The range is tested before the cast, since converting a double that doesn't fit an int32_t
    // is undefined. NaN fails both comparisons and becomes -1 too, which OpenHelperMenu rejects.
    OpenHelperMenu(index >= 0.0 && index < 256.0 ? static_cast<int32_t>(index) : -1);
}

void CultivationDialog_cl::OpenHelperMenu(int32_t index)
{
    InGamePanel_cl* panel = GetInGamePanel();
    const STPollenInfo* pollen = FindPollen();
    if (!panel || !panel->HasMovieValue(InGamePanel_cl::kIconManagerClip) || !pollen) return;
    if (index < 0 || static_cast<size_t>(index) >= pollen->helpers.size()) return;
    // Set only after every check has passed, so a rejected click keeps the earlier selection.
    // OnRightMenuSelect reads it to know whom the menu was opened on.
    m_selectedHelper = index;
    panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "RightMenuType", VScaleformValueArg{kHelperMenuType});
    // The arguments go in three groups of three, in matching order: the labels, the choice values,
    // then a true for each entry.
    panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "RightMenuOpen",
                       VScaleformValueArg{VScaleformValue(GetUIString(kHelperInformationText)),
                                          VScaleformValue(GetUIString(kHelperWhisperText)),
                                          VScaleformValue(GetUIString(kHelperInviteText)), VScaleformValue(kHelperChoiceInformation),
                                          VScaleformValue(kHelperChoiceWhisper), VScaleformValue(kHelperChoiceInvite),
                                          VScaleformValue(true), VScaleformValue(true), VScaleformValue(true)});
}

// Ignores the slot index and works on the helper stored by OpenHelperMenu. The bounds are tested
// again because the pot's list may have changed while the menu was open.
void CultivationDialog_cl::OnRightMenuSelect(int32_t, int32_t entry)
{
    const STPollenInfo* pollen = FindPollen();
    if (!pollen || m_selectedHelper < 0 || static_cast<size_t>(m_selectedHelper) >= pollen->helpers.size()) return;
    const STPollenHelper helper = pollen->helpers[static_cast<size_t>(m_selectedHelper)];
    switch (entry)
    {
    case kHelperChoiceInformation:
        CPacketParser::ClientSocket().send_eSUB_CMD_OTHER_CHARACTER_INFO(static_cast<uint32_t>(helper.value), 1, 1);
        break;
    case kHelperChoiceWhisper:
        if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        {
            // ToggleChatInput flips the state, so calling it with the input already open would
            // close it just before the whisper target is set.
            if (!chat->IsWriteMode()) chat->ToggleChatInput();
            chat->SetDropdownSelected(ChattingDialog_cl::kWhisperChannel, helper.userName);
        }
        break;
    case kHelperChoiceInvite:
        // The friend list is searched by the helper's number, while the invitation below goes out
        // by name. An existing friend gets only the notice, and no request is sent.
        if (CCommunityManager::GetInstance().FindFriend(static_cast<uint32_t>(helper.value)))
        {
            if (MessageBoxDialog_cl* box = GetMessageBox())
                box->OpenPopup(kAlreadyFriendPopup, kAlreadyFriendPopup, [](int32_t) { return true; });
        }
        else
            CPacketParser::ClientSocket().send_eSUB_CMD_FRIEND_INVITE(helper.userName);
        break;
    default:
        break;
    }
}
