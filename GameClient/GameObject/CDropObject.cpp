#include "GameClient/GameObject/CDropObject.h"

#include "Platform/Engine/VActionManager.h"

V_IMPLEMENT_DYNCREATE(CDropObject, VisBaseEntity_cl, &Vision::GetEngineModule())

void CDropObject::SetItemRow(const tb_Item* row)
{
    m_pItemRow = row;
}
