#pragma once
// The in-game panel's first HUD widget, the head-up display. What is built of it yet is the cross-hair's
// look: the type that world objects ask for under the cursor, the override the local player sets for its
// own states, and the type last sent to the "CrossHair" clip, so that a look is sent only when it changes.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

class HeadUpDisplay_cl : public QuillmarshUIBase_cl
{
public:
    static constexpr const char* kCrossHairClip = "CrossHair";
    // Looks of the cross-hair; types above kLastDefaultType are never kept as the default.
    enum CrossHairType : int32_t
    {
        kCrossHairNormal = 0,
        kCrossHairPlayer = 1,
        kCrossHairTalk = 2,
        kCrossHairInteraction = 3,
        kCrossHairInteracting = 4,
        kLastDefaultType = 5
    };

    const char* GetClassName() const override { return "HeadUpDisplay_cl"; }
    void Initialize() override;

    // Asks for a look: a type up to kLastDefaultType becomes the default, which stays hidden behind an
    // override; the movie is told only about a change.
    void SetCrossHairType(int32_t type);
    // The cross-hair of the in-game panel's head-up display, when there is one.
    static HeadUpDisplay_cl* Find();
    static void SetPanelCrossHairType(int32_t type);

    // An override type hides the default; 0 clears it and restores the default look.
    void SetCrossHairTypeOverride(int32_t type);

    // The cross-hair's progress circle of a timed interaction.
    void StartInteractionGauge(uint32_t durationMs);

    int32_t GetCrossHairType() const { return m_crossHairCurrentType; }
    int32_t GetDefaultCrossHairType() const { return m_crossHairDefaultType; }
    int32_t GetCrossHairTypeOverride() const { return m_crossHairOverrideType; }

private:
    void ResetCrossHairTypes();

    int32_t m_crossHairOverrideType = 0;
    int32_t m_crossHairDefaultType = 0;
    int32_t m_crossHairCurrentType = -1;
};
