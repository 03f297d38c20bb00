#pragma once
// Meshes and effects attached to characters.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>

class MeshAttachmentManager
{
public:
    virtual ~MeshAttachmentManager() = default;

    static MeshAttachmentManager& GetInstance();

    void Release();
};
