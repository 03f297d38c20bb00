#include "GameClient/UI/ItemEnhance/SocketDialog_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

#include "Platform/GamePlugin/CDebugLog.h"

void SocketDialog_cl::RefreshTargetItem()
{
    if (m_targetItem == 0) return;
    CDebugLog::GetInstance()->ShowLog(2, "SocketDialog_cl::RefreshTargetItem(%lld)",
                                      static_cast<long long>(m_targetItem));
}

void SocketDialog_cl::SetSlotEffect(int32_t socketNumber, bool on)
{
    InvokeRoot("SetSlotEffect", VScaleformValueArg{VScaleformValue(socketNumber), VScaleformValue(on)});
}

void SocketDialog_cl::PlaceStone(const VUserInterfaceItem& stone, int32_t socket)
{
    CDebugLog::GetInstance()->ShowLog(2, "SocketDialog_cl::PlaceStone(%d, %d, %d)", stone.GetContainerKind(),
                                      stone.GetContainerSlot(), socket);
}
