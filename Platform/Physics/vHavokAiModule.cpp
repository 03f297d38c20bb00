#include "Platform/Physics/vHavokAiModule.h"

#include "Platform/Engine/VisFile.h"

vHavokAiModule& vHavokAiModule::GetInstance()
{
    static vHavokAiModule instance;
    return instance;
}

bool vHavokAiModule::LoadNavMeshDeprecated(const char* path, void*)
{
    const std::string file = path ? path : "";
    GetInstance().m_requested.push_back(file);
    return Vision::File.Exists(file);
}

void vHavokAiModule::Reset()
{
    m_requested.clear();
    m_paused = 0;
}
