#pragma once
// The game plug-in's registry of movie receiver managers by movie type (16 Flash movies, 32 video files):
// display entities ask the manager of their type for a receiver.
#include <cstdint>

class VisBaseEntity_cl;

class IVMovieReceiverManager_cl
{
public:
    static constexpr int32_t kTypeCount = 64;

    virtual ~IVMovieReceiverManager_cl() = default;

    virtual bool CreateReceiver(VisBaseEntity_cl* entity) = 0;
    virtual bool RemoveReceiver(VisBaseEntity_cl* entity) = 0;

    // Null removes the type's manager. Types outside 0..63 are ignored.
    static void SetInstance(int32_t type, IVMovieReceiverManager_cl* manager);
    static IVMovieReceiverManager_cl* GetInstance(int32_t type);
};
