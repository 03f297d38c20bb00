#pragma once
// The graphic options ("Graphic Option" of the common file, with the screen keys of "General.ini"): the
// window mode and size, the preset and the detail values it sets, brightness, contrast and gamma.
#include "GameClient/Manager/COptionBase.h"

class COptionManager;

class CGraphicOption : public COptionBase
{
public:
    static constexpr int32_t kCustomPreset = 3;

    // The resolution is chosen by `manager` (the process-wide option manager when null).
    explicit CGraphicOption(COptionManager* manager = nullptr);

    void SetDefault() override;
    void Load(int32_t version, const std::string& file) override;
    void Save() override;
    bool IsChanged(const COptionBase* other) const override;
    // Window mode at 1440 x 900, then the default game options file.
    void LoadDefault();
    // Applies the values of `wanted` that differ from these through the option manager's graphic setters.
    virtual void ApplyChanged(const COptionBase* wanted);

    // "GraphicQuality" becomes the preset; 0 to 2 also set the preset's detail values.
    void SetPreset(int32_t preset);
    // Whether the values a preset decides (but the view distance and two effects) equal those of `other`.
    bool IsSamePreset(const CGraphicOption& other) const;
    // The preset the detail values match (stored as "GraphicQuality"), 3 when none.
    int32_t DetectPreset();
    // The option dialog's choices by type (switches inverted: 0 on, 1 off); 0 for another type.
    int32_t GetSelectIndex(int32_t type) const;
    // 0 "Brightness", 1 "AspectRatio", 2 "Gamma"; 0 for another type.
    int32_t GetSliderValue(int32_t type) const;
    // 1 shadow, 2 object, 3 terrain, 4 particle, 5 texture quality; 0 for another type.
    int32_t GetLevelValue(int32_t type) const;

    bool operator==(const CGraphicOption&) const = default;

    int32_t m_iScreenMode = -1; // 0 window, 1 borderless window, 2 full screen
    int32_t m_iScreenWidth = 0;
    int32_t m_iScreenHeight = 0;
    int32_t m_iResolutionIndex = 0;
    int32_t m_iGraphicQuality = 2;
    int32_t m_iShadowType = -1;
    int32_t m_iShadowQuality = 1;
    int32_t m_iVisibilityQuality = 1;
    int32_t m_iObjectVisibilityQuality = 1;
    int32_t m_iTerrainVisibilityQuality = 1;
    int32_t m_iParticleQuality = 0;
    int32_t m_iTextureQuality = 0;
    int32_t m_iBrightness = 50;
    int32_t m_iAspectRatio = 50; // the contrast
    int32_t m_iGamma = 50;
    uint8_t m_bySpreadEffect = 1;
    uint8_t m_byAfterimageEffect = 1;
    uint8_t m_byGlowEffect = 1;
    uint8_t m_byOutFocus = 0;
    uint8_t m_byUseDestroyPhysics = 1;
    uint8_t m_byAntiAliasing = 1;
    uint8_t m_byVSync = 1;
    uint8_t m_byMinimumGraphic = 0;
    uint8_t m_byMotionBlur = 0;

protected:
    COptionManager& GetManager() const;

private:
    // Compares equal always: which manager chooses the resolution is no option value.
    struct Manager
    {
        COptionManager* manager = nullptr;
        bool operator==(const Manager&) const { return true; }
    };
    Manager m_manager;
};
