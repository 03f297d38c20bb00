#include "GameClient/Manager/DropObjectHandler.h"

#include "GameClient/GameObject/CDropObject.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/GamePlugin/CDebugLog.h"

void DropObjectHandler::SetDropObjectsVisible(bool visible)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    for (const auto& [serial, drop] : objects->GetDropObjects())
    {
        drop->SetVisible(visible);
        CDebugLog::GetInstance()->ShowLog(0, "dropobject visible [%s][%s]", drop->GetName().c_str(),
                                          visible ? "True" : "False");
    }
}
