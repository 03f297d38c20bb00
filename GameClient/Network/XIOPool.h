#pragma once
// The pool of I/O buffers. It refuses (null) when every buffer is in use and never blocks: sends and
// receives take a buffer, and the completion gives it back. Buffers are created on first need up to the
// limit and then reused, so steady traffic allocates nothing.
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

struct XOverLab;

class XIOPool
{
public:
    static constexpr size_t DEFAULT_MAX_USER = 1536;

    XIOPool();
    ~XIOPool();
    XIOPool(const XIOPool&) = delete;
    XIOPool& operator=(const XIOPool&) = delete;

    bool Init(size_t limit);
    // Null when the pool is empty or not initialised.
    XOverLab* Alloc();
    void Free(XOverLab* buffer);
    // Destroys every buffer; buffers still handed out must not be used afterwards.
    void Destroy();

    size_t GetLimit() const;
    size_t GetInUse() const;

private:
    mutable std::mutex m_lock;
    size_t m_limit = 0;
    std::vector<XOverLab*> m_free;
    std::vector<std::unique_ptr<XOverLab>> m_all;
};
