// The local player's own furniture use: the request it made is answered, and getting up lets its movement be
// reported again.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "Platform/GamePlugin/CDebugLog.h"

// The player's own use and release also end its pending use; the release turns movement reports back on.
void CMyPlayer::UseFurniture(CBatchLayer* layer, uint32_t keyLow, uint32_t keyHigh, uint8_t seat, int32_t variant)
{
    CPlayer::UseFurniture(layer, keyLow, keyHigh, seat, variant);
    m_furniture.ClearUsePending();
    CDebugLog::GetInstance()->ShowLog(2, "UseFurniture");
}

void CMyPlayer::ReleaseUsedFurniture(CBatchLayer* layer, uint32_t keyLow, uint32_t keyHigh, const hkvVec3& position,
                                     float yaw)
{
    CPlayer::ReleaseUsedFurniture(layer, keyLow, keyHigh, position, yaw);
    m_moveReport.SetAllowed(true);
    m_furniture.ClearUsePending();
    CDebugLog::GetInstance()->ShowLog(2, "ReleaseUsedFurniture");
}
