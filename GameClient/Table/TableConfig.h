#pragma once
// What the tables take from the configuration: the open mode ("File Archive"), the file name of a table in the
// current language and the show-table-ids switch. Start-up gives the tables where these come from, so that the
// tables reach nothing above them; the settings are asked for at each use, since the switch and the language
// change while the program runs.
#include <cstdint>
#include <string>
#include <string_view>

struct TableSettings
{
    int32_t openMode = 0;
    bool showTableIds = false;
    // The file name of a table in the current language; null keeps every name as it is.
    std::string (*localizedName)(std::string_view tableName) = nullptr;
};

namespace TableConfig
{
// Without a source the tables open loose files under their own names and show no ids.
void SetSource(TableSettings (*source)());
int32_t OpenMode();
std::string LocalizedName(std::string_view tableName);
bool ShowTableIds();
} // namespace TableConfig
