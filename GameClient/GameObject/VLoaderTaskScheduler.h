#pragma once
// Background preloading of world resources: one loader job per model path (without regard to case), whose
// resource snapshot streams the model's resource list ("<model>_data\resources.xml"); the jobs are ticked
// every frame, the meshes they end up loading stay referenced, and everything goes when the world is
// de-initialised. Start-up creates the one instance and shutdown deletes it; GetInstance answers the instance
// that exists (null before start-up and after shutdown).
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VResourceSnapshot.h"
#include "Platform/Engine/VisCallback.h"

#include <cstdint>
#include <string>
#include <vector>

class VDynamicMesh;

class IVLoaderJob : public VRefCounter, public VResourceSnapshot
{
public:
    static constexpr int32_t kSnapshotUsage = 1;

    IVLoaderJob() : VResourceSnapshot(kSnapshotUsage) {}
    // Prints one line of progress at the screen line and moves the line down.
    virtual void PrintProgress(int32_t&) {}
    virtual const char* GetName() const = 0;
    virtual int32_t GetID() const = 0;

    bool m_bValid = true;
};

class VEntityLoaderJob : public IVLoaderJob
{
public:
    static constexpr size_t kPathCapacity = 4096;
    static constexpr int32_t kLineStep = 12;

    // Asks the engine to cache the model's resource list; the job is valid only when it could.
    VEntityLoaderJob(const char* path, int32_t id);

    // Reads the resource list and schedules the snapshot; a job whose list cannot be opened stays unstarted.
    void Start();
    bool IsStarted() const { return m_bStarted != 0; }

    void PrintProgress(int32_t& line) override;
    const char* GetName() const override { return m_szPath.c_str(); }
    int32_t GetID() const override { return m_iID; }
    // The snapshot has finished: the model's mesh is loaded and kept by the scheduler.
    void OnFinished() override;

private:
    std::string ResourceListName() const { return m_szPath + "_data\\resources.xml"; }

    std::string m_szPath;
    uint8_t m_bStarted = 0;
    int32_t m_iID;
};

class VLoaderTaskScheduler : public IVisCallbackHandler_cl
{
public:
    static constexpr int32_t kJobTypeEntity = 1;

    VLoaderTaskScheduler();
    ~VLoaderTaskScheduler() override;
    VLoaderTaskScheduler(const VLoaderTaskScheduler&) = delete;
    VLoaderTaskScheduler& operator=(const VLoaderTaskScheduler&) = delete;
    static VLoaderTaskScheduler* GetInstance();

    // Registers on the per-frame update and on the world's de-initialisation; DeInit leaves both and clears.
    void Init();
    void DeInit();

    // The job of the path (an existing one of that name is returned); null for another type or a resource
    // list the engine cannot cache. The caller gets no reference.
    IVLoaderJob* AddJob(const char* path, int32_t id, int32_t type);
    IVLoaderJob* FindJob(const char* path) const;
    void RemoveJob(IVLoaderJob* job);
    void AddResource(VDynamicMesh* mesh);
    void ClearAll();
    void TickJobs(float dt);

    size_t GetJobCount() const { return m_Jobs.size(); }
    size_t GetResourceCount() const { return m_Resources.size(); }

    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

private:
    std::vector<VSmartPtr<IVLoaderJob>> m_Jobs;
    std::vector<VSmartPtr<VDynamicMesh>> m_Resources;
};
