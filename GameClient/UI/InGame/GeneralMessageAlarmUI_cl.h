#pragma once
// HUD widget 15 of the in-game panel, the general message alarm (movie "totalmessegedevice"): the notification
// bar's icons and its message box, driven by the alarm manager. The bar shows and hides inside the movie, by the
// widget's own flag; the movie stays loaded and visible. Clicks on an icon open its alarm's dialog (and take the
// icon away, but for alarm types 1 and 12); pointing at one shows its title and text as a tooltip.
#include <string>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/InGame/KeepsMovieState.h"

class GeneralMessageAlarmUI_cl : public UIObjectOf<GeneralMessageAlarmUI_cl, KeepsMovieState<QuillmarshUIBase_cl>>
{
public:
    static constexpr const char* kRootClip = "GeneralMessageAlarm";
    static constexpr const char* kLoadCallback = "onLoadTotalmessegedevice";

    static constexpr const char* kClassName = "GeneralMessageAlarmUI_cl";
    static constexpr int32_t kWidgetIndex = 15;
    static constexpr DialogSlot kSlot{{u"totalmessegedevice"}, {}, 0, DialogSlot::kWithContainer};
    // Seconds the message box stays up.
    static constexpr int32_t kMessageBoxSeconds = 3;
    static const MovieCallbackRows<GeneralMessageAlarmUI_cl> kCallbacks;

    void OnValueRegistered(const char* name) override;
    // Hiding takes the tooltip away first; only a change reaches the movie.
    void SetVisible(bool show) override;
    bool GetVisible() const override { return m_bVisible; }

    // Nothing when the title or the text is empty.
    void SetMessegeBox(int32_t icon, const std::u16string& title, const std::u16string& text, int32_t type) const;
    void AddMessegeIcon(int32_t icon, int32_t value, int32_t key) const;
    void UpdateMessegeIcon(int32_t key, int32_t value) const;
    void DeleteMessegeIcon(int32_t key) const;
    void AllDeleteMessegeIcon() const;
    void SetEtcToggle(bool on) const;

    void OnTotalMessegeBoxClick(int32_t type);
    void OnMessegeIconClick(int32_t key);
    void OnMessegeIconOver(int32_t key);
    void OnMessegeIconOut();

private:
    void _OnTotalMessegeBoxClick(const VOnExternalInterfaceCall& call);
    void _OnMessegeIconClick(const VOnExternalInterfaceCall& call);
    void _OnMessegeIconOver(const VOnExternalInterfaceCall& call);
    void _OnMessegeIconOut(const VOnExternalInterfaceCall& call);

    bool m_bVisible = false;
};
