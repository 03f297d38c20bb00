/*
 * Loads one resource in the background. Setup fixes the path, Schedule fills and starts the
 * snapshot, OnResourceCreated collects what it makes, and CheckLoaded ticks it and judges the
 * result. The state goes from not scheduled through loading to finished, while a failure only
 * raises the stopped flag.
 */
#include "GameClient/GameObject/CGameEntityDynamicLoading.h"

#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisAnimSequenceSet_cl.h"
#include "Platform/Engine/VisFile.h"

CGameEntityDynamicLoading::CGameEntityDynamicLoading() = default;
CGameEntityDynamicLoading::~CGameEntityDynamicLoading() = default;

std::string CGameEntityDynamicLoading::ResourceListName() const
{
    // A model set up as "a" has the path "a.model" and the list "a.model_data\resources.xml".
    return m_szPath + "_data\\resources.xml";
}

void CGameEntityDynamicLoading::Setup(const char* path, bool texture)
{
    m_szPath = path ? path : "";
    // The cut comes before ".model" is added, so the ending is never lost.
    if (m_szPath.size() > kPathCapacity) m_szPath.resize(kPathCapacity);
    m_bTexture = texture ? 1 : 0;
    if (texture) return;
    m_szPath += ".model";
    Vision::File.PrecacheFile(ResourceListName());
}

bool CGameEntityDynamicLoading::Schedule(IVResourceCreator* creator)
{
    // A second call adds no entries twice.
    if (m_iState != kStateNotScheduled) return true;
    if (!m_bTexture)
    {
        const std::string list = ResourceListName();
        if (!Vision::File.Exists(list))
        {
            m_iFlags |= kFlagStopped;
            return false;
        }
        AddFileEntry(list.c_str(), 0, 0);
    }
    else if (auto stream = Vision::File.Open(m_szPath))
    {
        const int32_t entry = AddFileEntry(m_szPath.c_str(), stream->GetSize(), 0);
        GetEntry(entry).resourceManager = "Textures";
    }
    ScheduleResources(creator);
    m_iState = kStateLoading;
    return true;
}

void CGameEntityDynamicLoading::OnResourceCreated(VRefCounter* resource)
{
    // The smart pointers keep the resource alive for as long as the loader holds it.
    if (auto* mesh = dynamic_cast<VDynamicMesh*>(resource))
        m_spMesh = mesh;
    else if (auto* animations = dynamic_cast<VisAnimSequenceSet_cl*>(resource))
        m_spAnimSet = animations;
}

bool CGameEntityDynamicLoading::CheckLoaded(float dt)
{
    TickFunction(dt);
    if (m_iState == kStateFinished) return true;
    if (m_iState == kStateNotScheduled) return false;
    // Entries are still outstanding, so a missing mesh or animation set is no failure yet.
    if (GetCurrentEntryIndex() != GetEntryCount()) return false;
    if (m_spMesh && m_spAnimSet)
    {
        m_iState = kStateFinished;
        return true;
    }
    m_iFlags |= kFlagStopped;
    return false;
}
