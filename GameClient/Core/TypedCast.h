#pragma once
// A down-cast for the look-ups that run every frame (a panel by name, a dialog by its slot, the current scene).
// The object there is nearly always of exactly the asked class, which one comparison of its type shows; only an
// object of a class derived from it, or of another class, takes the full run-time search.
#include <typeinfo>

template <class T, class Base> T* TypedCast(Base* object)
{
    if (!object)
        return nullptr;
    if (typeid(*object) == typeid(T))
        return static_cast<T*>(object);
    return dynamic_cast<T*>(object);
}
