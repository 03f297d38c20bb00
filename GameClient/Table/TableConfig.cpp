#include "GameClient/Table/TableConfig.h"

namespace TableConfig
{
int32_t OpenMode()
{
    return 0;
}

std::string LocalizedName(std::string_view tableName)
{
    return std::string(tableName);
}

bool ShowTableIds()
{
    return false;
}
} // namespace TableConfig
