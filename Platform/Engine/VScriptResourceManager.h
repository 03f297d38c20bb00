#pragma once
// The engine's script resources by file name (any case, either slash, as the file system finds them).
#include <map>
#include <string>

#include "Platform/Engine/VRefCounter.h"

class VScriptResource;

class VScriptResourceManager
{
public:
    // The loaded resource of that name, or null.
    VScriptResource* GetResourceByName(const char* name) const;
    // The resource of the file, loaded now when it is not yet; null (logged) when the file is found nowhere.
    VScriptResource* LoadScriptFile(const char* name);
    void PurgeAll() { m_resources.clear(); }

private:
    static std::string KeyOf(const char* name);

    std::map<std::string, VSmartPtr<VScriptResource>> m_resources;
};
