#pragma once
// How a character is shown, apart from its animations: its squared distance from the local player (the visibility
// limit's sort key), the handle of its status particle, the time since its shadow was last chosen, whether it is a
// UI preview model, whether its field-of-view change is in force, whether its skill's directing video was started
// and its mouse-over highlight. The character owns one and does most of the engine work; the field-of-view change,
// the shader effects, the boss directing, the cut-scene particles, the buff popups and the meshes on its bones are
// done here.
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>

class CMoverEx;
class ShaderEffectTrigger;

class CharacterDisplay
{
public:
    explicit CharacterDisplay(CMoverEx& owner) : m_owner(owner) {}

    // The status particle's handle when there is none.
    static constexpr int32_t kNoStatusParticle = -1;
    // How often the shadow is chosen again, in seconds.
    static constexpr float kShadowCheckInterval = 0.5f;

    float GetDistanceToCamera() const { return m_distanceToCamera; }
    void SetDistanceToCamera(float squaredDistance) { m_distanceToCamera = squaredDistance; }

    int32_t GetStatusParticle() const { return m_statusParticle; }
    bool HasStatusParticle() const { return m_statusParticle != kNoStatusParticle; }
    void SetStatusParticle(int32_t handle) { m_statusParticle = handle; }
    void ClearStatusParticle() { m_statusParticle = kNoStatusParticle; }

    // Adds dt to the time since the shadow was chosen; true once it exceeds the interval, and the time starts
    // again from 0.
    bool RunShadowCheck(float dt);
    float GetShadowCheckTime() const { return m_shadowCheckTime; }

    int32_t IsPreviewModel() const { return m_previewModel; }
    void SetPreviewModel(int32_t preview) { m_previewModel = preview; }

    // The field-of-view change of the character. It starts as in force, so that the first change is refused until
    // one return to the default has reset it. False (and nothing changed) when the change is already in force, or
    // already ended.
    bool StartZoom();
    bool EndZoom();
    uint8_t IsZoomApplied() const { return m_zoomApplied; }
    void ApplyCameraFov(float change, float time);

    // ---- what is shown on and over the character ----
    void PlayShaderEffect(const ShaderEffectTrigger* trigger);
    void SetBossDepthDirecting(bool on, float time);
    void HideParticlesInCutScene();
    void UpdateOverheadTexts(float dt);
    bool CreateAttachmentEntity(int32_t id, const hkvVec3& offset, const hkvVec3& rotation, const hkvVec3& scale,
                                const char* bone, const char* meshFile, const char* animationFile);

    int32_t IsSkillVideoPlaying() const { return m_skillVideoPlaying; }
    void SetSkillVideoPlaying() { m_skillVideoPlaying = 1; }
    // True when a video was playing; it no longer is.
    bool StopSkillVideo();

    bool GetHighlightStatus() const { return m_highlight; }
    void SetHighlight(bool highlight) { m_highlight = highlight; }

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    float m_distanceToCamera = 0.0f;
    int32_t m_statusParticle = kNoStatusParticle;
    float m_shadowCheckTime = 0.0f;
    int32_t m_previewModel = 0;
    uint8_t m_zoomApplied = 1;
    int32_t m_skillVideoPlaying = 0;
    bool m_highlight = false;
};
