#include "GameClient/Network/CProtocolSettings.h"

#include "GameClient/Network/CScrambleKeyTable.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/ProfileIni.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

namespace
{
constexpr size_t kValueBufferSize = 1024;
constexpr size_t kHexDigitsPerEntry = 8;

std::string ReadValue(const std::string& path, const char* key)
{
    return OS::GetPrivateProfileString(CProtocolSettings::kSection, key, "", path.c_str(), kValueBufferSize);
}

std::vector<std::string> SplitList(const std::string& text)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : text)
    {
        if (c == ',' || c == ' ')
        {
            if (!current.empty())
                parts.push_back(current);
            current.clear();
        }
        else
        {
            current += c;
        }
    }
    if (!current.empty())
        parts.push_back(current);
    return parts;
}
} // namespace

CProtocolSettings::CProtocolSettings()
{
    ResetToDefaults();
}

CProtocolSettings::~CProtocolSettings() = default;

CProtocolSettings::CProtocolSettings(const CProtocolSettings& other)
    : m_keys(std::make_unique<CScrambleKeyTable>(*other.m_keys)), m_pattern(other.m_pattern), m_slots(other.m_slots)
{
}

CProtocolSettings& CProtocolSettings::operator=(const CProtocolSettings& other)
{
    m_keys = std::make_unique<CScrambleKeyTable>(*other.m_keys);
    m_pattern = other.m_pattern;
    m_slots = other.m_slots;
    return *this;
}

CProtocolSettings& CProtocolSettings::GetInstance()
{
    static CProtocolSettings instance;
    return instance;
}

std::string CProtocolSettings::DefaultPattern()
{
    return "QmKeepAlive-Pattern";
}

std::array<uint8_t, CProtocolSettings::kSlotCount> CProtocolSettings::DefaultSlots()
{
    return {1, 3, 5, 7, 9, 11, 13, 15, 17};
}

void CProtocolSettings::ResetToDefaults()
{
    m_keys = std::make_unique<CScrambleKeyTable>();
    m_pattern = DefaultPattern();
    m_slots = DefaultSlots();
}

bool CProtocolSettings::Load(const std::string& path)
{
    bool ok = true;
    if (const std::string keys = ReadValue(path, "ScrambleKeys"); !keys.empty() && !ParseKeys(keys))
    {
        CDebugLog::GetInstance()->ShowLog(0, "CProtocolSettings::Load>> Wrong ScrambleKeys(%s)", keys.c_str());
        ok = false;
    }
    if (const std::string pattern = ReadValue(path, "KeepAlivePattern"); !pattern.empty())
    {
        if (pattern.size() == kPatternLength)
        {
            m_pattern = pattern;
        }
        else
        {
            CDebugLog::GetInstance()->ShowLog(0, "CProtocolSettings::Load>> Wrong KeepAlivePattern length(%d)",
                                              static_cast<int>(pattern.size()));
            ok = false;
        }
    }
    if (const std::string slots = ReadValue(path, "KeepAliveSlots"); !slots.empty() && !ParseSlots(slots))
    {
        CDebugLog::GetInstance()->ShowLog(0, "CProtocolSettings::Load>> Wrong KeepAliveSlots(%s)", slots.c_str());
        ok = false;
    }
    return ok;
}

bool CProtocolSettings::ParseKeys(const std::string& text)
{
    std::vector<CScrambleKeyTable::Entry> entries;
    for (const std::string& part : SplitList(text))
    {
        uint32_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value, 16);
        if (part.size() != kHexDigitsPerEntry || error != std::errc() || end != part.data() + part.size())
            return false;
        entries.push_back({static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                           static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)});
    }
    // The client sends with key index 2, so the table needs at least three entries; at most 256 can be named.
    if (entries.size() < 3 || entries.size() > 256)
        return false;
    m_keys = std::make_unique<CScrambleKeyTable>(std::move(entries));
    return true;
}

bool CProtocolSettings::ParseSlots(const std::string& text)
{
    const std::vector<std::string> parts = SplitList(text);
    if (parts.size() != kSlotCount)
        return false;
    std::array<uint8_t, kSlotCount> slots{};
    for (size_t i = 0; i < kSlotCount; ++i)
    {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(parts[i].data(), parts[i].data() + parts[i].size(), value);
        if (error != std::errc() || end != parts[i].data() + parts[i].size() || value >= kPatternLength)
            return false;
        slots[i] = static_cast<uint8_t>(value);
    }
    std::array<uint8_t, kSlotCount> sorted = slots;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return false;
    m_slots = slots;
    return true;
}

std::string CProtocolSettings::BuildKeepAliveText(int32_t number) const
{
    char digits[10] = {};
    std::snprintf(digits, sizeof(digits), "%d", number);
    char text[kPatternLength + 1] = {};
    m_pattern.copy(text, kPatternLength);
    for (size_t i = 0; i < kSlotCount; ++i)
        text[m_slots[i]] = digits[i];
    return std::string(text);
}
