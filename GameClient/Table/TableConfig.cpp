/*
 * Keeps one source function pointer and builds every answer from a fresh call through it.
 */
#include "GameClient/Table/TableConfig.h"

namespace TableConfig
{
namespace
{
TableSettings (*g_source)() = nullptr;

TableSettings Current()
{
    return g_source ? g_source() : TableSettings{};
}
} // namespace

// Null is accepted and brings back the TableSettings defaults.
void SetSource(TableSettings (*source)())
{
    g_source = source;
}

int32_t OpenMode()
{
    return Current().openMode;
}

std::string LocalizedName(std::string_view tableName)
{
    // One snapshot, so the null test and the call see the same pointer.
    const TableSettings settings = Current();
    return settings.localizedName ? settings.localizedName(tableName) : std::string(tableName);
}

bool ShowTableIds()
{
    return Current().showTableIds;
}
} // namespace TableConfig
