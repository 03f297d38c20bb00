// What the game options let through (names, speech bubbles, whispers, requests and invitations), and the
// choice and colour texts the option dialogs and the chat window show.
#include "GameClient/Manager/COptionManager.h"

#include <iterator>
#include <span>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/OptionFiles.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"

namespace
{
// The two setting values PassesReceiveFilter knows. Another value, such as 2, lets nobody through.
constexpr int32_t kShowAll = 0;
constexpr int32_t kShowCompany = 1;

// True for the player, a party member or a force member. Without an object manager the first test
// is skipped, and party and force are still asked.
bool IsOwnCompany(uint32_t characterId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return (objects && characterId == objects->GetMyPlayerID()) ||
           CParty::GetInstance().IsPartyMember(characterId, static_cast<uint32_t>(-1)) != 0 ||
           CForceMgr::GetInstance().FindMember(characterId);
}

// Callers work out restrictedPass before the call, so their lookup runs even when the setting lets
// everyone through. What it means is up to the caller: own company for names and bubbles, friends
// for whispers, requests and invitations. With setting 1 it decides alone; with setting 2 even a
// friend is turned away.
bool PassesReceiveFilter(int32_t setting, bool restrictedPass)
{
    if (setting == kShowAll) return true;
    return setting == kShowCompany && restrictedPass;
}

// Takes red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7, and drops the top byte:
// 0x80FF8040 becomes "FF8040".
std::u16string ColorHex(uint32_t color)
{
    return OS::Utf8ToUtf16(OS::Format("%02X%02X%02X", (color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF));
}

struct ChatColorSlotRow
{
    int32_t chatType;
    int32_t slot;
};

// Several chat types may share a colour slot, as 3 and 15 share slot 1. A type without a row has
// no colour here.
constexpr ChatColorSlotRow kChatColorSlots[] = {{1, 0}, {3, 1}, {15, 1}, {4, 2}, {5, 3}, {7, 4}, {8, 5}};

constexpr uint16_t kChoiceSet1[] = {22002, 22003, 22005};
constexpr uint16_t kChoiceSet2[] = {22002, 22004, 22005};
constexpr uint16_t kChoiceSet3[] = {22007, 22008};
constexpr uint16_t kChoiceSet4[] = {22006, 22013, 22014, 22008};
constexpr uint16_t kChoiceSet5[] = {22013, 22014};
constexpr uint16_t kChoiceSet6[] = {22009, 22008};
constexpr uint16_t kChoiceSet7[] = {22016, 22017, 22018};
constexpr uint16_t kChoiceSet8[] = {22033, 22034};
constexpr uint16_t kChoiceSet9[] = {49606, 49607};
constexpr uint16_t kChoiceSet10[] = {49608, 49609};
// The position gives the set number, counted from 1, so a row put in the middle renumbers the sets
// after it.
constexpr std::span<const uint16_t> kChoiceSets[] = {kChoiceSet1, kChoiceSet2, kChoiceSet3, kChoiceSet4,
                                                     kChoiceSet5, kChoiceSet6, kChoiceSet7, kChoiceSet8,
                                                     kChoiceSet9, kChoiceSet10};
// 0 stands for an empty text.
constexpr uint16_t kExtraChoiceSet1[] = {22026, 22027, 22028, 0};
constexpr uint16_t kExtraChoiceSet2[] = {22012, 22026, 22027, 22028};
constexpr std::span<const uint16_t> kExtraChoiceSets[] = {kExtraChoiceSet1, kExtraChoiceSet2};

// Adds to texts without clearing it, and adds nothing for a set number out of range. Set 3 reads
// sets[2] and adds the texts of 22007 and 22008 in that order.
void AppendChoiceTexts(std::span<const std::span<const uint16_t>> sets, int32_t set, std::vector<std::u16string>& texts)
{
    if (set < 1 || set > static_cast<int32_t>(sets.size())) return;
    for (const uint16_t id : sets[set - 1])
    {
        // One entry is added for each id, whatever the lookup returns, so a choice's index in the
        // set is also its index among the added texts.
        std::u16string text;
        if (id != 0) OptionFiles::FindUIText(id, text);
        texts.push_back(text);
    }
}
} // namespace

bool COptionManager::IsCharacterNameVisible(uint32_t characterId) const
{
    return PassesReceiveFilter(m_gameOption.m_iCharacterNameShow, IsOwnCompany(characterId));
}

bool COptionManager::IsChatBubbleVisible(uint32_t characterId) const
{
    return PassesReceiveFilter(m_gameOption.m_iChattingBubbleShow, IsOwnCompany(characterId));
}

// A null name counts as no friend, so it passes only when whispers from everyone are let in.
bool COptionManager::AcceptWhisperFrom(const char16_t* senderName) const
{
    return PassesReceiveFilter(m_gameOption.m_iWhisperMsgRecv,
                  senderName && CCommunityManager::GetInstance().FindFriendByName(senderName));
}

// Setting 1 means friends here, not the party or force as for names and bubbles.
bool COptionManager::AcceptTradeRequestFrom(uint32_t characterId) const
{
    return PassesReceiveFilter(m_gameOption.m_iPersonalTradeRecv, CCommunityManager::GetInstance().FindFriend(characterId));
}

bool COptionManager::AcceptPartyInviteFrom(uint32_t characterId) const
{
    return PassesReceiveFilter(m_gameOption.m_iPartyInviteRecv, CCommunityManager::GetInstance().FindFriend(characterId));
}

bool COptionManager::AcceptLeagueInviteFrom(uint32_t characterId) const
{
    return PassesReceiveFilter(m_gameOption.m_iLeagueInviteRecv, CCommunityManager::GetInstance().FindFriend(characterId));
}

// A chat type without a row leaves text as the caller passed it.
void COptionManager::GetChatColorHex(int32_t chatType, std::u16string& text) const
{
    for (const ChatColorSlotRow& row : kChatColorSlots)
        if (row.chatType == chatType) text = ColorHex(m_chatOption.GetColor(row.slot));
}

void COptionManager::GetSystemMessageColorHex(int32_t index, std::u16string& text) const
{
    // The system message colours lie behind the chat colours in the same list, so index 0 reads
    // slot kChatColorCount. An index outside the range leaves text unchanged.
    constexpr int32_t kSystemColorCount = CChattingOption::kColorCount - CChattingOption::kChatColorCount;
    if (index >= 0 && index < kSystemColorCount) text = ColorHex(m_chatOption.GetColor(CChattingOption::kChatColorCount + index));
}

void COptionManager::GetChoiceTexts(int32_t set, std::vector<std::u16string>& texts) const
{
    AppendChoiceTexts(kChoiceSets, set, texts);
}

// Numbered apart from GetChoiceTexts: set 1 here is kExtraChoiceSet1, and only 1 and 2 exist.
void COptionManager::GetExtraChoiceTexts(int32_t set, std::vector<std::u16string>& texts) const
{
    AppendChoiceTexts(kExtraChoiceSets, set, texts);
}
