#pragma once
// HUD widget 21 of the in-game panel (movie "steelgraveenterance"): the infinite tower's entrance, which opens
// when the armed local player walks into the tower gate of a district. It lists the tower's chapters (those past
// the player's progress locked), shows the chosen chapter's first stage with the player's entries against its
// daily limit and the chapter cleared last, and asks the server to enter the chosen chapter. While it is open the
// player's input is locked; cancel and Escape step the player back out of the gate, the tower's loading does not.
// Its movie loads on the first opening, which is replayed once the movie is there.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class InfiniteTowerEnterUI_cl : public UIObjectOf<InfiniteTowerEnterUI_cl, QuillmarshUIBase_cl>
{
public:
    // The base's name: the entrance is reached by its HUD index only, never by its name.
    static constexpr const char* kClassName = "QuillmarshUIBase_cl";
    static constexpr const char* kRootClip = "SteelGraveEnterUI";
    static constexpr const char* kLoadCallback = "onLoadInfiniteMazeEnterance";
    static const MovieCallbackRows<InfiniteTowerEnterUI_cl> kCallbacks;
    static constexpr int32_t kWidgetIndex = 21;
    static constexpr DialogSlot kSlot{{u"steelgraveenterance"}, {}, 0, DialogSlot::kOnDemand};
    // The tower has fifteen chapters: a progress past the fourteenth still chooses the last.
    static constexpr int16_t kLastChapter = 15;
    static constexpr uint16_t kNoWeaponMessage = 55016;

    // The movie arrived: the opening asked for before it is replayed.
    void ProcessToggleReservation() override;
    bool OnEscapeEvent() override;
    // Opens or closes the entrance; a close by the player steps the player back out of the gate.
    void SetOpenUI(bool open, bool stepBack);
    bool IsOpen() const { return m_isOpen; }
    // A key released (the engine's code plus 127): Space asks the movie for its enter.
    void OnKeyUp(int32_t keyCode);
    // The enter button: the chosen chapter is asked for once until an answer comes, and only with a weapon.
    void OnClickInfiniteMazeEnter();
    // The server refused the entry (its box answered): the enter button works again.
    void ClearWaiting() { m_isEnterPending = false; }

    int16_t GetSelectedChapterId() const { return m_selectedChapterId; }
    bool IsEnterPending() const { return m_isEnterPending; }
    const std::u16string& GetEntranceSound() const { return m_entranceSound; }

private:
    void OnClickEnter(const VOnExternalInterfaceCall&) { OnClickInfiniteMazeEnter(); }
    void OnClickCancel(const VOnExternalInterfaceCall&);
    void OnClickChapterList(const VOnExternalInterfaceCall& call);
    void RequestEnterChapter();
    void ShowOpened();
    void SetText() const;
    void InitInfiniteChapterList() const;
    void SetMazeInfo();
    // The entries of the chapter's first stage maze against its daily limit, with the bonus while it is given.
    std::u16string EntriesText(uint8_t dailyLimit, uint8_t bonusLimit) const;
    void PlayEntranceSound() const;
    void StepPlayerBack() const;
    void HoldPlayer(bool open) const;

    int16_t m_selectedChapterId = 1;
    int16_t m_progressChapter = 1;
    int16_t m_enterCount = 1;
    bool m_isOpen = false;
    std::u16string m_entranceSound;
    bool m_isEnterPending = false;
    // The open flag of the first call made while the movie was loading.
    bool m_reservedOpen = false;
};
