#pragma once
// The collision shape a character may take in place of its capsule: the name of its collision mesh ("" and "0"
// name none; a name without an extension is a ".vmesh" file), the mesh once its messages have loaded it, and
// whether the body is solid, so that a player who touches it is blocked. The character owns one; it loads the
// mesh and sets up the physics with it.
#include "Platform/Engine/VRefCounter.h"

#include <cstdint>
#include <string>
#include <utility>

class CharacterCollision
{
public:
    void SetMeshName(std::string name) { m_meshName = std::move(name); }
    const std::string& GetMeshName() const { return m_meshName; }
    // Whether the name names a mesh: neither empty nor "0".
    bool NamesMesh() const;
    // The mesh's file: the name, with ".vmesh" when it has no extension of its own.
    std::string GetMeshFile() const;

    // The mesh loaded for the controller's shape, kept while the character lives; null for none.
    void KeepMesh(VRefCounter* mesh) { m_spMesh = mesh; }
    const VRefCounter* GetMesh() const { return m_spMesh.GetPtr(); }
    void ReleaseMesh() { m_spMesh = nullptr; }

    bool IsSolidBody() const { return m_solidBody != 0; }
    void SetSolidBody(bool solid) { m_solidBody = solid ? 1 : 0; }

private:
    std::string m_meshName;
    VSmartPtr<VRefCounter> m_spMesh;
    int32_t m_solidBody = 0;
};
