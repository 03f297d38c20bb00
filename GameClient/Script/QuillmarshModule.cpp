/*
 * Describes the script module to the script runtime as constant tables and opens it on a Lua
 * state. The tables of types, classes, commands, variables and constants meet in one module
 * object, which the Lua entry point hands to the runtime. The cast commands turn a raw address or
 * an engine object into a typed one. Opening with handlers wraps the plain opening: it notes the
 * handler globals first, opens the module, then fills in those that held no object. Native code
 * can also ask for a cast through the state and receive the result on the Lua stack.
 */
#include "GameClient/Script/QuillmarshModule.h"

#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Script/ScriptSceneClasses.h"
#include "GameClient/Script/ScriptTypes.h"
#include "GameClient/Script/VGameHelper.h"
#include "GameClient/System/ProcessObjects.h"

#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VColorRef.h"
#include "Platform/Engine/VisError.h"

#include <lua.hpp>

#include <vector>

using VScript::Opaque;
using VScript::TypedObject;
using VScript::TypeGetter;
using VScript::TypeOf;

namespace
{
// ---- types of the module that have no native class here ----
constexpr TypeGetter kTypeOfCAi = &TypeOf<CAi>;
// These getters are constexpr because several of them serve as template arguments of CastAddress,
// which needs a value fixed at compile time. The type object itself is fetched only when the
// getter is called.
constexpr TypeGetter kTypeOfCutSceneManager = &TypeOf<CutSceneManager_cl>;
// Used by the type table only; no address cast below takes it.
constexpr TypeGetter kTypeOfPartyInfo = &TypeOf<SPartyInfo>;
constexpr TypeGetter kTypeOfParty = &TypeOf<CParty>;
constexpr TypeGetter kTypeOfQuestMgr = &TypeOf<CQuestMgr>;
constexpr TypeGetter kTypeOfGameHelper = &TypeOf<VGameHelper>;
constexpr TypeGetter kTypeOfUIBase = &TypeOf<QuillmarshUIBase_cl>;
constexpr TypeGetter kTypeOfDialogBase = &TypeOf<QuillmarshDialogBase_cl>;
constexpr TypeGetter kTypeOfInGamePanel = &TypeOf<InGamePanel_cl>;
constexpr TypeGetter kTypeOfTutorialDialog = &TypeOf<TutorialDialog_cl>;
constexpr TypeGetter kTypeOfLargeHelpPopupDialog = &TypeOf<LargeHelpPopupDialog_cl>;
constexpr TypeGetter kTypeOfQuestAlramDialog = &TypeOf<QuestAlramDialog_cl>;
constexpr TypeGetter kTypeOfQuickSlotDialog = &TypeOf<QuickSlotDialog_cl>;
constexpr TypeGetter kTypeOfChattingDialog = &TypeOf<ChattingDialog_cl>;
constexpr TypeGetter kTypeOfCinemaTalkDialog = &TypeOf<CinemaTalkDialog_cl>;
constexpr TypeGetter kTypeOfQuickMenuDialog = &TypeOf<QuickMenuDialog_cl>;

// The type table, in its fixed order: the classes, then the pointer types that scripts only hold and pass.
const TypeGetter kTypes[] = {
    &TypeOf<CGameObject>,
    &TypeOf<CMover>,
    &TypeOf<CNpc>,
    &TypeOf<CMonster>,
    &TypeOf<CPlayer>,
    &TypeOf<CMyPlayer>,
    &TypeOf<CObjectMng>,
    kTypeOfCAi,
    kTypeOfCutSceneManager,
    kTypeOfPartyInfo,
    kTypeOfParty,
    kTypeOfQuestMgr,
    kTypeOfGameHelper,
    kTypeOfUIBase,
    kTypeOfDialogBase,
    kTypeOfInGamePanel,
    kTypeOfTutorialDialog,
    kTypeOfLargeHelpPopupDialog,
    kTypeOfQuestAlramDialog,
    kTypeOfQuickSlotDialog,
    kTypeOfChattingDialog,
    kTypeOfCinemaTalkDialog,
    kTypeOfQuickMenuDialog,
    &TypeOf<VTypedObject>,
    &TypeOf<VisTypedEngineObject_cl>,
    &TypeOf<VisObjectKey_cl>,
    &TypeOf<VisObject3D_cl>,
    &TypeOf<VisBaseEntity_cl>,
    &TypeOf<hkvVec3>,
    &TypeOf<hkvMat3>,
    &TypeOf<hkvAlignedBBox>,
    &TypeOf<VColorRef>,
    &VScript::TypeOfVBitmask,
    &Opaque<"_p_CItem", "CItem *">,
    &Opaque<"_p_IVObjectComponent", "IVObjectComponent *">,
    &Opaque<"_p_LPACTION_BUFFER", "LPACTION_BUFFER *">,
    &Opaque<"_p_LogicTimer", "LogicTimer *">,
    &TypeOf<VUserInterfaceItem>,
    &TypeOf<STPartyMemberInfo>,
    &Opaque<"_p_VDynamicMesh", "VDynamicMesh *">,
    &TypeOf<VString>,
    &Opaque<"_p_VTextureObject", "VTextureObject *">,
    &Opaque<"_p_VisStaticMeshInstance_cl", "VisStaticMeshInstance_cl *">,
    &Opaque<"_p_VisSurface_cl", "VisSurface_cl *">,
    &TypeOf<long long>,
    &TypeOf<char>,
    &TypeOf<float>,
    &TypeOf<int>,
    &TypeOf<long>,
    &VScript::TypeOfCharPointer,
    &VScript::TypeOfUnsignedLongPointer,
    &TypeOf<short>,
    &VScript::TypeOfSignedInt64,
    &TypeOf<signed char>,
    &TypeOf<unsigned long long>,
    &TypeOf<unsigned char>,
    &TypeOf<unsigned int>,
    &TypeOf<unsigned long>,
    &TypeOf<unsigned short>,
};

// Only the addresses of the class descriptions are taken here, so it does not matter whether their
// own source files have initialised them yet. ScriptClasses::kAi, for example, brings the type,
// constructor, destructor and methods of CAi.
const VScript::Class* const kClasses[] = {
    &ScriptClasses::kGameObject, &ScriptClasses::kMover,  &ScriptClasses::kNpc,       &ScriptClasses::kMonster,
    &ScriptClasses::kPlayer,     &ScriptClasses::kMyPlayer, &ScriptClasses::kObjectMng,
    &ScriptClasses::kInGamePanel, &ScriptClasses::kUIBase, &ScriptClasses::kDialogBase,
    &ScriptClasses::kQuickSlotDialog, &ScriptClasses::kChattingDialog,
    &ScriptClasses::kQuickMenuDialog, &ScriptClasses::kTutorialDialog, &ScriptClasses::kLargeHelpPopupDialog,
    &ScriptClasses::kQuestAlramDialog, &ScriptClasses::kCinemaTalkDialog,
    &ScriptClasses::kAi, &ScriptClasses::kGameHelper,
    &ScriptClasses::kCutSceneManager, &ScriptClasses::kPartyInfo, &ScriptClasses::kParty, &ScriptClasses::kQuestMgr,
};

// ---- casts ----
// The "unsigned long *" casts check nothing: they give the address another type.
CGameObject* CastGameObject(unsigned long* address)
{
    // The pointer keeps its value, null included, and only its type changes. The result is usable
    // only if a CGameObject really starts at that address.
    return reinterpret_cast<CGameObject*>(address);
}
// The target type is a template argument, so each class gets a function of its own whose address a
// command row can bind. The address travels beside its type description, so no native pointer type
// is needed.
template <TypeGetter Target> TypedObject CastAddress(unsigned long* address)
{
    return {address, &Target()};
}

// The engine-typed casts test the object's run-time type and warn when it is not the class.
template <class T> T* CastTyped(VTypedObject* object, const char* className)
{
    // The test has to come before the static_cast, which checks nothing at run time. Null and an
    // object of another class end the same way, with the warning and a null result.
    if (object && object->IsOfType(T::GetClassTypeId())) return static_cast<T*>(object);
    // The name serves the message only; the test above goes by T. A wrong name would mislead the
    // log without changing the cast.
    Vision::Error.Warning("[Lua] Cannot cast to %s!", className);
    return nullptr;
}
// This wrapper and the similar ones below give the template a one-argument signature that fits a
// script command, and supply the class name for the warning.
CMover* CastMover(VTypedObject* object)
{
    return CastTyped<CMover>(object, "CMover");
}
CNpc* CastNpc(VTypedObject* object)
{
    return CastTyped<CNpc>(object, "CNpc");
}
CMonster* CastMonster(VTypedObject* object)
{
    return CastTyped<CMonster>(object, "CMonster");
}
CPlayer* CastPlayer(VTypedObject* object)
{
    return CastTyped<CPlayer>(object, "CPlayer");
}
// The cut-scene manager's cast accepts any engine object, as the engine's own casts do.
CutSceneManager_cl* CastCutSceneManager(VTypedObject* object)
{
    if (object && object->IsOfType(VisTypedEngineObject_cl::GetClassTypeId()))
        return static_cast<CutSceneManager_cl*>(static_cast<VisTypedEngineObject_cl*>(object));
    Vision::Error.Warning("[Lua] Cannot cast to %s!", "CutSceneManager_cl");
    return nullptr;
}
CMyPlayer* CastMyPlayer(VTypedObject* object)
{
    return CastTyped<CMyPlayer>(object, "CMyPlayer");
}

// ---- instances ----
CutSceneManager_cl* CinematicManager()
{
    // Lends the bare pointer; ownership stays with g_Process, and the result is null while no
    // manager is held there.
    return g_Process.cutSceneManager.get();
}
TypedObject PartyManager()
{
    // Built from a reference to the single party object, so the address is never null.
    return {&CParty::GetInstance(), &kTypeOfParty()};
}

// Each row binds a function to the name that scripts call and the text of its argument type, which
// has to agree with the function's parameter. CMover_Cast, for example, takes a "VTypedObject *"
// and reaches the run-time test, while CParty_Cast takes an "unsigned long *" and only relabels
// the address. Rows without an argument text bind functions that take none.
const VScript::Row kModuleCommands[] = {
    VScript::Command<&CastGameObject>("CGameObject_Cast", "unsigned long *"),
    VScript::Command<&CastMover>("CMover_Cast", "VTypedObject *"),
    VScript::Command<&CastNpc>("CNpc_Cast", "VTypedObject *"),
    VScript::Command<&CastMonster>("CMonster_Cast", "VTypedObject *"),
    VScript::Command<&CastPlayer>("CPlayer_Cast", "VTypedObject *"),
    VScript::Command<&CastMyPlayer>("CMyPlayer_Cast", "VTypedObject *"),
    VScript::Command<&CastCutSceneManager>("CutSceneManager_cl_Cast", "VTypedObject *"),
    VScript::Command<&CastAddress<kTypeOfParty>>("CParty_Cast", "unsigned long *"),
    VScript::Command<&CastAddress<kTypeOfGameHelper>>("VGameHelper_Cast", "unsigned long *"),
    VScript::Command<&ScriptClasses::GetHelper>("GetHelper"),
    VScript::Command<&CastAddress<kTypeOfUIBase>>("QuillmarshUIBase_cl_Cast", "unsigned long *"),
    VScript::Command<&CastAddress<kTypeOfDialogBase>>("QuillmarshDialogBase_cl_Cast", "unsigned long *"),
    VScript::Command<&CastAddress<kTypeOfInGamePanel>>("InGamePanel_cl_Cast", "unsigned long *"),
    VScript::Command<&CastAddress<kTypeOfTutorialDialog>>("TutorialDialog_cl_Cast", "unsigned long *"),
    VScript::Command<&CastAddress<kTypeOfLargeHelpPopupDialog>>("LargeHelpPopupDialog_cl_Cast", "unsigned long *"),
    VScript::Command<&CastAddress<kTypeOfQuestAlramDialog>>("QuestAlramDialog_cl_Cast", "unsigned long *"),
    VScript::Command<&CastAddress<kTypeOfQuickSlotDialog>>("QuickSlotDialog_cl_Cast", "unsigned long *"),
    VScript::Command<&CastAddress<kTypeOfChattingDialog>>("ChattingDialog_cl_Cast", "unsigned long *"),
    VScript::Command<&CastAddress<kTypeOfCinemaTalkDialog>>("CinemaTalkDialog_cl_Cast", "unsigned long *"),
    VScript::Command<&CastAddress<kTypeOfQuickMenuDialog>>("QuickMenuDialog_cl_Cast", "unsigned long *"),
    VScript::Command<&CastAddress<kTypeOfQuestMgr>>("CQuestMgr_Cast", "unsigned long *"),
    VScript::Command<&CObjectMng::GetInstance>("ObjectManager"),
    VScript::Command<&CinematicManager>("CinematicManager"),
    VScript::Command<&PartyManager>("PartyManager"),
};

// ---- variables: the program's copies of the named colours ----
template <uint8_t R, uint8_t G, uint8_t B> VColorRef* Colour()
{
    // Each combination of R, G and B is a separate function with its own static object, so the
    // returned pointer stays valid and repeated calls give the same colour object. The last
    // component is fixed at 255.
    static VColorRef colour(R, G, B, 255);
    return &colour;
}
// A variable is a name with a command that fetches it. The command returns a pointer to the shared
// colour, not a fresh copy.
const VScript::Variable kVariables[] = {
    {"V_RGBA_WHITE", VScript::Command<&Colour<255, 255, 255>>("V_RGBA_WHITE")},
    {"V_RGBA_GREY", VScript::Command<&Colour<127, 127, 127>>("V_RGBA_GREY")},
    {"V_RGBA_BLACK", VScript::Command<&Colour<0, 0, 0>>("V_RGBA_BLACK")},
    {"V_RGBA_RED", VScript::Command<&Colour<255, 0, 0>>("V_RGBA_RED")},
    {"V_RGBA_YELLOW", VScript::Command<&Colour<255, 255, 0>>("V_RGBA_YELLOW")},
    {"V_RGBA_GREEN", VScript::Command<&Colour<0, 255, 0>>("V_RGBA_GREEN")},
    {"V_RGBA_CYAN", VScript::Command<&Colour<0, 255, 255>>("V_RGBA_CYAN")},
    {"V_RGBA_BLUE", VScript::Command<&Colour<0, 0, 255>>("V_RGBA_BLUE")},
    {"V_RGBA_PURPLE", VScript::Command<&Colour<255, 0, 255>>("V_RGBA_PURPLE")},
};

// The included text lands inside this initialiser, so it may hold nothing but rows that fit a
// VScript::Constant, separated by commas.
const VScript::Constant kConstants[] = {
#include "GameClient/Script/QuillmarshConstants.inc"
};

// Designated initialisers must follow the order in which the members are declared, so a new entry
// has to go in at its member's place.
const VScript::Module kModule{.name = Quillmarsh::kModuleName,
                              .types = kTypes,
                              .classes = kClasses,
                              .commands = kModuleCommands,
                              .variables = kVariables,
                              .constants = kConstants};
} // namespace

namespace Quillmarsh
{
const VScript::Module& GetModule()
{
    // The same object that the opening and the class lookup use, so a type found through it
    // belongs to the opened module.
    return kModule;
}

// The globals are read before the module opens, so that one that a script or an earlier opening set stays.
void OpenWithHandlers(lua_State* state, std::span<const HandlerGlobal> handlers)
{
    // The helper is made with the module, so that the characters' fade messages reach it from the start.
    VGameHelper::Instance();
    // Entry i belongs to handlers[i]; both loops have to walk the handlers in the same order.
    std::vector<int> types;
    for (const HandlerGlobal& handler : handlers)
    {
        // lua_getglobal pushes one value, nil for an unset global. The type is copied out as a
        // number and the value popped, so each round leaves the stack level.
        lua_getglobal(state, handler.global);
        types.push_back(lua_type(state, -1));
        lua_pop(state, 1);
    }
    // Called directly as a C++ function, not through Lua, so it works on the current stack; its
    // return value is not needed here.
    luaopen_Quillmarsh(state);
    for (size_t i = 0; i < handlers.size(); ++i)
    {
        const HandlerGlobal& handler = handlers[i];
        // Only full userdata counts as an object already there. A global that held nil, a number
        // or a table is overwritten when the handler has an address; with a null address it is
        // left as it is.
        if (types[i] == LUA_TUSERDATA || !handler.address) continue;
        // The global is the object as its class, whatever argument type the class's cast command takes.
        VScript::Type* type = VScript::FindClassType(kModule, handler.className);
        // A class name that the module does not know skips this handler alone; the ones after it
        // are still set.
        if (!type) continue;
        // The push takes a plain void pointer, hence the const_cast. lua_setglobal then pops the
        // pushed value, so the stack is level again after each handler.
        VScript::PushObject(state, const_cast<void*>(handler.address), *type, false);
        lua_setglobal(state, handler.global);
    }
}

bool PushTypedProxy(lua_State* state, VTypedObject* object, const char* className)
{
    // The cast is reached by module and class name on the state, so the module has to be open
    // there before this is called.
    const int results = LUA_CallStaticFunction(state, kModuleName, className, "Cast", "E>E", {object});
    // With no results, or a negative count for a failed call, there is nothing to pop.
    if (results <= 0) return false;
    // On success the results stay on the stack, and popping them becomes the caller's task.
    if (!lua_isnil(state, -1)) return true;
    // A refused cast has left nil on top. All its results are removed, not just that one, to keep
    // the promise that false means nothing was pushed.
    lua_pop(state, results);
    return false;
}
} // namespace Quillmarsh

// Lua finds a C module's entry point by the prefix luaopen_ and the module's name. extern "C"
// keeps that name unmangled, and the signature is that of any Lua C function.
extern "C" int luaopen_Quillmarsh(lua_State* state)
{
    return VScript::OpenModule(state, kModule);
}
