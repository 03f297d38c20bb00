#pragma once
// A hook: the call through which a part of the program reaches a subsystem that is not part of it yet. The
// subsystem binds the hook when it arrives (and its callers then call it directly, so the hook goes). Until
// then the hook answers its neutral value, the one that leaves the caller's behaviour as it would be with
// the subsystem idle, and says so once in the log: "<Owner>::<name> is not bound".
#include <functional>
#include <type_traits>
#include <utility>
#include <variant>

class HookBase
{
public:
    HookBase(const char* owner, const char* name) : m_owner(owner), m_name(name) {}
    virtual ~HookBase() = default;
    HookBase(const HookBase&) = default;
    HookBase& operator=(const HookBase&) = default;

    const char* GetOwner() const { return m_owner; }
    const char* GetName() const { return m_name; }
    virtual bool IsBound() const = 0;

protected:
    void LogUnboundOnce() const;

private:
    const char* m_owner;
    const char* m_name;
    mutable bool m_logged = false;
};

template <class Signature> class Hook;

template <class Result, class... Args> class Hook<Result(Args...)> final : public HookBase
{
public:
    using Function = std::function<Result(Args...)>;
    using Neutral = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;

    Hook(const char* owner, const char* name, Neutral neutral = {})
        : HookBase(owner, name), m_neutral(std::move(neutral))
    {
    }

    // Binds (or, with nullptr, unbinds) the hook.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Hook> && std::is_assignable_v<Function&, F>)
    Hook& operator=(F&& function)
    {
        m_function = std::forward<F>(function);
        return *this;
    }

    bool IsBound() const override { return static_cast<bool>(m_function); }

    Result operator()(Args... args) const
    {
        if (m_function) return m_function(std::forward<Args>(args)...);
        LogUnboundOnce();
        if constexpr (!std::is_void_v<Result>) return m_neutral;
    }

private:
    Function m_function;
    Neutral m_neutral;
};
