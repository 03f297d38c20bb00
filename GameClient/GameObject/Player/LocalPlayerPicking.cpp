// The local player's picked mover and the cursor's hover, as the scene's picking sets them.
#include "GameClient/GameObject/Player/LocalPlayerPicking.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/GamePlugin/CMover.h"

// The mover becomes the picked target (pick type 2) and the one picked before is released (pick type 0);
// null forgets the picked id and leaves the mover's pick type as it is.
void LocalPlayerPicking::SetPickedMover(CMover* mover)
{
    if (!mover)
    {
        m_pickedMoverId = -1;
        return;
    }
    const int32_t id = static_cast<int32_t>(mover->GetID());
    if (id == m_pickedMoverId) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    if (CMover* previous = objects ? objects->GetMoverObject(m_pickedMoverId) : nullptr) previous->SetPickType(0);
    mover->SetPickType(kPickTypeTarget);
    m_pickedMoverId = id;
}
