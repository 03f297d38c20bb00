// The play scene's friend messages: the server's friend, block, recommendation, recruit and search lists go to
// the community manager, which the community dialog redraws from; friends added, confirmed, removed, blocked and
// unblocked are announced in the chat window; a friend invitation is answered at once while the player takes no
// friend requests, otherwise the player is asked.
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Community/AddFriendDialog_cl.h"
#include "GameClient/UI/Community/CommunityDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr int32_t kFriendChatChannel = 7;
constexpr int32_t kFriendChatColour = 4;
constexpr uint16_t kFriendInvitationPopup = 2124;
constexpr uint16_t kFriendConfirmedText = 2125;
constexpr uint16_t kFriendRemovedText = 2127;
constexpr uint16_t kBlockedText = 2128;
constexpr uint16_t kUnblockedText = 2129;
// The answers that are texts of their own; any other names the refusing character in text 55107.
constexpr int32_t kOwnTextAnswers[] = {55103, 55114};
constexpr uint16_t kInvitationRefusedText = 55107;
constexpr uint16_t kNobodyFoundPopup = 55104;
constexpr uint8_t kRecruitRegistered = 1;
constexpr uint8_t kRecruitUnregistered = 0;

// Most handlers below log as their last step, so a packet that ReadRecord rejects leaves no line.
// The two invitation handlers, INVITE and INVITE_REQ, log before reading. The name goes in as an
// argument to "%s", so it is never taken as a format string itself.
void LogFriendHandler(const char* name)
{
    CDebugLog::GetInstance()->ShowLog(2, "%s", name);
}

// A friend notice: the text with the name in "{0}", a system line of the chat window; nothing for no text.
void PostFriendNotice(uint16_t textId, const std::u16string& name)
{
    const std::u16string text = FormatUIString(textId, {name});
    if (!text.empty()) AddChatLine(text, kFriendChatChannel, kFriendChatColour);
}

// For a text that is already looked up and has no name to fill in. As in PostFriendNotice, an
// empty text posts no line.
void PostFriendText(const std::u16string& text)
{
    if (!text.empty()) AddChatLine(text, kFriendChatChannel, kFriendChatColour);
}

} // namespace

// A record that cannot be read leaves the manager's friend list as it was. The handler asks for no
// redraw of its own, unlike the recruit and recommendation list handlers.
void PlayScene::receive_eSUB_CMD_FRIEND_LOAD(XPacket& packet)
{
    STFriendList list;
    if (!ReadRecord(packet, list)) return;
    CCommunityManager::GetInstance().ReceiveFriendList(list.friends);
    LogFriendHandler("receive_eSUB_CMD_FRIEND_LOAD");
}

void PlayScene::receive_eSUB_CMD_FRIEND_LOAD_BLOCKLIST(XPacket& packet)
{
    STBlockList list;
    if (!ReadRecord(packet, list)) return;
    CCommunityManager::GetInstance().ReceiveBlockList(list.blocks);
    LogFriendHandler("receive_eSUB_CMD_FRIEND_LOAD_BLOCKLIST");
}

// The answer to an invitation this player sent: the record's value is itself the popup number, and
// the name is handed over for its text.
void PlayScene::receive_eSUB_CMD_FRIEND_INVITE(XPacket& packet)
{
    LogFriendHandler("receive_eSUB_CMD_FRIEND_INVITE");
    STNameResult result;
    if (!ReadRecord(packet, result)) return;
    OpenServerPopup(result.value, result.name.c_str());
}

void PlayScene::receive_eSUB_CMD_FRIEND_INVITE_REQ(XPacket& packet)
{
    LogFriendHandler("receive_eSUB_CMD_FRIEND_INVITE_REQ");
    STNameInfo inviter;
    if (!ReadRecord(packet, inviter)) return;
    // Looked up before the setting is checked because both paths use it: declining needs the entry
    // itself, the popup needs its character id. It is null when the inviter is not in the
    // manager's list.
    const CommunityFriendInfo* entry = CCommunityManager::GetInstance().FindFriendByName(inviter.name);
    if (!CCommunityManager::AcceptsFriendRequests())
    {
        // An inviter without an entry cannot be declined here, so the message ends without an
        // answer or a popup.
        if (entry) CCommunityManager::GetInstance().DeclineRequest(*entry);
        return;
    }
    MessageBoxDialog_cl* box = GetMessageBox();
    // An invitation that arrives while a listed popup is open is not shown and is not queued here,
    // so it does not replace the question already on screen.
    if (!box || box->IsListedPopupOpen()) return;
    // The id is taken out of the entry now, so the answer is built without the list pointer, which
    // may no longer hold when the player clicks. It stays empty for an unknown inviter, and the
    // name then has to identify them.
    std::optional<int32_t> inviterId;
    if (entry) inviterId = static_cast<int32_t>(entry->characterId);
    box->OpenPopup(kFriendInvitationPopup, kFriendInvitationPopup, MakeFriendInvitationAnswer(inviter.name, inviterId),
                   inviter.name.c_str());
}

void PlayScene::receive_eSUB_CMD_FRIEND_INVITE_ACCEPT(XPacket& packet)
{
    STNameResult result;
    if (!ReadRecord(packet, result)) return;
    // A value of zero or less posts nothing but is still logged. For example, 55103 posts its own
    // text, while 55110 is not in the table and posts text 55107 with the name filled in.
    if (result.value > 0)
    {
        // Only a value found in the table is cast to a text id below. Both table values fit in 16
        // bits, so the cast cannot cut one short.
        const bool ownText = std::ranges::find(kOwnTextAnswers, result.value) != std::end(kOwnTextAnswers);
        if (ownText)
            PostFriendText(GetUIString(static_cast<uint16_t>(result.value)));
        else
            PostFriendNotice(kInvitationRefusedText, result.name);
    }
    LogFriendHandler("receive_eSUB_CMD_FRIEND_INVITE_ACCEPT");
}

void PlayScene::receive_eSUB_CMD_FRIEND_ADD(XPacket& packet)
{
    STFriendInfo record;
    if (!ReadRecord(packet, record)) return;
    CCommunityManager& community = CCommunityManager::GetInstance();
    // The entry is stored before anything is redrawn. The recommendations change after the first
    // refresh, so an open dialog is refreshed again below to show both changes.
    community.AddFriend(record);
    community.RefreshCommunityDialog();
    community.RemoveRecommended();
    if (CommunityDialog_cl* dialog = FindDialog<CommunityDialog_cl>())
    {
        // An open dialog shows the new entry at once. A closed one is counted on the quick menu
        // instead, so the player still learns of the change; without a quick menu nothing is
        // counted.
        if (dialog->IsOpen())
            dialog->Refresh();
        else if (QuickMenuDialog_cl* menu = FindDialog<QuickMenuDialog_cl>())
            menu->AddNotifyCount(CommunityDialog_cl::kDialogType);
    }
    // An entry added in any other state, such as a pending request, is stored without a chat line.
    if (record.relationState == CommunityFriendInfo::kFriend) PostFriendNotice(kFriendConfirmedText, record.name);
    LogFriendHandler("receive_eSUB_CMD_FRIEND_ADD");
}

void PlayScene::receive_eSUB_CMD_FRIEND_DELETE(XPacket& packet)
{
    STIntByteResult removal;
    if (!ReadRecord(packet, removal)) return;
    CCommunityManager& community = CCommunityManager::GetInstance();
    const auto characterId = static_cast<uint32_t>(removal.value);
    // An id that is not in the list changes nothing and is only logged, so a repeated removal does
    // no harm to the list.
    if (const CommunityFriendInfo* entry = community.FindFriend(characterId))
    {
        // The notice comes before DeleteFriend because its name is read from the entry, which may
        // be gone afterwards. A pending entry, or a removal whose result is zero, is still deleted
        // but not announced.
        if (removal.result != 0 && entry->relationState == CommunityFriendInfo::kFriend)
            PostFriendNotice(kFriendRemovedText, entry->name);
        community.DeleteFriend(characterId);
        community.RefreshCommunityDialog();
    }
    LogFriendHandler("receive_eSUB_CMD_FRIEND_DELETE");
}

void PlayScene::receive_eSUB_CMD_FRIEND_BLOCK_ADD(XPacket& packet)
{
    STBlockInfo block;
    if (!ReadRecord(packet, block)) return;
    CCommunityManager& community = CCommunityManager::GetInstance();
    community.AddBlock(block);
    // Both changes are made before the one refresh, so the dialog is redrawn from the final state.
    community.RemoveRecommended();
    community.RefreshCommunityDialog();
    PostFriendNotice(kBlockedText, block.name);
    LogFriendHandler("receive_eSUB_CMD_FRIEND_BLOCK_ADD");
}

void PlayScene::receive_eSUB_CMD_FRIEND_BLOCK_DEL(XPacket& packet)
{
    STNameResult unblocked;
    if (!ReadRecord(packet, unblocked)) return;
    // The name comes from the packet and not from the block entry, so the notice does not depend
    // on the entry still existing. The record's value is not used.
    PostFriendNotice(kUnblockedText, unblocked.name);
    CCommunityManager& community = CCommunityManager::GetInstance();
    community.DeleteBlock(unblocked.name);
    community.RefreshCommunityDialog();
    LogFriendHandler("receive_eSUB_CMD_FRIEND_BLOCK_DEL");
}

void PlayScene::receive_eSUB_CMD_FRIEND_UPDATE_INFO(XPacket& packet)
{
    STFriendInfo record;
    if (!ReadRecord(packet, record)) return;
    CCommunityManager& community = CCommunityManager::GetInstance();
    const CommunityFriendInfo* entry = community.FindFriend(static_cast<uint32_t>(record.characterId));
    // The stored state is compared before UpdateFriendInfo receives the new record, since the
    // notice depends on the old one. Pending to friend is announced; an update for someone who is
    // already a friend, or is not in the list, is silent.
    if (entry && entry->relationState == CommunityFriendInfo::kPendingRequest &&
        record.relationState == CommunityFriendInfo::kFriend)
        PostFriendNotice(kFriendConfirmedText, record.name);
    community.UpdateFriendInfo(record);
    community.RefreshCommunityDialog();
    LogFriendHandler("receive_eSUB_CMD_FRIEND_UPDATE_INFO");
}

void PlayScene::receive_eSUB_CMD_FRIEND_INFO(XPacket& packet)
{
    STFriendDetailInfo reply;
    if (!ReadRecord(packet, reply)) return;
    if (AnotherInfoDialog_cl* dialog = FindDialog<AnotherInfoDialog_cl>())
    {
        // Toggle is called only for a closed dialog, as it would otherwise close one the player
        // already has open. The contents are set after opening, and also when there is no in-game
        // panel to open it.
        if (!dialog->IsOpen() && m_inGamePanel) m_inGamePanel->Toggle(AnotherInfoDialog_cl::kDialogType, nullptr);
        dialog->SetLevelAndTitles(reply.detail.level, reply.values[0], reply.values[1]);
        dialog->SetCharacterInfo(reply.detail);
    }
    LogFriendHandler("receive_eSUB_CMD_FRIEND_INFO");
}

void PlayScene::receive_eSUB_CMD_FRIEND_FIND(XPacket& packet)
{
    STFriendFindInfo found;
    if (!ReadRecord(packet, found)) return;
    // An empty result opens the popup and leaves the manager's previous result in place.
    if (found.found.empty())
        OpenClosingPopup(kNobodyFoundPopup);
    else
    {
        // The result is stored first, because RefreshFindResult is given no list and has to find
        // it already in the manager.
        CCommunityManager::GetInstance().ReceiveFindResult(found.found);
        if (const AddFriendDialog_cl* dialog = FindDialog<AddFriendDialog_cl>()) dialog->RefreshFindResult();
    }
    LogFriendHandler("receive_eSUB_CMD_FRIEND_FIND");
}

void PlayScene::receive_eSUB_CMD_FRIEND_RECRUIT_LIST(XPacket& packet)
{
    STRecruitList list;
    if (!ReadRecord(packet, list)) return;
    CCommunityManager& community = CCommunityManager::GetInstance();
    // The new list must be in the manager before the refresh, which takes no data of its own.
    community.ReceiveRecruitList(list.recruits);
    community.RefreshCommunityDialog();
    LogFriendHandler("receive_eSUB_CMD_FRIEND_RECRUIT_LIST");
}

// The packet body is not read: the arrival of the message is enough, and the page is refreshed
// with the fixed registered value 1. The DEL handler does the same with 0.
void PlayScene::receive_eSUB_CMD_FRIEND_RECRUIT_ADD(XPacket&)
{
    CCommunityManager::GetInstance().RefreshRecruitPage(kRecruitRegistered);
    LogFriendHandler("receive_eSUB_CMD_FRIEND_RECRUIT_ADD");
}

void PlayScene::receive_eSUB_CMD_FRIEND_RECRUIT_DEL(XPacket&)
{
    CCommunityManager::GetInstance().RefreshRecruitPage(kRecruitUnregistered);
    LogFriendHandler("receive_eSUB_CMD_FRIEND_RECRUIT_DEL");
}

void PlayScene::receive_eSUB_CMD_FRIEND_RECRUIT_INFO(XPacket& packet)
{
    STByteInfo registered;
    if (!ReadRecord(packet, registered)) return;
    // Here the server's byte supplies the state that the ADD and DEL handlers pass as constants.
    CCommunityManager::GetInstance().RefreshRecruitPage(registered.value);
    LogFriendHandler("receive_eSUB_CMD_FRIEND_RECRUIT_INFO");
}

void PlayScene::receive_eSUB_CMD_FRIEND_RECOMMAND_LIST(XPacket& packet)
{
    STRecommendList list;
    if (!ReadRecord(packet, list)) return;
    CCommunityManager& community = CCommunityManager::GetInstance();
    // Stored before the refresh, for the same reason as the recruit list.
    community.ReceiveRecommendList(list.recommends);
    community.RefreshCommunityDialog();
    LogFriendHandler("receive_eSUB_CMD_FRIEND_RECOMMAND_LIST");
}
