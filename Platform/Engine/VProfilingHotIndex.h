#pragma once
// What every profiling start and stop reads: the elements of the small ids, at their place, and a version that
// every addition or removal of a node changes, so that a start's element is known to be its id's while the version
// is the same. There is one index: everyone reads it through Current(), and only the two functions it names its
// friends write it, which the profiler's source alone declares and defines. It is constant-initialized, so that
// reaching it takes no guarded construction, and trivially destructible, so that it is still there for a start or
// stop from a static destructor; the table it shows is the profiler's, which is never destroyed either.
#include <cstddef>
#include <cstdint>
#include <span>

class VProfilingNode;

class VProfilingHotIndex
{
public:
    static constexpr int32_t kSmallIdLimit = 4096;
    static bool IsSmallId(int32_t id) { return id >= 0 && id < kSmallIdLimit; }
    static const VProfilingHotIndex& Current() { return s_current; }
    VProfilingHotIndex(const VProfilingHotIndex&) = delete;
    VProfilingHotIndex& operator=(const VProfilingHotIndex&) = delete;

    VProfilingNode* SmallIdElement(int32_t id) const
    {
        const size_t at = static_cast<size_t>(id);
        return at < m_smallIds.size() ? m_smallIds[at] : nullptr;
    }
    uint32_t TreeVersion() const { return m_treeVersion; }

private:
    friend void ShowProfilingSmallIds(std::span<VProfilingNode* const> elements);
    friend void MoveProfilingTreeVersion();

    VProfilingHotIndex() = default;

    static constinit VProfilingHotIndex s_current;

    std::span<VProfilingNode* const> m_smallIds;
    uint32_t m_treeVersion = 0;
};
