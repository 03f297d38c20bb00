#include "Platform/Physics/vHavokAiModule.h"

#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/CDebugLog.h"

vHavokAiModule& vHavokAiModule::GetInstance()
{
    static vHavokAiModule instance;
    return instance;
}

bool vHavokAiModule::LoadNavMeshDeprecated(const char* path, void*)
{
    const std::string file = path ? path : "";
    GetInstance().m_requested.push_back(file);
    if (Vision::File.Exists(file)) return true;
    CDebugLog::GetInstance()->ShowLog(0, "LoadNavMeshDeprecated>> Missing navigation mesh(%s)", file.c_str());
    return false;
}

void vHavokAiModule::Reset()
{
    m_requested.clear();
    m_paused = 0;
}
