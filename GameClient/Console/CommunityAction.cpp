/*
 * Answers one question per call by building a single text line from the community manager or the
 * mail dialog and sending it through ShowCommunity, which adds the common prefix. Names and
 * location texts are held as UTF-16 and converted to UTF-8 on the way into the line. An unknown or
 * missing word logs nothing and returns false.
 */
#include "GameClient/Console/CommunityAction.h"

#include <string>

#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

namespace
{
void ShowCommunity(const std::string& line)
{
    // The line goes in as an argument, not as the format, so a percent sign in a player's name is
    // printed as it stands.
    CDebugLog::GetInstance()->ShowLog(0, "Community>> %s", line.c_str());
}

std::string NameAndId(const std::u16string& name, uint32_t characterId)
{
    return OS::Utf16ToUtf8(name) + "(" + std::to_string(characterId) + ")";
}

void ShowFriends()
{
    std::string line = "friends";
    // A semicolon closes each entry, since names and location texts may themselves contain spaces.
    // An empty list logs the bare word "friends".
    for (const CommunityFriendInfo& entry : CCommunityManager::GetInstance().GetFriendList())
        line += " " + NameAndId(entry.name, entry.characterId) + " state " + std::to_string(entry.relationState) +
                (entry.online ? " online" : " offline") + " [" + OS::Utf16ToUtf8(entry.locationText) + "|" +
                OS::Utf16ToUtf8(entry.locationDetailText) + "];";
    ShowCommunity(line);
}

void ShowBlocks()
{
    std::string line = "blocks";
    for (const CommunityBlockInfo& entry : CCommunityManager::GetInstance().GetBlockList())
        line += " " + NameAndId(entry.name, entry.characterId) + " " + std::to_string(entry.blockValue) + ";";
    ShowCommunity(line);
}

void ShowMail()
{
    const MailMainDialog_cl* mailBox = FindDialog<MailMainDialog_cl>();
    // The mail lists belong to the dialog, so without it there is nothing to count and the line
    // says "mail none".
    if (!mailBox)
    {
        ShowCommunity("mail none");
        return;
    }
    std::string line = "mail unread(" + std::to_string(mailBox->GetReceivedUnread()) + ", " +
                       std::to_string(mailBox->GetAccountUnread()) + ")";
    for (int32_t kind = 0; kind < static_cast<int32_t>(MailMainDialog_cl::kListCount); ++kind)
    {
        // Both words must end in the opening parenthesis, because the loop below looks at the
        // line's last character to tell the first id from later ones. Ids 3 and 8 in a complete
        // list 0 give " list0 loaded(3 8)".
        line += " list" + std::to_string(kind) + (mailBox->IsListComplete(kind) ? " loaded(" : " open(");
        // The list pointer is dereferenced unchecked, which relies on kind staying below
        // kListCount.
        for (const MailEntry& mail : *mailBox->GetList(kind))
            line += (line.back() == '(' ? "" : " ") + std::to_string(mail.mailId);
        line += ")";
    }
    ShowCommunity(line);
}
} // namespace

bool CommunityAction::Do(const VArgList& args)
{
    const std::string what = args.GetText(0);
    if (what == "friends")
        ShowFriends();
    else if (what == "blocks")
        ShowBlocks();
    else if (what == "requests")
        ShowCommunity("requests " + std::to_string(CCommunityManager::GetInstance().CountPendingRequests()));
    else if (what == "mail")
        ShowMail();
    else
        return false;
    return true;
}

