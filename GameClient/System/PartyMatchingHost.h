#pragma once
// The program's answer to the party matching: the in-game panel's party search board, applicant list and
// automatic-matching wait window, the chat window, the message box and the server clock.
#include "GameClient/Manager/IPartyMatchingView.h"

class PartyMatchingHost : public IPartyMatchingView
{
public:
    static PartyMatchingHost& GetInstance();

    bool HasBoard() const override;
    void ClearBoardPage(int32_t page) override;
    void ShowBoardPage(int32_t page, const std::vector<PartyBoardRow>& rows) override;
    void RemoveBoardRow(int32_t page, uint32_t id) override;
    void RefreshBoardButtons() override;
    void SetBoardLimitTime(int32_t minutes, int32_t seconds) override;
    void SetBoardDefaultInputText() override;
    void SetBoardMazeFilter(const std::vector<uint32_t>& mazeIds) override;
    void ShowBoardMembers(const std::vector<const STPartyMemberInfo*>& members) override;
    uint32_t GetSelectedPosting() const override;

    bool HasApplicantList() const override;
    void ClearApplicants() override;
    void SetApplicant(uint32_t id, const std::u16string& name, int32_t level, int32_t classId, int32_t mapId,
                      int32_t minutes) override;
    void RemoveApplicant(uint32_t id) override;
    void ChangeApplicant(uint32_t id, int32_t level, int32_t mapId, int32_t minutes) override;

    bool HasWaitWindow() const override;
    void SetWaitTime(float seconds, bool running) override;
    void SetWaitCancelButton(int32_t mode) override;
    void ShowWaitMembers(const std::vector<SPartyInfo>& members) override;
    void SetWaitMemberReady(int32_t row) override;

    void PostSystemLine(uint16_t textId) override;
    void OpenPenaltyPopup(float seconds) override;
    int64_t GetServerTime() const override;
};
