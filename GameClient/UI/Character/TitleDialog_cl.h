#pragma once
// Dialog type 22 of the in-game panel (movie "title"): the character's two title lists. In each list the player
// selects one title, whose options count among the character's values, and may tick it to show it with the name;
// "apply" sends the four choices. The titles and the worn choices live in the title list; the dialog keeps its
// own copy of the four ids while the player edits, taken anew at every rebuild.
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class TitleDialog_cl : public UIObjectOf<TitleDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "TitleDialog_cl";
    static constexpr int32_t kDialogType = 22;
    static constexpr DialogSlot kSlot{{u"title"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "onLoadTitle";
    static constexpr const char* kLoadCallback = "onLoadTitle";
    static const MovieCallbackRows<TitleDialog_cl> kCallbacks;
    static constexpr uint32_t kRuntimeTextsSent = 0x02;

    // One entry of a list as the movie gets it.
    struct TitleListEntry
    {
        int32_t titleId = 0;
        std::u16string name;
        std::u16string numberText;
        bool acquired = false;
    };

    void ClearAll() override;
    void Open(VTypedObject* arg) override;

    // Both lists from the title list, then the four ids and the texts of the choices.
    void RefreshTitleList();
    // The entries of list 0 or 1 from the title list in its order, the no-title entry first.
    static std::vector<TitleListEntry> BuildList(int32_t list);

    int32_t GetDisplayedTitle1() const { return m_displayed1; }
    int32_t GetDisplayedTitle2() const { return m_displayed2; }
    int32_t GetSelectedTitle1() const { return m_selected1; }
    int32_t GetSelectedTitle2() const { return m_selected2; }

private:
    void OnClickTitleEvent(const VOnExternalInterfaceCall& call);
    void OnClickTitleCancleEvent(const VOnExternalInterfaceCall& call);
    void OnClickFirstTitleList(const VOnExternalInterfaceCall& call);
    void OnClickSecondTitleList(const VOnExternalInterfaceCall& call);
    void OnClickFirstTitleListCheckBtn(const VOnExternalInterfaceCall& call);
    void OnClickSecondTitleListCheckBtn(const VOnExternalInterfaceCall& call);

    void SetTitleText() const;
    void SendList(const char* function, const std::vector<TitleListEntry>& entries) const;
    void RefreshSelection() const;
    void SetFirstMainText(int32_t titleId) const;
    void SetSecondMainText(int32_t titleId) const;
    void SetMainText(const char* function, int32_t titleId) const;
    void SetMainTitle(int32_t displayed1, int32_t displayed2) const;
    void CloseIfOpen();

    int32_t m_displayed1 = 0;
    int32_t m_displayed2 = 0;
    int32_t m_selected1 = 0;
    int32_t m_selected2 = 0;
};
