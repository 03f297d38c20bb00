#pragma once
// Bindings by declaration: one row per method, command, constructor or attribute, built from the native
// function itself. The argument kinds come from the function's parameter types and the names in the messages
// from the row's text, so a row reads like the prototype it binds:
//     using M = VScript::For<CGameObject>;
//     M::Method<&CGameObject::IsStatus>("IsStatus", "DWORD"),
// The trampoline of the runtime checks and converts the arguments; the functions here only move the converted
// values into the native call and its result out, and never touch Lua.
#include "Platform/Engine/VScriptRuntime.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace VScript
{
// The type entry of a native type; each module defines the entries of its own types.
template <class T> Type& TypeOf();

// An address typed by its type entry, for results whose type has no native class here.
struct TypedObject
{
    void* object;
    Type* type;
};

namespace Detail
{
template <class T> using Bare = std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<T>>>;
template <class T>
constexpr bool kIsText = std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>;

template <class T> struct IsUniquePtr : std::false_type
{
};
template <class T> struct IsUniquePtr<std::unique_ptr<T>> : std::true_type
{
};

template <class P> constexpr ParamKind KindOf()
{
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, bool>)
        return ParamKind::Bool;
    else if constexpr (kIsText<D>)
        return ParamKind::Text;
    else if constexpr (std::is_floating_point_v<D>)
        return ParamKind::Float;
    else if constexpr (std::is_enum_v<D>)
        return ParamKind::Int;
    else if constexpr (std::is_integral_v<D>)
        return std::is_unsigned_v<D> ? ParamKind::Unsigned : ParamKind::Int;
    else if constexpr (std::is_pointer_v<D>)
        return ParamKind::Object;
    else
        return ParamKind::ObjectRef;
}

template <class P> constexpr TypeGetter TypeGetterOf()
{
    constexpr ParamKind kind = KindOf<P>();
    if constexpr (kind == ParamKind::Object || kind == ParamKind::ObjectRef)
        return &TypeOf<Bare<P>>;
    else
        return nullptr;
}

// A script number truncated toward zero; beyond any 64-bit value it is 0 (the width then wraps it).
constexpr int64_t Truncate(double value)
{
    return (value > -9.2e18 && value < 9.2e18) ? static_cast<int64_t>(value) : 0;
}

template <class P> decltype(auto) FromArg(const Arg& arg)
{
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, bool>)
        return arg.boolean;
    else if constexpr (kIsText<D>)
        return const_cast<D>(arg.text);
    else if constexpr (std::is_floating_point_v<D>)
        return static_cast<D>(arg.number);
    else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>)
        return static_cast<D>(Truncate(arg.number));
    else if constexpr (std::is_pointer_v<D>)
        return static_cast<D>(arg.object);
    else
        return *static_cast<D*>(arg.object);
}

template <class R> void ToResult(Result& result, R&& value)
{
    using D = std::remove_cvref_t<R>;
    if constexpr (std::is_same_v<D, bool>)
    {
        result.kind = Result::Kind::Boolean;
        result.boolean = value;
    }
    else if constexpr (std::is_arithmetic_v<D> || std::is_enum_v<D>)
    {
        result.kind = Result::Kind::Number;
        result.number = static_cast<double>(value);
    }
    else if constexpr (std::is_same_v<D, TypedObject>)
    {
        result.kind = value.object ? Result::Kind::Object : Result::Kind::Nil;
        result.object = value.object;
        result.type = value.type;
    }
    else if constexpr (std::is_same_v<D, std::string>)
    {
        result.kind = Result::Kind::Text;
        result.text = value;
    }
    else if constexpr (kIsText<D>)
    {
        result.kind = value ? Result::Kind::Text : Result::Kind::Nil;
        if (value) result.text = value;
    }
    else if constexpr (IsUniquePtr<D>::value)
    {
        // An object made for the script: the proxy owns it; none gives nil.
        if (!value)
        {
            result.kind = Result::Kind::Nil;
            return;
        }
        result.kind = Result::Kind::Object;
        result.type = &TypeOf<typename D::element_type>();
        result.object = value.release();
        result.owned = true;
    }
    else if constexpr (std::is_pointer_v<D>)
    {
        if (!value)
        {
            result.kind = Result::Kind::Nil;
            return;
        }
        result.kind = Result::Kind::Object;
        result.object = const_cast<void*>(static_cast<const void*>(value));
        result.type = &TypeOf<Bare<D>>();
    }
    else
    {
        result.kind = Result::Kind::Object;
        result.object = new D(std::forward<R>(value));
        result.type = &TypeOf<D>();
        result.owned = true;
    }
}

template <class F> struct Fn;
template <class R, class... A> struct Fn<R (*)(A...)>
{
    using Ret = R;
    using Params = std::tuple<A...>;
};
template <class C, class R, class... A> struct Fn<R (C::*)(A...)>
{
    using Ret = R;
    using Params = std::tuple<C*, A...>;
};
template <class C, class R, class... A> struct Fn<R (C::*)(A...) const>
{
    using Ret = R;
    using Params = std::tuple<const C*, A...>;
};

// The call of a row: the object (argument 1 of a method) arrives converted to the row's class, the other
// arguments in their own kinds.
template <auto F, class Self, class Params, size_t... I>
void Call(const Arg* args, Result& result, std::index_sequence<I...>)
{
    using R = typename Fn<decltype(F)>::Ret;
    auto argument = [args]<size_t N>() -> decltype(auto)
    {
        if constexpr (N == 0 && !std::is_void_v<Self>)
            return static_cast<Self*>(args[0].object);
        else
            return FromArg<std::tuple_element_t<N, Params>>(args[N]);
    };
    if constexpr (std::is_void_v<R>)
        std::invoke(F, argument.template operator()<I>()...);
    else
        ToResult(result, std::invoke(F, argument.template operator()<I>()...));
}

template <auto F, class Self> void Invoke(const Arg* args, Result& result)
{
    using Params = typename Fn<decltype(F)>::Params;
    Call<F, Self, Params>(args, result, std::make_index_sequence<std::tuple_size_v<Params>>{});
}

// The object of a method is checked as the row's class, whatever class its function belongs to.
template <class Self, size_t I, class P> constexpr ParamKind ParamKindAt()
{
    if constexpr (I == 0 && !std::is_void_v<Self>)
        return ParamKind::Object;
    else
        return KindOf<P>();
}
template <class Self, size_t I, class P> constexpr TypeGetter ParamTypeAt()
{
    if constexpr (I == 0 && !std::is_void_v<Self>)
        return &TypeOf<Self>;
    else
        return TypeGetterOf<P>();
}

template <auto F, class Self> constexpr Row MakeRow(const char* name, const char* params)
{
    using Params = typename Fn<decltype(F)>::Params;
    constexpr size_t count = std::tuple_size_v<Params>;
    static_assert(count <= kMaxParams, "too many parameters for one row");
    Row row;
    row.name = name;
    row.params = params;
    row.count = static_cast<int>(count);
    row.method = !std::is_void_v<Self>;
    row.invoke = &Invoke<F, Self>;
    [&row]<size_t... I>(std::index_sequence<I...>)
    {
        ((row.kinds[I] = ParamKindAt<Self, I, std::tuple_element_t<I, Params>>(),
          row.types[I] = ParamTypeAt<Self, I, std::tuple_element_t<I, Params>>()),
         ...);
    }(std::make_index_sequence<count>{});
    return row;
}

template <class T> void Construct(const Arg*, Result& result)
{
    result.kind = Result::Kind::Object;
    result.object = new T;
    result.type = &TypeOf<T>();
    result.owned = true;
}

template <class T> void Delete(void* object)
{
    delete static_cast<T*>(object);
}

template <class D, class B> void* UpcastTo(void* object)
{
    return static_cast<B*>(static_cast<D*>(object));
}

template <class T, std::string (*F)(T&)> std::string TextOf(void* object)
{
    return F(*static_cast<T*>(object));
}
} // namespace Detail

// The rows of one class. The object of a method converts to this class; the function may be a member of the
// class or of one of its native bases, or a free function taking the object first.
template <class Self> struct For
{
    template <auto F> static constexpr Row Method(const char* name, const char* params = "")
    {
        return Detail::MakeRow<F, Self>(name, params);
    }
    // A method that checks its own arguments (any number of them) through the values the script passed.
    template <bool (*F)(const RawArgs&, Result&)> static constexpr Row Raw(const char* name)
    {
        Row row;
        row.name = name;
        row.params = "";
        row.count = 1;
        row.method = true;
        row.kinds[0] = ParamKind::Object;
        row.types[0] = &TypeOf<Self>;
        row.raw = F;
        return row;
    }
    // The class constructed without arguments; the message name is "Class::Class".
    static constexpr Row Constructor(const char* name)
    {
        Row row;
        row.name = name;
        row.params = "";
        row.invoke = &Detail::Construct<Self>;
        return row;
    }
    template <auto Get, auto Set = nullptr>
    static constexpr Attribute Property(const char* name, const char* type)
    {
        Attribute attribute{name, Detail::MakeRow<Get, Self>(name, ""), Row{}};
        if constexpr (!std::is_same_v<decltype(Set), std::nullptr_t>)
            attribute.setter = Detail::MakeRow<Set, Self>(name, type);
        return attribute;
    }
    template <std::string (*F)(Self&)> static constexpr auto Text = &Detail::TextOf<Self, F>;
    static constexpr void (*Destructor)(void*) = &Detail::Delete<Self>;
    template <class... Bases> static constexpr std::array<Upcast, sizeof...(Bases)> Upcasts()
    {
        return {Upcast{&TypeOf<Bases>, &Detail::UpcastTo<Self, Bases>}...};
    }
};

// A type entry of a type that has no native class here: the mangled and the readable name.
template <size_t N> struct Name
{
    constexpr Name(const char (&text)[N]) { std::copy_n(text, N, value); }
    char value[N];
};
template <Name Mangled, Name Readable> Type& Opaque()
{
    static Type type{Mangled.value, Readable.value};
    return type;
}

// A module command: a free function; its arguments are all its own.
template <auto F> constexpr Row Command(const char* name, const char* params = "")
{
    return Detail::MakeRow<F, void>(name, params);
}

// The text forms' rows; the class record holds their texts.
constexpr Row ToStringRow()
{
    Row row;
    row.name = "__tostring";
    row.special = Row::Special::ToString;
    return row;
}
constexpr Row ConcatRow()
{
    Row row;
    row.name = "__concat";
    row.special = Row::Special::Concat;
    return row;
}
} // namespace VScript
