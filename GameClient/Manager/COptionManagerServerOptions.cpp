// The options that follow the player across machines: a 64-byte text block stored by the server. Byte 0 is
// the version digit; bytes 1 to 27 hold items 1 to 27, each written in decimal at its own place, so that each
// item overwrites the end of the one before.
#include "GameClient/Manager/COptionManager.h"

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CharacterRecords.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

namespace
{
constexpr char kServerOptionVersion = '5';
constexpr int32_t kCameraModeItem = 1;
constexpr int32_t kCameraSensitivityItem = 17;
constexpr int32_t kSkillNavigationItem = 19;

// The items that are switches (stored as 1 only for the digit 1); the others keep their digit.
constexpr int32_t kSwitchItems[] = {2, 3, 7, 11, 12, 13, 14, 15, 16, 20, 25};

bool IsSwitchItem(int32_t item)
{
    return std::find(std::begin(kSwitchItems), std::end(kSwitchItems), item) != std::end(kSwitchItems);
}

bool IsServerOptionItem(int32_t item)
{
    return item >= 1 && item <= COptionManager::kServerOptionItemCount;
}
} // namespace

int32_t* COptionManager::NamedServerOption(int32_t item)
{
    return const_cast<int32_t*>(std::as_const(*this).NamedServerOption(item));
}

const int32_t* COptionManager::NamedServerOption(int32_t item) const
{
    if (item == kCameraSensitivityItem) return &m_iCameraSensitivity;
    if (item == kSkillNavigationItem) return &m_iSkillNavigation;
    return nullptr;
}

void COptionManager::SetServerOptionItem(int32_t item, int32_t value)
{
    if (!IsServerOptionItem(item)) return;
    if (item == kCameraModeItem)
        value = 1;
    else if (IsSwitchItem(item))
        value = value == 1 ? 1 : 0;
    if (int32_t* named = NamedServerOption(item)) *named = value;
    m_serverOptionItems[item] = value;
}

int32_t COptionManager::GetServerOptionItemValue(int32_t item) const
{
    if (!IsServerOptionItem(item)) return 0;
    const int32_t* named = NamedServerOption(item);
    return named ? *named : m_serverOptionItems[item];
}

std::string COptionManager::GetServerOptionItem(int32_t item) const
{
    return IsServerOptionItem(item) ? std::to_string(GetServerOptionItemValue(item)) : std::string();
}

std::array<char, COptionManager::kServerOptionTextSize> COptionManager::BuildServerOptionText() const
{
    std::array<char, kServerOptionTextSize> text{};
    text[0] = kServerOptionVersion;
    for (int32_t item = 1; item <= kServerOptionItemCount; ++item)
    {
        const std::string digits = GetServerOptionItem(item);
        const size_t room = text.size() - static_cast<size_t>(item) - 1; // the last byte stays 0
        std::memcpy(text.data() + item, digits.data(), std::min(digits.size(), room));
    }
    return text;
}

void COptionManager::ApplyServerOptionString(const char* text)
{
    if (!text) return;
    // A copy written by an older client is replaced by this client's values.
    if (text[0] < kServerOptionVersion)
    {
        SendLoginOptionUpdate();
        return;
    }
    for (int32_t item = 1; item <= kServerOptionItemCount; ++item)
        SetServerOptionItem(item, text[item] - '0');
}

namespace
{
STOptionInfo ToOptionBlock(const std::array<char, COptionManager::kServerOptionTextSize>& text)
{
    STOptionInfo block;
    static_assert(sizeof(block.values) == COptionManager::kServerOptionTextSize);
    std::memcpy(block.values.data(), text.data(), text.size());
    return block;
}
} // namespace

void COptionManager::SendLoginOptionUpdate() const
{
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_LOGIN_OPTION_UPDATE(ToOptionBlock(BuildServerOptionText()));
}

void COptionManager::SendOptionUpdate() const
{
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_OPTION_UPDATE(ToOptionBlock(BuildServerOptionText()));
}
