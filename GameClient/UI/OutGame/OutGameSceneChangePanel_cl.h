#pragma once
// The cover between two out-game screens: a start effect that covers the screen and an end effect that
// uncovers it, each reported finished by the movie. Never the current panel: it is loaded as an overlay on
// layer 100 that takes no input.
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"

class OutGameSceneChangePanel_cl : public QuillmarshPanelBase_cl
{
public:
    static constexpr int32_t kPanelType = 8;
    static constexpr int32_t kLayer = 100;
    static constexpr int32_t kStartEffect = 0;
    static constexpr int32_t kEndEffect = 1;

    explicit OutGameSceneChangePanel_cl(const std::string& movieFileName);

    const char* GetClassName() const override { return "OutGameSceneChangePanel_cl"; }
    void Initialize() override;
    void RegisterCallbacks() override;
    void UnregisterCallbacks() override;
    void OnActivate() override;

    void StartEffect();
    void EndEffect();
    // -1 does nothing.
    void SetSceneChange(int32_t kind);
    bool IsStartFinished() const { return m_startFinished; }
    bool IsEndFinished() const { return m_endFinished; }

private:
    void OnFinishedStartEffect(const VOnExternalInterfaceCall&) { m_startFinished = true; }
    void OnFinishedEndEffect(const VOnExternalInterfaceCall&) { m_endFinished = true; }

    static const MovieCallback<OutGameSceneChangePanel_cl> kCallbacks[];

    bool m_startFinished = false;
    bool m_endFinished = false;
};
