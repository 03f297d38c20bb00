#include "GameClient/UI/Quest/NPCTalkDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"

void NPCTalkDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    if (CMyPlayer* me = CObjectMng::FindMyPlayer()) me->UpdateNearbyTargetMarkers();
}
