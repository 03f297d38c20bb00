#pragma once
// Dialog type 37 of the in-game panel (movie "leaguemanagement", root clip "LeagueManagerDialog"): the league NPC's
// management window, one job per opening, which its opener writes as the mode before the window opens: founding a
// league (a name checked free by the server, confirmed, then sent), dissolving the player's league (its name typed
// as the confirmation) and handing it over to the member the entrust window chose. The movie shows numbered pages
// (0-2 founding, 3-6 dissolving, 7-8 handing over) and the window keeps the page shown. The movie may report any
// button on any page, so the window counts the confirmations its job has passed in this opening (the name checked
// free and submitted; no members left, the league's name typed and the last confirmation; the hand-over
// confirmed): each request goes out only once its job has passed all of them, with the NPC that serves the window.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

enum LeagueManagerMode : int32_t
{
    kLeagueManagerNone = 0,
    kLeagueManagerFound = 1,
    kLeagueManagerDissolve = 2,
    kLeagueManagerHandOver = 3,
};

class LeagueManagerDialog_cl : public UIObjectOf<LeagueManagerDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "LeagueManagerDialog_cl";
    static constexpr const char* kRootClip = "LeagueManagerDialog";
    static constexpr const char* kLoadCallback = "onLoadLeagueManagement";
    static constexpr int32_t kDialogType = 37;
    static constexpr DialogSlot kSlot{{u"leaguemanagement"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static const MovieCallbackRows<LeagueManagerDialog_cl> kCallbacks;
    // A league name has 1 to this many characters; both inputs of the movie take as many.
    static constexpr size_t kLeagueNameChars = 16;
    // What the movie hands over is cut to this before anything looks at it.
    static constexpr size_t kTypedTextChars = 127;

    void Open(VTypedObject* npc) override;
    void Close() override;
    void OnValueRegistered(const char* name) override;

    // Written by the opener before the window opens.
    void SetMode(LeagueManagerMode mode) { m_mode = mode; }
    LeagueManagerMode GetMode() const { return m_mode; }
    // The member who is to become master, chosen in the entrust window.
    void SetEntrustTarget(uint32_t charId) { m_entrustTargetId = charId; }
    uint32_t GetEntrustTarget() const { return m_entrustTargetId; }
    int32_t GetPage() const { return m_page; }
    uint32_t GetServiceNpcId() const { return m_serviceNpcId; }

    // The typed text: the candidate name while founding, the confirmation while dissolving.
    const std::u16string& GetTypedName() const { return m_leagueName; }
    void SetTypedName(std::u16string name) { m_leagueName = std::move(name); }
    // The server found the typed name free and the player confirmed it.
    bool IsNameConfirmed() const { return m_nameChecked; }
    void SetNameConfirmed(bool confirmed) { SetNameConfirmed(confirmed, m_leagueName); }
    // The server's answer was for this name: only this name counts as checked.
    void SetNameConfirmed(bool confirmed, const std::u16string& name);
    // The confirmations the job of this opening has passed.
    uint8_t GetConfirmedSteps() const { return m_confirmedSteps; }
    // Empties the typed name, here and in the movie's input.
    void ClearInputText();

    // The page's buttons as the gamepad's targets (gamepad panel "LeagueManager").
    void RefreshGamePadButtons() override;

    // The movie's buttons, as the movie numbers them; the text is the typed name of button 1.
    void OnClickManagementBtn(int32_t button, const std::string& typed);
    void OnClickNameCheckBtn(const std::string& typed);
    void OnClickCreatedBackBtn();
    void OnClickDeleteCheckBtn(const std::string& typed);

private:
    void _OnClickManagementBtn(const VOnExternalInterfaceCall& call);
    void _OnClickNameCheckBtn(const VOnExternalInterfaceCall& call);
    void _OnClickCreatedBackBtn(const VOnExternalInterfaceCall&) { OnClickCreatedBackBtn(); }
    void _OnClickDeleteCheckBtn(const VOnExternalInterfaceCall& call);

    void SetStaticTexts() const;
    void SetType(int32_t page);
    void SetInputLimits() const;
    void SetEntrustLeagueMessage() const;
    // The next page when it stays within the job's last page.
    void StepPage(int32_t lastPage);
    void SubmitCandidateName(const std::string& typed);
    // False, with a log line, when the job of this opening has not passed the confirmations before this one.
    bool IsAtStep(LeagueManagerMode mode, uint8_t steps, int32_t button) const;
    void OnDissolveButton(int32_t button);
    void OnHandOverButton(int32_t button);

    uint32_t m_serviceNpcId = 0;
    LeagueManagerMode m_mode = kLeagueManagerNone;
    int32_t m_page = -1;
    std::u16string m_leagueName;
    bool m_nameChecked = false;
    // The name the server's confirmed answer was for.
    std::u16string m_checkedName;
    uint8_t m_confirmedSteps = 0;
    uint32_t m_entrustTargetId = 0;
};
