/*
 * Connects the game to the engine's Lua host and runs two scripts there: a main script and a scene
 * script. The host holds both instances; this class keeps only the scene script's path and fetches
 * the instances anew for each call. RegisterCallbacks hooks the two engine events through which
 * OpenModule installs the Quillmarsh module and TypeProxy gives characters their script class.
 * Calls into scripts turn C++ arguments into a format string and a matching value list, and return
 * false when the script is absent. Deinit releases the scripts and the hooks.
 */
#include "GameClient/System/GameScriptManager.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Script/QuillmarshModule.h"
#include "GameClient/Script/ScriptTypes.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptCallLimit.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/Engine/VScriptResource.h"
#include "Platform/Engine/VScriptResourceManager.h"
#include "Platform/Engine/VisError.h"
#include "Platform/Engine/VisTypedEngineObject_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <type_traits>
#include <vector>

namespace
{
constexpr const char* kInitFunction = "InitScript";
constexpr const char* kStartFunction = "OnStartSceneScript";
constexpr const char* kSectorEventFunction = "OnTriggerSectorEvent";

// May be null, so each method tests the result before using it.
IVScriptManager* Host()
{
    return Vision::GetScriptManager();
}

// The handler globals that the module's casts type, in the order they are set; a null address (no in-game
// panel yet) leaves its global unset.
struct HandlerAddress
{
    const char* global;
    const char* className;
    // A function rather than a stored pointer, so the address is read when the module opens and
    // not during static initialisation, when these objects may not exist yet.
    const void* (*address)();
};
const HandlerAddress kHandlerGlobals[] = {
    {"InGamePanel", InGamePanel_cl::kClassName, [] { return static_cast<const void*>(GetInGamePanel()); }},
    {"PartyHandler", "CParty", [] { return static_cast<const void*>(&CParty::GetInstance()); }},
    {"CinematicHandler", "CutSceneManager_cl",
     [] { return static_cast<const void*>(g_Process.cutSceneManager.get()); }},
    {"QuestHandler", "CQuestMgr", [] { return static_cast<const void*>(&CQuestMgr::GetInstance()); }},
};

// A character's module class by its run-time type, first match wins; null leaves the engine's typing.
const char* CharacterClassOf(const VTypedObject* object)
{
    // The narrower class is asked first: an object that answers to both CMyPlayer and CPlayer must
    // come out as CMyPlayer.
    if (object->IsOfType(CMyPlayer::GetClassTypeId())) return "CMyPlayer";
    if (object->IsOfType(CPlayer::GetClassTypeId())) return "CPlayer";
    if (object->IsOfType(CNpc::GetClassTypeId())) return "CNpc";
    if (object->IsOfType(CMonster::GetClassTypeId())) return "CMonster";
    return nullptr;
}

// Builds one format letter and one value per argument, in step: 7, true and "gate" give "ibs" and
// three values. The values are appended, so callers pass an empty vector. Strings go in as c_str()
// of the caller's own argument, which lives until the script call has returned.
std::string FormatOf(std::initializer_list<ScriptArgument> args, std::vector<VScriptValue>& values)
{
    std::string format;
    for (const ScriptArgument& argument : args)
    {
        std::visit(
            [&format, &values](const auto& value)
            {
                using Value = std::decay_t<decltype(value)>;
                // The type tests are exact, so a bool is not taken for an integer. The last branch
                // takes whatever alternative is left as an object, and a new alternative in
                // ScriptArgument would land there unless given its own branch.
                if constexpr (std::is_same_v<Value, int32_t>)
                    format += 'i', values.emplace_back(value);
                else if constexpr (std::is_same_v<Value, bool>)
                    format += 'b', values.emplace_back(value);
                else if constexpr (std::is_same_v<Value, std::string>)
                    format += 's', values.emplace_back(value.c_str());
                else
                    format += 'o', values.emplace_back(value);
            },
            argument);
    }
    return format;
}
} // namespace

GameScriptManager& GameScriptManager::GetInstance()
{
    static GameScriptManager instance;
    return instance;
}

GameScriptManager::~GameScriptManager()
{
    Deinit();
}

void GameScriptManager::RegisterCallbacks()
{
    VScriptCallLimit::SetInstructionLimit(CGeneral::GetInstance()->m_uiScriptInstructionLimit);
    IVScriptManager::OnRegisterScriptFunctions += this;
    IVScriptManager::OnScriptProxyCreation += this;
}

void GameScriptManager::Deinit()
{
    // The instances are disposed of while the host still names them, and only then are its slots
    // cleared; dead ones are skipped. The hooks below come off even without a host, because the
    // callbacks are static members.
    if (IVScriptManager* host = Host())
    {
        for (VScriptInstance* instance : {host->GetMainScript(), host->GetSceneScript()})
            if (instance && !instance->IsDead()) instance->DisposeObject();
        host->SetMainScript(nullptr);
        host->SetSceneScript(nullptr);
    }
    m_scenePath.clear();
    IVScriptManager::OnScriptProxyCreation -= this;
    IVScriptManager::OnRegisterScriptFunctions -= this;
}

void GameScriptManager::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    // One handler serves both callbacks, so the sender's address decides. TypeProxy relies on this
    // test for its unchecked cast of the data.
    if (data->m_pSender == &IVScriptManager::OnRegisterScriptFunctions)
        OpenModule();
    else if (data->m_pSender == &IVScriptManager::OnScriptProxyCreation)
        TypeProxy(data);
}

void GameScriptManager::OpenModule()
{
    IVScriptManager* host = Host();
    if (!host) return;
    lua_State* state = host->HasMasterState() ? host->GetMasterState() : nullptr;
    if (!state)
    {
        Vision::Error.Warning("Unable to create Lua Quillmarsh Module, lua_State is NULL!");
        return;
    }
    // The addresses are collected afresh at each opening, so the globals reflect which objects
    // exist at that moment.
    std::vector<Quillmarsh::HandlerGlobal> handlers;
    for (const HandlerAddress& handler : kHandlerGlobals)
        handlers.push_back({handler.global, handler.className, handler.address()});
    Quillmarsh::OpenWithHandlers(state, handlers);
}

void GameScriptManager::TypeProxy(IVisCallbackDataObject_cl* data)
{
    auto* proxy = static_cast<VScriptCreateStackProxyObject*>(data);
    // A proxy that another handler has already dealt with is left alone.
    if (proxy->m_bProcessed || !proxy->m_pInstance) return;
    const char* className = CharacterClassOf(proxy->m_pInstance);
    // Marked as processed only when a typed proxy was really pushed; otherwise the engine still
    // does its own typing.
    if (className && Quillmarsh::PushTypedProxy(proxy->m_pLuaState, proxy->m_pInstance, className))
        proxy->m_bProcessed = true;
}

void GameScriptManager::RunMainScript()
{
    IVScriptManager* host = Host();
    if (!host) return;
    // A resource already loaded under this path is reloaded first, so the new instance is made
    // from the file as it is now.
    if (VScriptResource* loaded = host->GetScriptResourceManager().GetResourceByName(kMainScriptPath))
        loaded->Reload();
    VSmartPtr<VScriptInstance> instance = host->CreateScriptInstanceFromFile(kMainScriptPath);
    // Set before InitScript runs, so code reached from that function already finds a main script.
    // If creation failed, this sets null and the earlier main script is gone.
    host->SetMainScript(instance.GetPtr());
    bool initialised = false;
    const std::string dataRoot = CGeneral::GetInstance()->m_szDataRoot;
    // One string goes in and one bool comes back into initialised. A call that runs but answers
    // false is reported like one that fails, and the script stays set in both cases.
    if (!instance || !instance->ExecuteFunctionArg(kInitFunction, "*s>b", {dataRoot.c_str(), &initialised}) ||
        !initialised)
        Vision::Error.Warning("GameScript : InitScript function is failed.");
}

void GameScriptManager::UnloadMainScript()
{
    if (IVScriptManager* host = Host()) host->SetMainScript(nullptr);
}

bool GameScriptManager::HasMainScript() const
{
    IVScriptManager* host = Host();
    return host && host->GetMainScript();
}

bool GameScriptManager::ExecuteMainFunction(const char* name, std::initializer_list<ScriptArgument> args)
{
    IVScriptManager* host = Host();
    VScriptInstance* main = host ? host->GetMainScript() : nullptr;
    // False stands for a missing script as well as a failed call; HasMainScript tells the two
    // apart.
    if (!main) return false;
    std::vector<VScriptValue> values;
    const std::string format = FormatOf(args, values);
    return main->ExecuteFunctionArg(name, format.c_str(), values);
}

VScriptInstance* GameScriptManager::LoadSceneInstance(const char* path)
{
    IVScriptManager* host = Host();
    if (!host || !path || !*path) return nullptr;
    VScriptResourceManager& resources = host->GetScriptResourceManager();
    VScriptResource* resource = resources.GetResourceByName(path);
    // Either branch reads the file: a known resource is reloaded and an unknown one is loaded for
    // the first time.
    if (resource)
        resource->Reload();
    else
        resource = resources.LoadScriptFile(path);
    VScriptInstance* instance = resource ? resource->CreateScriptInstance() : nullptr;
    if (!instance)
    {
        CDebugLog::GetInstance()->ShowLog(1, "Lua Error : Scene Script has failed... (%s)", path);
        return nullptr;
    }
    // Reached only on success, so a failed load leaves the previous scene script and its path in
    // place.
    host->SetSceneScript(instance);
    m_scenePath = path;
    return instance;
}

bool GameScriptManager::LoadSceneScript(const char* path)
{
    // Makes the script current without calling OnStartSceneScript; RunSceneScript does both.
    return LoadSceneInstance(path) != nullptr;
}

// The local player goes to the script as an engine object, typed as its class; the party is always there.
void GameScriptManager::RunSceneScript(const char* path)
{
    VScriptInstance* scene = LoadSceneInstance(path);
    if (!scene) return;
    VTypedObject* player = CObjectMng::FindMyPlayer();
    const void* party = &CParty::GetInstance();
    // The format has two parts: "o" for the player object, and "T" with the class name up to the
    // semicolon for the party pointer. A failed start is logged, but the script remains the scene
    // script.
    if (!scene->ExecuteFunctionArg(kStartFunction, "oTQuillmarsh:CParty;", {player, party}))
        CDebugLog::GetInstance()->ShowLog(1, "Lua Error : 'OnStartSceneScript' Function failed... (%s) ", path);
}

void GameScriptManager::UnloadSceneScript()
{
    if (IVScriptManager* host = Host()) host->SetSceneScript(nullptr);
    // Cleared together with the host's slot, so the path does not name a script that is no longer
    // set.
    m_scenePath.clear();
}

bool GameScriptManager::HasSceneScript() const
{
    IVScriptManager* host = Host();
    return host && host->GetSceneScript();
}

bool GameScriptManager::HasMainFunction(const char* name) const
{
    IVScriptManager* host = Host();
    VScriptInstance* main = host ? host->GetMainScript() : nullptr;
    return main && main->HasFunction(name);
}

bool GameScriptManager::HasSceneFunction(const char* name) const
{
    IVScriptManager* host = Host();
    VScriptInstance* scene = host ? host->GetSceneScript() : nullptr;
    return scene && scene->HasFunction(name);
}

bool GameScriptManager::ExecuteSceneFunction(const char* name, std::initializer_list<int32_t> args)
{
    IVScriptManager* host = Host();
    VScriptInstance* scene = host ? host->GetSceneScript() : nullptr;
    if (!scene) return false;
    const std::vector<VScriptValue> values(args.begin(), args.end());
    // One "i" per argument: four integers give "iiii" and an empty list gives an empty format.
    return scene->ExecuteFunctionArg(name, std::string(args.size(), 'i').c_str(), values);
}

bool GameScriptManager::CallSceneHook(const char* name, std::initializer_list<ScriptArgument> args)
{
    IVScriptManager* host = Host();
    VScriptInstance* scene = host ? host->GetSceneScript() : nullptr;
    // A hook is optional: a scene script that does not define it yields false without a call being
    // attempted, whereas ExecuteSceneFunction calls straight away.
    if (!scene || !name || !scene->HasFunction(name)) return false;
    std::vector<VScriptValue> values;
    const std::string format = FormatOf(args, values);
    return scene->ExecuteFunctionArg(name, format.c_str(), values);
}

void GameScriptManager::ExecuteEventBoxTrigger(int32_t a, int32_t b, int32_t boxId, int32_t on)
{
    CDebugLog* log = CDebugLog::GetInstance();
    log->ShowLog(1, "Lua Reporting : ExecuteEventBoxTrigger( %d, %d, %d, %d )", a, b, boxId, on);
    // Having no scene script is normal and ends here quietly; a script without the handler, or one
    // whose handler fails, is logged below.
    if (!HasSceneScript()) return;
    if (!HasSceneFunction(kSectorEventFunction) || !ExecuteSceneFunction(kSectorEventFunction, {a, b, boxId, on}))
        log->ShowLog(0, "Lua Error : ExecuteEventBoxTrigger( %d, %d, %d, %d )", a, b, boxId, on);
}

// The instance's script may keep engine objects, which the engine then files by their unique ids.
VScriptInstance* GameScriptManager::CreateScriptInstance(const char* path)
{
    IVScriptManager* host = Host();
    if (!host) return nullptr;
    VScriptInstance* instance = host->CreateScriptInstanceFromFile(path);
    // This is a static switch, not a property of the instance, and it is turned on even when
    // creation returned null. The instance is set neither as main nor as scene script, so the
    // caller has to keep track of it.
    VisTypedEngineObject_cl::SetUseUniqueIDMap(true);
    return instance;
}
