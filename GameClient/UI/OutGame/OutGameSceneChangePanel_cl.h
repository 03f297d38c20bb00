#pragma once
// The cover between two out-game screens: a start effect that covers the screen and an end effect that
// uncovers it, each reported finished by the movie. Never the current panel: it is loaded as an overlay on
// layer 100 that takes no input.
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class OutGameSceneChangePanel_cl : public UIObjectOf<OutGameSceneChangePanel_cl, QuillmarshPanelBase_cl>
{
public:
    static constexpr int32_t kPanelType = 8;
    static constexpr int32_t kLayer = 100;
    static constexpr int32_t kStartEffect = 0;
    static constexpr int32_t kEndEffect = 1;

    explicit OutGameSceneChangePanel_cl(const std::string& movieFileName);

    static constexpr const char* kClassName = "OutGameSceneChangePanel_cl";
    static const MovieCallbackRows<OutGameSceneChangePanel_cl> kCallbacks;
    void Initialize() override;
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

    bool m_startFinished = false;
    bool m_endFinished = false;
};
