/*
 * Loads script files on demand and caches them by normalised name, so a second load returns the
 * resource already held without reading the file.
 */
#include "Platform/Engine/VScriptResourceManager.h"

#include "Platform/Engine/VScriptResource.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>

// Makes different spellings of one path equal: "AI\Guard.LUA" becomes "ai/guard.lua", and null
// becomes the empty key.
std::string VScriptResourceManager::KeyOf(const char* name)
{
    std::string key = name ? name : "";
    std::replace(key.begin(), key.end(), '\\', '/');
    return OS::LowerCase(std::move(key));
}

VScriptResource* VScriptResourceManager::GetResourceByName(const char* name) const
{
    const auto found = m_resources.find(KeyOf(name));
    return found == m_resources.end() ? nullptr : found->second.GetPtr();
}

VScriptResource* VScriptResourceManager::LoadScriptFile(const char* name)
{
    if (VScriptResource* loaded = GetResourceByName(name)) return loaded;
    std::string text;
    if (!name || !Vision::File.ReadText(name, text))
    {
        CDebugLog::GetInstance()->ShowLog(0, "Lua Error : Script file not found (%s)", name ? name : "");
        return nullptr;
    }
    VSmartPtr<VScriptResource> resource = new VScriptResource(name, std::move(text));
    // The map's reference keeps the returned raw pointer valid after the local one goes.
    m_resources[KeyOf(name)] = resource;
    return resource.GetPtr();
}
