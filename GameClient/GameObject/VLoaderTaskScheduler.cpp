#include "GameClient/GameObject/VLoaderTaskScheduler.h"

#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VString.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisMessage.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/OS/WinFormat.h"

#include <algorithm>

namespace
{
VLoaderTaskScheduler* g_scheduler = nullptr;
constexpr int32_t kProgressX = 20;
} // namespace

// ---- the entity job ----

VEntityLoaderJob::VEntityLoaderJob(const char* path, int32_t id) : m_szPath(path ? path : ""), m_iID(id)
{
    if (m_szPath.size() > kPathCapacity) m_szPath.resize(kPathCapacity);
    m_bValid = Vision::File.PrecacheFile(ResourceListName());
}

void VEntityLoaderJob::Start()
{
    if (m_bStarted && GetCurrentEntryIndex() >= 0) return;
    auto stream = Vision::File.Open(ResourceListName());
    if (!stream) return;
    LoadFromFile(stream.get());
    stream.reset();
    m_bStarted = 1;
    ScheduleResources(nullptr);
}

void VEntityLoaderJob::PrintProgress(int32_t& line)
{
    std::string state;
    if (IsFinished())
        state = "Finished";
    else if (GetCurrentEntryIndex() < 0)
        state = "Not started";
    else
        state = OS::Format("InProgress (%.1f%%)", GetProgress());
    Vision::Message.Print(kProgressX, line, "'%s' : %s", GetName(), state.c_str());
    line += kLineStep;
}

void VEntityLoaderJob::OnFinished()
{
    VSmartPtr<VDynamicMesh> mesh = VDynamicMesh::LoadDynamicMesh(m_szPath.c_str());
    if (mesh && VLoaderTaskScheduler::GetInstance()) VLoaderTaskScheduler::GetInstance()->AddResource(mesh.GetPtr());
}

// ---- the scheduler ----

VLoaderTaskScheduler::VLoaderTaskScheduler()
{
    g_scheduler = this;
}

VLoaderTaskScheduler::~VLoaderTaskScheduler()
{
    m_Jobs.clear();
    if (g_scheduler == this) g_scheduler = nullptr;
}

VLoaderTaskScheduler* VLoaderTaskScheduler::GetInstance()
{
    return g_scheduler;
}

void VLoaderTaskScheduler::Init()
{
    Vision::Callbacks.OnUpdateSceneBegin.RegisterCallback(this);
    Vision::Callbacks.OnWorldDeInit.RegisterCallback(this);
}

void VLoaderTaskScheduler::DeInit()
{
    Vision::Callbacks.OnUpdateSceneBegin.DeregisterCallback(this);
    Vision::Callbacks.OnWorldDeInit.DeregisterCallback(this);
    ClearAll();
}

IVLoaderJob* VLoaderTaskScheduler::AddJob(const char* path, int32_t id, int32_t type)
{
    if (IVLoaderJob* existing = FindJob(path)) return existing;
    if (type != kJobTypeEntity) return nullptr;
    VSmartPtr<IVLoaderJob> job = new VEntityLoaderJob(path, id);
    if (!job->m_bValid) return nullptr;
    m_Jobs.push_back(job);
    return job.GetPtr();
}

IVLoaderJob* VLoaderTaskScheduler::FindJob(const char* path) const
{
    const VString name(path ? path : "");
    for (const auto& job : m_Jobs)
        if (job && name.CompareNoCase(job->GetName()) == 0) return job.GetPtr();
    return nullptr;
}

void VLoaderTaskScheduler::RemoveJob(IVLoaderJob* job)
{
    std::erase_if(m_Jobs, [&](const VSmartPtr<IVLoaderJob>& held) { return held.GetPtr() == job; });
}

void VLoaderTaskScheduler::AddResource(VDynamicMesh* mesh)
{
    if (mesh) m_Resources.emplace_back(mesh);
}

void VLoaderTaskScheduler::ClearAll()
{
    // The collection is emptied before the jobs go, so that nothing a job does on its way finds them.
    std::vector<VSmartPtr<IVLoaderJob>> jobs;
    jobs.swap(m_Jobs);
    jobs.clear();
    m_Resources.clear();
}

// Walked in place, every frame: a tick reaches the scheduler only to keep a finished job's mesh. Should one add or
// remove a job all the same, the job ticking is held until its tick returns and the length is read again at each
// step, so nothing is read out of the list; the jobs shifted by the change may then wait a frame or be ticked a
// frame early.
void VLoaderTaskScheduler::TickJobs(float dt)
{
    const size_t count = m_Jobs.size();
    for (size_t index = 0; index < count && index < m_Jobs.size(); ++index)
    {
        const VSmartPtr<IVLoaderJob> job = m_Jobs[index];
        if (job) job->TickFunction(dt);
    }
}

void VLoaderTaskScheduler::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data) return;
    if (data->m_pSender == &Vision::Callbacks.OnUpdateSceneBegin)
        TickJobs(Vision::GetTimer()->GetTimeDifference());
    else if (data->m_pSender == &Vision::Callbacks.OnWorldDeInit)
        ClearAll();
}
