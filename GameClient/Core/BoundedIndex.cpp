/*
 * Compares in 64 bits, so the index is not narrowed before the check.
 */
#include "GameClient/Core/BoundedIndex.h"

#include "Platform/GamePlugin/CDebugLog.h"

bool IsIndexInRange(const char* caller, int64_t index, size_t size)
{
    // With size 5, index 4 passes while 5 and -1 are refused; size 0 refuses every index.
    if (index >= 0 && static_cast<uint64_t>(index) < size) return true;
    CDebugLog::GetInstance()->ShowLog(0, "%s>> Wrong index(%lld)", caller, static_cast<long long>(index));
    return false;
}
