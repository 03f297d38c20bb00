#include "GameClient/Camera/CutSceneGroup_cl.h"

#include <cstring>

#include "Platform/GamePlugin/CutScene.h"

CutSceneGroup_cl::CutSceneGroup_cl(std::string name) : m_sName(std::move(name)) {}

CutSceneGroup_cl::~CutSceneGroup_cl()
{
    ClearCuts();
}

void CutSceneGroup_cl::AddCut(const char* fileName)
{
    CutScene* cut = FindCut(fileName);
    if (!cut)
    {
        m_vecCuts.push_back(std::make_unique<CutScene>());
        cut = m_vecCuts.back().get();
    }
    cut->XMLFileLoad(fileName);
}

CutScene* CutSceneGroup_cl::FindCut(const char* fileName) const
{
    if (!fileName) return nullptr;
    for (const auto& cut : m_vecCuts)
        if (std::strcmp(cut->GetCutSceneFileName(), fileName) == 0) return cut.get();
    return nullptr;
}

bool CutSceneGroup_cl::Contains(const CutScene* cut) const
{
    for (const auto& own : m_vecCuts)
        if (own.get() == cut) return true;
    return false;
}

void CutSceneGroup_cl::ClearCuts()
{
    m_vecCuts.clear();
}

void CutSceneGroup_cl::StopSounds()
{
    for (const auto& cut : m_vecCuts)
        cut->StopSound();
}

std::string CutSceneGroup_cl::GetLastCutFileName() const
{
    return m_vecCuts.empty() ? std::string() : std::string(m_vecCuts.back()->GetCutSceneFileName());
}

CutScene* CutSceneGroup_cl::NextCut()
{
    ++m_iIndex;
    return m_iIndex >= 0 && static_cast<size_t>(m_iIndex) < m_vecCuts.size() ? m_vecCuts[m_iIndex].get() : nullptr;
}

CutScene* CutSceneGroup_cl::PeekNextCut() const
{
    const size_t next = static_cast<size_t>(m_iIndex + 1);
    return next < m_vecCuts.size() ? m_vecCuts[next].get() : nullptr;
}

void CutSceneGroup_cl::PreLoadAll()
{
    for (const auto& cut : m_vecCuts)
        cut->PreLoad(nullptr);
}
