#include "GameClient/Table/TableConfig.h"

#include "GameClient/System/CGeneral.h"

namespace TableConfig
{
int32_t OpenMode()
{
    return CGeneral::GetInstance()->m_iFileArchive;
}

std::string LocalizedName(std::string_view tableName)
{
    std::string name(tableName);
    CGeneral::GetInstance()->GetLocalizedTableName(name);
    return name;
}

bool ShowTableIds()
{
    return CGeneral::GetInstance()->m_byShowTableID != 0;
}
} // namespace TableConfig
