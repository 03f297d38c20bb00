#pragma once
// The heap as one test program sees it: HeapWatch.cpp replaces that program's global operator new and delete.
// It counts the blocks each thread allocates, so that a test can tell that a piece of work allocated nothing,
// and it can look into every block a thread gives back, so that a test can tell that no released memory still
// held a secret.
#include <cstddef>
#include <string>
#include <vector>

namespace Testing::HeapWatch
{
// Blocks that operator new gave this thread since it started.
std::size_t AllocationsOnThisThread();

// While it lives, every block that this thread gives back to the heap is searched for each of the byte
// strings first.
class Lookout
{
public:
    explicit Lookout(std::vector<std::string> patterns);
    ~Lookout();
    Lookout(const Lookout&) = delete;
    Lookout& operator=(const Lookout&) = delete;

    // The blocks given back that held one of the strings.
    std::size_t Found() const { return m_found; }
    void Inspect(const void* block, std::size_t size);

private:
    std::vector<std::string> m_patterns;
    std::size_t m_found = 0;
    Lookout* m_previous = nullptr;
};
} // namespace Testing::HeapWatch
