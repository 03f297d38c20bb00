#pragma once
// The entity of an equipped item's model: a weapon in a hand, an accessory on a bone, a body part. It keeps
// the character it hangs on, where it hangs (the bone; empty for the character's own frame) and its alpha.
#include "Platform/Engine/VisBaseEntity_cl.h"

#include <cstdint>
#include <string>

class CItem;
class CMover;

class CAttachItem : public VisBaseEntity_cl
{
    V_DECLARE_DYNCREATE(CAttachItem)

public:
    CAttachItem() = default;
    // The item's model (a missing file leaves the entity without a mesh) at the bone.
    CAttachItem(const std::string& modelPath, const std::string& bone);
    // An item filed under a kind tells the program it goes away (GamePlugInCallback::kEntityRemoved).
    ~CAttachItem() override;

    const std::string& GetBoneName() const { return m_bone; }
    // The character the item hangs on; null for an item entity of no character.
    CMover* GetParent() const { return m_parent; }
    void SetParent(CMover* parent) { m_parent = parent; }
    // The alpha of the item's entity; the flag is the plug-in's.
    void SetAlphaValue(CItem*, float alpha, bool) { SetAlpha(alpha); }
    // A weapon aims at a target while its owner's action asks it to; this puts it back to its rest.
    void ResetWeaponTarget() { ++m_weaponTargetResets; }
    int32_t GetWeaponTargetResets() const { return m_weaponTargetResets; }
    // Aims the weapon at a world position; the last aim is kept.
    void SetWeaponTarget(const hkvVec3& position) { m_weaponTarget = position; ++m_weaponTargetAims; }
    const hkvVec3& GetWeaponTarget() const { return m_weaponTarget; }
    int32_t GetWeaponTargetAims() const { return m_weaponTargetAims; }
    // The kind the program filed the entity under, handed back when it goes away; -1 (the default): none.
    int32_t GetFiledKind() const { return m_filedKind; }
    void SetFiledKind(int32_t kind) { m_filedKind = kind; }

private:
    std::string m_bone;
    CMover* m_parent = nullptr;
    int32_t m_weaponTargetResets = 0;
    hkvVec3 m_weaponTarget;
    int32_t m_weaponTargetAims = 0;
    int32_t m_filedKind = -1;
};
