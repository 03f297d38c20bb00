/*
 * Keeps the two typed numbers in the action object for GetMapId and GetRoomId; a call without
 * arguments leaves the earlier values untouched.
 */
#include "GameClient/Console/ChangemapCommand.h"

#include "Platform/Engine/VArgList.h"


std::unique_ptr<VAction> ChangemapCommand::Create()
{
    return std::make_unique<ChangemapCommand>();
}

bool ChangemapCommand::Do(const VArgList& arguments)
{
    if (arguments.GetCount() == 0)
    {
        Warning("changemap <mapid> <roomid>");
        return false;
    }
    m_mapId = arguments.AsInt(0);
    m_roomId = arguments.AsInt(1);
    return true;
}
