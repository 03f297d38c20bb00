#include "GameClient/Manager/CSoulMetryMgr.h"

void CSoulMetryMgr::SetCompleteBit()
{
}
