#include "GameClient/Manager/WorldTables.h"

WorldTables& GetWorldTables()
{
    static WorldTables tables;
    return tables;
}
