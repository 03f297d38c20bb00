#pragma once
// A UI object of the in-game panel whose movie hands over its root clip through one load callback. The class
// names the clip (kRootClip) and the callback (kLoadCallback); the shared load handler keeps the clip under
// that name, and from then on the object's movie calls reach its movie.
#include "GameClient/UI/Framework/MovieCallback.h"

template <class Derived, class Base> class AnnouncedMovieObject : public Base
{
public:
    void Initialize() override
    {
        Base::Initialize();
        this->SetRootClipName(Derived::kRootClip);
    }
    void RegisterCallbacks() override
    {
        Base::RegisterCallbacks();
        this->RegisterMovieCallbacks(LoadRows());
    }
    void UnregisterCallbacks() override
    {
        this->UnregisterMovieCallbacks(LoadRows());
        Base::UnregisterCallbacks();
    }

private:
    using Rows = MovieCallback<Derived>[1];
    static const Rows& LoadRows()
    {
        static const Rows rows = {MovieCallback<Derived>::Load(Derived::kLoadCallback)};
        return rows;
    }
};
