#include "GameClient/UI/Quest/SoulMetryDialog_cl.h"

#include "GameClient/Manager/CSoulMetryMgr.h"
#include "Platform/UIRuntime/VScaleformValue.h"

void SoulMetryDialog_cl::RefreshList() const
{
    InvokeRoot("ClearList");
    const auto& collections = CSoulMetryMgr::GetInstance().GetCollections();
    for (const SoulMetryInfo& collection : collections)
    {
        const auto id = static_cast<int32_t>(collection.GetId());
        InvokeRoot("AddList", VScaleformValueArg{VScaleformValue(id), VScaleformValue(collection.state),
                                                 VScaleformValue(collection.newFlag)});
        if (collection.state == SoulMetryInfo::kCompleted)
            InvokeRoot("AddListComplete", VScaleformValueArg{VScaleformValue(id)});
    }
    if (!collections.empty())
        InvokeRoot("SelectList", VScaleformValueArg{VScaleformValue(static_cast<int32_t>(collections.front().GetId()))});
}
