#pragma once
// The game plug-in's numbered callbacks, through which it asks the program to play or stop sounds, change the
// background music, place the camera, hide or show the game, fade objects and refresh weapons. Each request
// arrives as a data object on one numbered list.
#include "Platform/Engine/VColorRef.h"
#include "Platform/Engine/VString.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/Engine/hkvVec3.h"

#include <array>
#include <cstdint>
#include <string>

class VTypedObject;
class VisBaseEntity_cl;

namespace GamePlugInCallback
{
constexpr int32_t kPlaySound = 8;
constexpr int32_t kStopSound = 9;
constexpr int32_t kChangeBgm = 13;
constexpr int32_t kPlaceCamera = 14;
constexpr int32_t kSetGameVisible = 15;
// A line of a cinematic talk is spoken; a cinematic talk has ended.
constexpr int32_t kCinemaTalkLine = 16;
constexpr int32_t kCinemaTalkEnd = 17;
// The cut-scene's requests: stop any cinematic talk, fade the screen, run a UI script function, mute the
// background music, show the player's double, preload the next cut, play or end a video.
constexpr int32_t kCinemaTalkStop = 18;
constexpr int32_t kScreenFade = 19;
constexpr int32_t kScriptFunction = 20;
constexpr int32_t kMuteBgm = 21;
constexpr int32_t kPlayerDouble = 22;
constexpr int32_t kPreloadCut = 23;
constexpr int32_t kVideoPlay = 24;
constexpr int32_t kVideoEnd = 25;
// An entity the program filed under a kind is going away (VGamePlugInEntityRemovedDataObject).
constexpr int32_t kEntityRemoved = 26;
constexpr int32_t kAddAlphaObject = 28;
constexpr int32_t kRemoveAlphaObject = 29;
// A cinematic talk's movie call (VScaleformCall_cl), its questions for a table text (VCinemaTalkStringQuery_cl)
// and for a quest's state (VCinemaTalkQuestQuery_cl).
constexpr int32_t kCinemaTalkMovieCall = 30;
constexpr int32_t kCinemaTalkStringQuery = 31;
constexpr int32_t kCinemaTalkQuestQuery = 32;
constexpr int32_t kUpdateWeaponVisibility = 34;
// The district's display screens play a named video or stop (VDistrict6EventDataObject_cl).
constexpr int32_t kDistrictEvent = 35;
constexpr int32_t kCount = 36;
} // namespace GamePlugInCallback

class VGamePlugInCallbackManager
{
public:
    static VGamePlugInCallbackManager& GetInstance();
    // The list with the given number; numbers outside 0 to 35 give a list nobody triggers.
    VisCallback_cl& GetCallback(int32_t index);

private:
    std::array<VisCallback_cl, GamePlugInCallback::kCount> m_callbacks;
    VisCallback_cl m_none;
};

// The district's display screens: kind 1 plays the named video, kind 0 stops them (the text is empty then).
class VDistrict6EventDataObject_cl : public IVisCallbackDataObject_cl
{
public:
    using IVisCallbackDataObject_cl::IVisCallbackDataObject_cl;
    int32_t m_iKind = 0;
    VString m_sText;
};

// The entity that goes away, still whole while the list runs, and the kind the program filed it under.
class VGamePlugInEntityRemovedDataObject : public IVisCallbackDataObject_cl
{
public:
    using IVisCallbackDataObject_cl::IVisCallbackDataObject_cl;
    VisBaseEntity_cl* m_pEntity = nullptr;
    int32_t m_iKind = -1;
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

class VCinemaTalkStop_cl : public IVisCallbackDataObject_cl
{
public:
    using IVisCallbackDataObject_cl::IVisCallbackDataObject_cl;
};

// A talk's question for a text of a game table: the table, the row and the column by name. The answer goes into
// the narrow result (movie files) or the wide one (names and texts); a question nothing matches leaves both.
class VCinemaTalkStringQuery_cl : public IVisCallbackDataObject_cl
{
public:
    using IVisCallbackDataObject_cl::IVisCallbackDataObject_cl;
    std::string m_sTable;
    int32_t m_iRowId = 0;
    std::string m_sColumn;
    std::string m_sResult;
    std::u16string m_wsResult;
};

// A talk's question whether a quest's condition runs: "1" or "0" into the result.
class VCinemaTalkQuestQuery_cl : public IVisCallbackDataObject_cl
{
public:
    using IVisCallbackDataObject_cl::IVisCallbackDataObject_cl;
    int32_t m_iQuestId = 0;
    int32_t m_iConditionId = 0;
    std::string m_sResult;
};

// A spoken line of a talk: its cinema string, who speaks (1 or 4 the player, 2 a monster, 3 an NPC, with the
// speaker's table id), and whether it also shows as a subtitle for the duration in seconds.
class VCinemaTalkLineDataObject_cl : public IVisCallbackDataObject_cl
{
public:
    using IVisCallbackDataObject_cl::IVisCallbackDataObject_cl;
    uint16_t m_iStringId = 0;
    int32_t m_iSpeakerKind = 0;
    int32_t m_iSpeakerId = 0;
    bool m_bSubtitle = false;
    float m_fDuration = 0.0f;
};

// The talk that ended: its group, the server operation it belongs to (-1 for none), and 1 when it was the last
// talk of its group.
class VCinemaTalkEndDataObject_cl : public IVisCallbackDataObject_cl
{
public:
    using IVisCallbackDataObject_cl::IVisCallbackDataObject_cl;
    int32_t m_iGroupId = 0;
    int32_t m_iOperationId = -1;
    uint8_t m_bGroupEnd = 0;
};

// A fade of the screen: kind 0 in, 1 out, 2 out and in, 3 back to clear, 4 a held mask of the colour.
class VScreenFadeSeqObject_cl : public IVisCallbackDataObject_cl
{
public:
    using IVisCallbackDataObject_cl::IVisCallbackDataObject_cl;
    int32_t m_iKind = 0;
    float m_fDuration = 0.0f;
    VColorRef m_Color;
    uint8_t m_bFlag = 0;
};

// A UI script function and its four argument texts; null reads as empty.
class VScriptFunctionDataObject_cl : public IVisCallbackDataObject_cl
{
public:
    using IVisCallbackDataObject_cl::IVisCallbackDataObject_cl;
    const char* m_szFunction = nullptr;
    const char* m_szArgs[4] = {};
};

class VMuteBgmDataObject_cl : public IVisCallbackDataObject_cl
{
public:
    using IVisCallbackDataObject_cl::IVisCallbackDataObject_cl;
    uint8_t m_bMute = 0;
};

// The player's double in a cut-scene: shown (1) at the offset from the anchor entity, turned and animated.
class VPlayerDoubleDataObject_cl : public IVisCallbackDataObject_cl
{
public:
    using IVisCallbackDataObject_cl::IVisCallbackDataObject_cl;
    uint8_t m_bShow = 0;
    std::string m_sAnimation;
    std::string m_sAnchorKey;
    hkvVec3 m_vOffset;
    float m_fYaw = 0.0f;
};
