#pragma once
// Meshes and effects attached to characters.
// Start-up and shutdown already call it; its features grow with their subsystem. What is built of it yet are
// the model effects of the characters' buffs: each under a unique handle with the character's id, its model
// and animation, the bone and whether it goes when its animation ends.
#include <cstdint>
#include <map>
#include <string>

class MeshAttachmentManager
{
public:
    struct EffectAttachment
    {
        uint32_t characterId = 0xFFFFFFFFu;
        std::string modelFile;
        std::string animation;
        std::string bone;
        bool attached = false;
        bool updateRotation = false;
        bool removeWhenAnimationEnds = false;
    };

    virtual ~MeshAttachmentManager() = default;

    static MeshAttachmentManager& GetInstance();

    void Release();

    // Unique handles, far above the particle components' own so that one handle never names two effects.
    int32_t GetUniqueHandle() { return m_nextHandle++; }
    void AttachEffect(int32_t handle, const EffectAttachment& attachment) { m_effects[handle] = attachment; }
    // False when no effect has the handle.
    bool DetachEffect(int32_t handle) { return m_effects.erase(handle) != 0; }
    const EffectAttachment* FindEffect(int32_t handle) const;

private:
    std::map<int32_t, EffectAttachment> m_effects;
    int32_t m_nextHandle = 0x40000000;
};
