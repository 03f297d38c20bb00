#pragma once
// Intrusive reference counting of engine objects. A count starts at 0; the holder that takes the first
// reference owns it, and the last Release deletes the object through DeleteThis, which a class may override
// (a timer that does not own itself, for one).
#include <atomic>
#include <cstdint>
#include <utility>

class VRefCounter
{
public:
    VRefCounter() = default;
    VRefCounter(const VRefCounter&) : m_refCount(0) {}
    VRefCounter& operator=(const VRefCounter&) { return *this; }
    virtual ~VRefCounter() = default;

    void AddRef() { ++m_refCount; }
    // Returns the count left; the object is gone when it returns 0.
    int32_t Release()
    {
        const int32_t left = --m_refCount;
        if (left == 0)
            DeleteThis();
        return left;
    }
    int32_t GetRefCount() const { return m_refCount; }

protected:
    virtual void DeleteThis() { delete this; }

private:
    std::atomic<int32_t> m_refCount{0};
};

// Holds one reference of a VRefCounter object.
template <class T>
class VSmartPtr
{
public:
    VSmartPtr() = default;
    VSmartPtr(T* object) : m_object(object) { Acquire(); }
    VSmartPtr(const VSmartPtr& other) : m_object(other.m_object) { Acquire(); }
    VSmartPtr(VSmartPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~VSmartPtr() { Drop(); }

    VSmartPtr& operator=(VSmartPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* GetPtr() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const VSmartPtr& other) const { return m_object == other.m_object; }
    bool operator==(const T* other) const { return m_object == other; }

private:
    void Acquire()
    {
        if (m_object)
            m_object->AddRef();
    }
    void Drop()
    {
        if (m_object)
            std::exchange(m_object, nullptr)->Release();
    }

    T* m_object = nullptr;
};
