#include "GameClient/UI/Party/PartySearchDialog_cl.h"

void PartySearchDialog_cl::UpdateList(int32_t page, const std::vector<ListRow>& rows) const
{
    for (const ListRow& row : rows)
        InvokeRoot("AddList", VScaleformValueArg{ListName(page), row.id, row.purpose, row.name, row.people,
                                                 row.minutes, row.mazeId});
    InvokeRoot("UpdateList", VScaleformValueArg{ListName(page)});
}

void PartySearchDialog_cl::SetDropdownPortalFilter(const std::vector<uint32_t>& mazeIds) const
{
    for (const uint32_t mazeId : mazeIds)
        InvokeRoot("SetDropdownPortalFilter", VScaleformValueArg{mazeId});
}
