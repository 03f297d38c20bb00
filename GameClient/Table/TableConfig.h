#pragma once
// What the tables take from the configuration object: the open mode ("File Archive"), the file name of a
// table in the current language and the show-table-ids switch.
#include <cstdint>
#include <string>
#include <string_view>

namespace TableConfig
{
int32_t OpenMode();
std::string LocalizedName(std::string_view tableName);
bool ShowTableIds();
} // namespace TableConfig
