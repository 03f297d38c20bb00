#pragma once
// The process-wide instance of a class that the frame asks for many times over. It is what a function's static is:
// made at the first call, destroyed at exit in the reverse order of the statics' making. The first call keeps its
// address, and every later one reads that: a static asked for directly is checked through its guard inside the frame
// the compiler sets up for its construction, a dozen instructions a call, where the kept address costs four.
//   Manager& Manager::GetInstance() { return KeptInstance<Manager>::Get(); }
// A class whose constructor is not public names KeptInstance<Class> its friend.
#include <atomic>

template <class Type> class KeptInstance
{
public:
    static Type& Get()
    {
        if (Type* kept = s_kept.load(std::memory_order_acquire)) [[likely]]
            return *kept;
        return Make();
    }

private:
    static Type& Make()
    {
        static Type instance;
        s_kept.store(&instance, std::memory_order_release);
        return instance;
    }

    static inline constinit std::atomic<Type*> s_kept{nullptr};
};
