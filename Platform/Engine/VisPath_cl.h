#pragma once
// An engine path: points in order and a smooth curve through them, evaluated by a parameter from 0 (the first
// point) to 1 (the last), each stretch between two points taking an equal share of it.
#include <vector>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/hkvVec3.h"

class VisPath_cl : public VRefCounter
{
public:
    void AddPathNode(const hkvVec3& position) { m_nodes.push_back(position); }
    void DeleteAllPathNodes() { m_nodes.clear(); }
    int GetPathNodeCount() const { return static_cast<int>(m_nodes.size()); }
    const hkvVec3& GetPathNode(int index) const { return m_nodes[static_cast<size_t>(index)]; }
    // The point at t (clamped to [0, 1]) on a curve through every node; (0, 0, 0) for a path without nodes.
    hkvVec3 EvalPointSmooth(float t) const;

private:
    std::vector<hkvVec3> m_nodes;
};
