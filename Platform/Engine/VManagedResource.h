#pragma once
// An engine resource that a resource manager holds by name: reference counted, loaded and unloaded on demand,
// with the memory size it reports. The class that derives from it reads and frees its own data.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VResourceFlags.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class VManagedResource : public VRefCounter
{
public:
    VManagedResource() = default;
    ~VManagedResource() override = default;

    const char* GetFilename() const { return m_filename.c_str(); }
    void SetFilename(std::string_view filename) { m_filename = filename; }
    uint32_t GetResourceFlags() const { return m_flags; }
    void SetResourceFlag(uint32_t flags) { m_flags |= flags; }
    float GetLastUseTime() const { return m_lastUseTime; }
    void UpdateTimeStamp(float time) { m_lastUseTime = time; }
    size_t GetMemSize() const { return m_memSize; }
    void SetNewMemSize(size_t bytes) { m_memSize = bytes; }

    bool IsLoaded() const { return m_loaded; }
    // Loads through Reload unless already loaded; the resource counts as loaded afterwards even when the read
    // failed (it is then empty). Returns the read result, true when it was loaded already.
    bool EnsureLoaded();
    // Frees the data through Unload when loaded.
    void EnsureUnloaded();

    // Adds the resource's own size to the first counter and what it depends on to the second.
    virtual void AddMemorySize(size_t& uniqueSize, size_t& dependentSize) = 0;

protected:
    virtual bool Reload() = 0;
    virtual bool Unload() = 0;

private:
    std::string m_filename;
    uint32_t m_flags = 0;
    float m_lastUseTime = 0.0f;
    size_t m_memSize = 0;
    bool m_loaded = false;
};
