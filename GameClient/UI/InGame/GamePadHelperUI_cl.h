#pragma once
// HUD widget 14 of the in-game panel, the gamepad button guide (movie "gamepad"): for the dialog or screen that
// has the gamepad focus, which pad buttons do what (the context's tb_ControlKeyInfo row), and which kind of pad
// is connected. The play scene asks for the guide of the current context every frame; only a new context makes
// movie calls. The guide shows and hides inside the movie, by its own flag; the movie itself stays as it is.
#include <array>
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/InGame/KeepsMovieState.h"

class GamePadHelperUI_cl : public UIObjectOf<GamePadHelperUI_cl, KeepsMovieState<QuillmarshUIBase_cl>>
{
public:
    static constexpr const char* kRootClip = "GamePadHelper";
    static constexpr const char* kLoadCallback = "onLoadGamepad";

    static constexpr const char* kClassName = "GamePadHelperUI_cl";
    static constexpr int32_t kWidgetIndex = 14;
    static constexpr DialogSlot kSlot{{u"gamepad"}, {}, 0, DialogSlot::kOnDemand};
    static constexpr int32_t kButtonCount = 6;

    struct Button
    {
        int32_t m_iButton = -1;
        std::u16string m_sText;
    };

    void Deinitialize() override;
    void ProcessToggleReservation() override;
    // Shows or hides the guide inside the movie; hiding forgets the context.
    void SetVisible(bool show) override;
    bool GetVisible() const override { return m_bPadUIVisible; }

    // The guide of a gamepad context by its name (any case); a name outside the known contexts hides it.
    void ShowGuide(const char* name);
    // The context id of a name (any case); -1 for a null, empty or unknown name.
    static int32_t GetContextId(const char* name);
    // The pad type the movie draws, from the first pad's device name: 2 for "xbox" or "edge", 0 for "gildport",
    // else 1.
    static int32_t GetPadType();

    const std::string& GetContext() const { return m_sContext; }

private:
    void ShowContext();
    void ClearButtons();
    void UpdatePadType() const;
    void FillButtons();

    std::string m_sContext;
    bool m_bPadUIVisible = false;
    std::array<Button, kButtonCount> m_aButtons;
};
