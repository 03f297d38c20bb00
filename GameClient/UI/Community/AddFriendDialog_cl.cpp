#include "GameClient/UI/Community/AddFriendDialog_cl.h"

#include "GameClient/Manager/CCommunityManager.h"

void AddFriendDialog_cl::Open(VTypedObject* argument)
{
    QuillmarshDialogBase_cl::Open(argument);
    m_openedOnce = true;
}

void AddFriendDialog_cl::ClearAll()
{
    if (!m_openedOnce) return;
    CCommunityManager::GetInstance().Clear();
    ShowFindResult();
}

void AddFriendDialog_cl::ShowFindResult() const
{
    InvokeRoot("FriendListClear");
    for (const CommunityFriendInfo& entry : CCommunityManager::GetInstance().GetFindResults())
        InvokeRoot("AddFriendList",
                   VScaleformValueArg{VScaleformValue(entry.name), VScaleformValue(static_cast<int32_t>(entry.level)),
                                      VScaleformValue(entry.locationText), VScaleformValue(entry.online != 0),
                                      VScaleformValue(static_cast<int32_t>(entry.characterId))});
}
