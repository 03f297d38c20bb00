#pragma once
// The game plug-in's numbered callbacks, through which it asks the program to play or stop sounds, change the
// background music, place the camera, hide or show the game, fade objects and refresh weapons. Each request
// arrives as a data object on one numbered list.
#include "Platform/Engine/VisCallback.h"
#include "Platform/Engine/hkvVec3.h"

#include <array>
#include <cstdint>

class VTypedObject;

namespace GamePlugInCallback
{
constexpr int32_t kPlaySound = 8;
constexpr int32_t kStopSound = 9;
constexpr int32_t kChangeBgm = 13;
constexpr int32_t kPlaceCamera = 14;
constexpr int32_t kSetGameVisible = 15;
constexpr int32_t kAddAlphaObject = 28;
constexpr int32_t kRemoveAlphaObject = 29;
constexpr int32_t kUpdateWeaponVisibility = 34;
constexpr int32_t kCount = 35;
} // namespace GamePlugInCallback

class VGamePlugInCallbackManager
{
public:
    static VGamePlugInCallbackManager& GetInstance();
    // The list with the given number; numbers outside 0 to 34 give a list nobody triggers.
    VisCallback_cl& GetCallback(int32_t index);

private:
    std::array<VisCallback_cl, GamePlugInCallback::kCount> m_callbacks;
    VisCallback_cl m_none;
};

// Strings are the plug-in's; null reads as empty.
class VGamePlugInSoundDataObject : public IVisCallbackDataObject_cl
{
public:
    using IVisCallbackDataObject_cl::IVisCallbackDataObject_cl;
    const char* m_szProject = nullptr;
    const char* m_szEvent = nullptr;
    hkvVec3 m_vPosition;
    uint8_t m_bVoice = 0;
    // The directing component that wants to know the started event, or null.
    VTypedObject* m_pDirectingComponent = nullptr;
};

class VGamePlugInNameDataObject : public IVisCallbackDataObject_cl
{
public:
    using IVisCallbackDataObject_cl::IVisCallbackDataObject_cl;
    const char* m_szName = nullptr;
};

class VGamePlugInCameraDataObject : public IVisCallbackDataObject_cl
{
public:
    using IVisCallbackDataObject_cl::IVisCallbackDataObject_cl;
    hkvVec3 m_vPosition;
    hkvVec3 m_vTarget;
};

class VGamePlugInVisibilityDataObject : public IVisCallbackDataObject_cl
{
public:
    using IVisCallbackDataObject_cl::IVisCallbackDataObject_cl;
    uint8_t m_bVisible = 1;
    float m_fUnused = 0.0f;
};

class VGamePlugInObjectDataObject : public IVisCallbackDataObject_cl
{
public:
    using IVisCallbackDataObject_cl::IVisCallbackDataObject_cl;
    VTypedObject* m_pObject = nullptr;
    int32_t m_iObjectId = 0;
};
