#pragma once
// HUD widget 7 of the in-game panel (movie "akashiceffect"): plays the use effect of a record card with the card's
// picture and an act sound. A card used before the movie is there is kept and shown once when its root clip has
// arrived; a second card before that takes its place.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

struct tb_Akashic_Records;

class AkashicUseUI_cl : public UIObjectOf<AkashicUseUI_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr const char* kClassName = "AkashicUseUI_cl";
    static constexpr int32_t kWidgetIndex = 7;
    static constexpr DialogSlot kSlot{{u"akashiceffect"}, {}, 0, DialogSlot::kWithContainer};
    static constexpr const char* kRootClip = "AkashicEffect";
    static constexpr const char* kLoadCallback = "onLoadAkashicEffect";

    // The effect of one record card; without its movie the widget is loaded and the card shown once it has come.
    void ShowEffect(const tb_Akashic_Records* record);
    void ProcessToggleReservation() override;
    uint32_t GetPendingRecordId() const { return m_pendingRecordId; }

private:
    void SetAkashicEffectShow(const std::string& path) const;

    // The card waiting for the movie (its record id; 0: none). A table row is no kept object, so the reservation
    // carries no data and the id is kept here.
    uint32_t m_pendingRecordId = 0;
};
