#pragma once
// An element or group of the engine profiler's tree, with the time its completed starts and stops measured. The
// tree is the profiler's: adding or removing a node keeps the profiler's index in step.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VProfilingNode
{
public:
    VProfilingNode(int32_t id, std::string name, VProfilingNode* parent)
        : m_id(id), m_name(std::move(name)), m_parent(parent)
    {
    }

    int32_t GetId() const { return m_id; }
    const std::string& GetName() const { return m_name; }
    VProfilingNode* GetParent() const { return m_parent; }
    const std::vector<std::unique_ptr<VProfilingNode>>& GetChildren() const { return m_children; }
    VProfilingNode* AddChild(int32_t id, std::string name);
    void RemoveAllChildren();

    // Time measured by completed start/stop pairs, in microseconds.
    uint64_t GetAccumulatedMicroseconds() const { return m_accumulated; }

private:
    friend class VisProfiling_cl;

    int32_t m_id;
    std::string m_name;
    VProfilingNode* m_parent;
    std::vector<std::unique_ptr<VProfilingNode>> m_children;
    uint64_t m_startedAt = 0;
    bool m_running = false;
    uint64_t m_accumulated = 0;
};
