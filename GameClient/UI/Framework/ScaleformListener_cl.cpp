/*
 * Routes calls from movie script to the C++ handlers of UI objects. The listener signs up with the
 * global movie manager for its lifetime; OnHandleCallback picks out external-interface calls, and
 * Dispatch finds the handler by function name and calling movie, checks the argument count and
 * runs it. What the handler returns decides whether the first argument is stored in a UI object's
 * dictionary. A global pointer to the listener lets late destructors ask whether it still exists.
 */
#include "GameClient/UI/Framework/ScaleformListener_cl.h"

#include <cstring>

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

ScaleformListenerResult_t ScaleformListenerResult_t::Store(const char* clipName, QuillmarshUIBase_cl* owner)
{
    ScaleformListenerResult_t result;
    result.kind = 1;
    result.owner = owner;
    if (clipName)
    {
        // strncpy writes no terminator when the source fills the room, hence the next line: a
        // 40-character name keeps its first 31. A null name stays empty, which Dispatch does not
        // store.
        std::strncpy(result.name, clipName, kNameSize - 1);
        result.name[kNameSize - 1] = '\0';
    }
    return result;
}

namespace
{
ScaleformListener_cl* g_liveListener = nullptr;
} // namespace

ScaleformListener_cl* FindScaleformListener()
{
    return g_liveListener;
}

ScaleformListener_cl::ScaleformListener_cl()
{
    g_liveListener = this;
    auto& manager = VScaleformManager::GlobalManager();
    manager.OnFSCommandCallback += this;
    manager.OnExternalInterfaceCallback += this;
}

ScaleformListener_cl::~ScaleformListener_cl()
{
    m_registry.Clear();
    auto& manager = VScaleformManager::GlobalManager();
    manager.OnFSCommandCallback -= this;
    manager.OnExternalInterfaceCallback -= this;
    if (g_liveListener == this) g_liveListener = nullptr;
}

bool ScaleformListener_cl::Register(std::string name, UiListenerRegistry::Entry entry)
{
    return m_registry.Insert(std::move(name), std::move(entry));
}

bool ScaleformListener_cl::Unregister(std::string_view name, const void* owner, std::string_view moviePath)
{
    return m_registry.Erase(name, owner, moviePath);
}

void ScaleformListener_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    // FS commands arrive here too and are dropped; the sender check is also what makes the cast
    // below valid.
    if (!data || data->m_pSender != &VScaleformManager::GlobalManager().OnExternalInterfaceCallback) return;
    Dispatch(*static_cast<VOnExternalInterfaceCall*>(data));
}

void ScaleformListener_cl::Dispatch(VOnExternalInterfaceCall& call)
{
    if (call.m_sMethodName.empty()) return;
    const char* caller = call.m_pMovieInstance ? call.m_pMovieInstance->GetFileName().c_str() : "";
    const UiListenerRegistry::Entry* entry = m_registry.Find(call.m_sMethodName, caller);
    if (!entry)
    {
        // A second search without the movie tells an unknown name, passed over silently, from one
        // registered for another movie, which is refused.
        if (!m_registry.Find(call.m_sMethodName)) return;
        CDebugLog::GetInstance()->ShowLog(0, "ScaleformListener_cl::OnHandleCallback>> '%s' refused from movie '%s'",
                                          call.m_sMethodName.c_str(), caller);
        call.SetRefused(OS::Format("'%s' is not taken from movie '%s'", call.m_sMethodName.c_str(), caller));
        return;
    }
    if (entry->argumentCount != UiListenerRegistry::kAnyArgumentCount &&
        static_cast<int32_t>(call.m_iArgCount) != entry->argumentCount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "ScaleformListener_cl::OnHandleCallback>> '%s' takes %d arguments, got %u",
                                          call.m_sMethodName.c_str(), entry->argumentCount, call.m_iArgCount);
        call.SetRefused(OS::Format("'%s' takes %d arguments, got %u", call.m_sMethodName.c_str(),
                                   entry->argumentCount, call.m_iArgCount));
        return;
    }
    call.SetAnswered();
    // The handler may unregister its own name; it runs from a copy.
    const UiListenerRegistry::Handler handler = entry->handler;
    const ScaleformListenerResult_t result = handler(call);
    if (result.owner && result.kind != 0 && call.m_iArgCount > 0 && result.name[0] != '\0')
    {
        // Stored before the hook runs, so OnValueRegistered can already read the value by its
        // name.
        result.owner->StoreDictionaryValue(result.name, call.Arg(0));
        result.owner->OnValueRegistered(result.name);
    }
}
