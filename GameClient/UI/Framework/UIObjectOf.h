#pragma once
// What a UI class declares once and its base does with it. Every dialog, widget and panel derives through
//
//   class PartyDialog_cl : public UIObjectOf<PartyDialog_cl, QuillmarshDialogBase_cl>
//
// and declares, as public members:
//   - kClassName, the name the movies, the panel registry and the slot lookups know it by (GetClassName);
//   - kCallbacks, its movie callback rows (optional), registered when the movie is set up and removed at
//     teardown, after and before those of its base;
//   - kRootClip and kLoadCallback (optional, together): a movie that hands over its root clip through one load
//     callback; the clip is kept under kRootClip, from then on the object's movie calls reach its movie;
//   - kShowsMessageBox (optional, panels): the panel's movie shows the message box, whose callbacks go with
//     the panel's own;
//   - kUpdatesOnlyWhileOpen (optional, dialogs), of the type UpdatesOnlyWhileOpen<T>: its Update, past the base's,
//     does nothing while the dialog is closed, so the in-game panel passes over it then.
#include <type_traits>

#include "GameClient/UI/Framework/MovieCallback.h"

class QuillmarshUIBase_cl;
class QuillmarshDialogBase_cl;

// The type of a dialog's kUpdatesOnlyWhileOpen: named by the class itself, so that a class derived from it with an
// update of its own does not inherit the promise.
template <class T> struct UpdatesOnlyWhileOpen
{
};

template <class T, class Base> class UIObjectOf : public Base
{
public:
    using Base::Base;

    const char* GetClassName() const override { return T::kClassName; }
    void Initialize() override
    {
        Base::Initialize();
        if constexpr (AnnouncesRootClip()) this->SetRootClipName(T::kRootClip);
    }
    void RegisterCallbacks() override
    {
        Base::RegisterCallbacks();
        if constexpr (AnnouncesRootClip()) this->RegisterMovieCallbacks(LoadRows());
        if constexpr (HasOwnCallbacks()) this->RegisterMovieCallbacks(T::kCallbacks);
        if constexpr (ShowsMessageBox()) this->RegisterMessageBoxCallbacks();
    }
    void UnregisterCallbacks() override
    {
        if constexpr (ShowsMessageBox()) this->UnregisterMessageBoxCallbacks();
        if constexpr (HasOwnCallbacks()) this->UnregisterMovieCallbacks(T::kCallbacks);
        if constexpr (AnnouncesRootClip()) this->UnregisterMovieCallbacks(LoadRows());
        Base::UnregisterCallbacks();
    }
    bool HasOwnFrameWork() const override { return DeclaresOwnUpdate(); }
    bool HasOwnFrameWorkOnlyWhileOpen() const override { return PromisesUpdateOnlyWhileOpen(); }

private:
    // Asked only inside the member functions, where T is complete.
    // Only rows of T itself: a class derived from another UI class does not register its base's rows again.
    static constexpr bool HasOwnCallbacks()
    {
        if constexpr (requires { T::kCallbacks; })
            return std::is_same_v<std::remove_cvref_t<decltype(T::kCallbacks)>, MovieCallbackRows<T>>;
        return false;
    }
    static constexpr bool ShowsMessageBox()
    {
        if constexpr (requires { T::kShowsMessageBox; }) return T::kShowsMessageBox;
        return false;
    }
    static constexpr bool PromisesUpdateOnlyWhileOpen()
    {
        if constexpr (requires { T::kUpdatesOnlyWhileOpen; })
            return std::is_same_v<std::remove_cvref_t<decltype(T::kUpdatesOnlyWhileOpen)>, UpdatesOnlyWhileOpen<T>>;
        return false;
    }
    static constexpr bool AnnouncesRootClip()
    {
        if constexpr (requires { T::kLoadCallback; }) return true;
        return false;
    }

    // An Update declared by T or by a UI class between it and the bases; one that cannot be named from here
    // (overloaded, not public) counts as its own.
    static constexpr bool DeclaresOwnUpdate()
    {
        if constexpr (requires { &T::Update; })
        {
            using Member = decltype(&T::Update);
            return !std::is_same_v<Member, void (QuillmarshUIBase_cl::*)(float)> &&
                   !std::is_same_v<Member, void (QuillmarshDialogBase_cl::*)(float)>;
        }
        return true;
    }

    static const MovieCallbackRows<T>& LoadRows()
    {
        static const MovieCallbackRows<T> rows = {MovieCallback<T>::Load(T::kLoadCallback)};
        return rows;
    }
};
