#pragma once
// Dialog type 88 of the in-game panel (movie "district6ranking"): the raid ranking result the server sends at the
// end of a world mode, one line per ranked player. The play scene stores the list and opens the dialog, whose
// opening draws it; closing it, also by the world being torn down, empties the list.
#include <vector>

#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "Platform/Engine/VisCallback.h"

class RaidRankingResultDialog_cl : public UIObjectOf<RaidRankingResultDialog_cl, QuillmarshDialogBase_cl>,
                                   public IVisCallbackHandler_cl
{
public:
    static constexpr const char* kClassName = "RaidRankingResultDialog_cl";
    static constexpr int32_t kDialogType = 88;
    static constexpr DialogSlot kSlot{{u"district6ranking"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "RaidRankingResultDialog";
    static constexpr const char* kLoadCallback = "onLoadDistrict6Ranking";

    // Listens for the world going away for as long as it lives, whether or not the panel ever set it up.
    RaidRankingResultDialog_cl();
    ~RaidRankingResultDialog_cl() override;
    RaidRankingResultDialog_cl(const RaidRankingResultDialog_cl&) = delete;
    RaidRankingResultDialog_cl& operator=(const RaidRankingResultDialog_cl&) = delete;

    void Open(VTypedObject* arg) override;
    void Close() override;
    void ProcessToggleReservation() override;
    bool OnEscapeEvent() override;
    // The world going away, or the next scene's loading, closes the dialog.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    // Replaces the stored list without drawing it: the next opening draws it.
    void SetRankingList(const std::vector<District6RankerInfo>& list);
    const std::vector<District6RankerInfo>& GetRankingList() const { return m_rankingList; }

private:
    void SetTexts();
    void DrawRankingList() const;
    void CloseThroughPanel();

    std::vector<District6RankerInfo> m_rankingList;
    bool m_textsSet = false;
};
