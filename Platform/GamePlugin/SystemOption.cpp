#include "Platform/GamePlugin/SystemOption.h"

#include <cstddef>

SystemOption& SystemOption::GetInstance()
{
    static SystemOption instance;
    return instance;
}

int32_t SystemOption::nTrapRand(int32_t index) const
{
    // Until a table arrives the numbers are the index itself, which every client shares as well.
    if (m_trapRand.empty()) return index < 0 ? -index : index;
    const auto size = static_cast<int64_t>(m_trapRand.size());
    return m_trapRand[static_cast<size_t>(((static_cast<int64_t>(index) % size) + size) % size)];
}
