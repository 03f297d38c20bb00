#pragma once
// One row of a UI object's movie callbacks: the function name the movie calls, the exact number of
// arguments it passes, and the member that handles it. A dialog declares its rows once:
//
//   const MovieCallbackRows<PartyDialog_cl> PartyDialog_cl::kCallbacks = {
//       MovieCallback<PartyDialog_cl>::Load("onLoadParty"),          // stores the clip as the root clip
//       {"onKickMember", 1, &PartyDialog_cl::_OnKickMember} };
//
// and its base (UIObjectOf) registers them with the movie and removes them again. A row may also name a function
// of a small class beside the object, which takes the object the movie called:
//
//   {"onTutorialEndButtonClick", kAny, &TutorialEndQuestion::OnTutorialEndButtonClick}
#include <cstdint>
#include <vector>

#include "GameClient/UI/Framework/ScaleformListenerResult.h"
#include "GameClient/UI/Framework/UiListenerRegistry.h"

template <class T> struct MovieCallback
{
    using Handler = void (T::*)(const VOnExternalInterfaceCall&);
    using ResultHandler = ScaleformListenerResult_t (T::*)(const VOnExternalInterfaceCall&);
    using Function = void (*)(T&, const VOnExternalInterfaceCall&);
    static constexpr int32_t kAnyArgs = UiListenerRegistry::kAnyArgumentCount;

    constexpr MovieCallback(const char* callName, int32_t count, Handler member)
        : name(callName), argumentCount(count), handler(member)
    {
    }
    constexpr MovieCallback(const char* callName, int32_t count, ResultHandler member)
        : name(callName), argumentCount(count), resultHandler(member)
    {
    }
    constexpr MovieCallback(const char* callName, int32_t count, Function work)
        : name(callName), argumentCount(count), function(work)
    {
    }

    // A load callback: the movie passes a clip first, which the object keeps under `clipName` (its root clip
    // name when empty). Other arguments are not read.
    static constexpr MovieCallback Load(const char* callName, const char* clipName = "")
    {
        MovieCallback row(callName, kAnyArgs, Handler{});
        row.storeAs = clipName;
        return row;
    }
    // A call the movie makes that the program accepts and does nothing with.
    static constexpr MovieCallback Ignored(const char* callName)
    {
        return MovieCallback(callName, kAnyArgs, Handler{});
    }

    const char* name = nullptr;
    int32_t argumentCount = kAnyArgs;
    Handler handler = nullptr;
    ResultHandler resultHandler = nullptr;
    Function function = nullptr;
    const char* storeAs = nullptr;
};

// A class's rows; the count is the definition's, so a header that declares them need not know it.
template <class T> using MovieCallbackRows = std::vector<MovieCallback<T>>;
