#pragma once
// The keys of an option section as rows: each row names its key, the text read when the key is missing and
// the member it fills (an integer, or a flag that reads any non-zero number as 1 and writes "0" or "1").
// One list serves the reader and the writer, in the order the file holds the keys.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "GameClient/Manager/OptionFiles.h"

template <class Option>
struct OptionValueRow
{
    const char* key;
    const char* missing;
    int32_t Option::*number = nullptr;
    uint8_t Option::*flag = nullptr;
};

template <class Option>
constexpr OptionValueRow<Option> NumberRow(const char* key, int32_t Option::*member, const char* missing)
{
    return {key, missing, member, nullptr};
}

template <class Option>
constexpr OptionValueRow<Option> FlagRow(const char* key, uint8_t Option::*member, const char* missing)
{
    return {key, missing, nullptr, member};
}

template <class Option>
void ReadOptionRows(Option& option, std::span<const OptionValueRow<Option>> rows, std::string_view section,
                    const std::string& file)
{
    for (const OptionValueRow<Option>& row : rows)
    {
        if (row.number) option.*row.number = OptionFiles::ReadInt(section, row.key, row.missing, file);
        if (row.flag) option.*row.flag = OptionFiles::ReadFlag(section, row.key, row.missing, file);
    }
}

template <class Option>
void WriteOptionRows(const Option& option, std::span<const OptionValueRow<Option>> rows, std::string_view section,
                     const std::string& file)
{
    for (const OptionValueRow<Option>& row : rows)
        OptionFiles::WriteInt(section, row.key, row.number ? option.*row.number : option.*row.flag, file);
}

// The dialogs show an on/off switch as a choice whose first entry is "on": a set flag is choice 0.
constexpr int32_t InvertedFlagChoice(uint8_t flag)
{
    return flag != 0 ? 0 : 1;
}
