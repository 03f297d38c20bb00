#pragma once
// What the party matching shows in the layers above it: the party search board (its postings page 0 and waiting
// page 1), the applicant list, the automatic-matching wait window, a chat line, the penalty pop-up, and the
// server clock it dates the applications by. Start-up hands the program's answer to the matching manager; each
// call does nothing while its dialog is absent.
#include <cstdint>
#include <string>
#include <vector>

struct SPartyInfo;
struct STPartyMemberInfo;

// One entry of a page of the search board, in the order the board shows it: a posting (page 0: its comment,
// leader, purpose, member count and portal) or a waiting player (page 1: name, level, class, location and portal).
struct PartyBoardRow
{
    uint32_t id = 0;
    std::u16string comment;
    std::u16string name;
    int32_t purpose = 0;
    int32_t memberCount = 0;
    int32_t level = 0;
    int32_t classId = 0;
    int32_t locationId = 0;
    int32_t minutes = 0;
    uint32_t portalId = 0;
};

class IPartyMatchingView
{
public:
    virtual ~IPartyMatchingView() = default;

    virtual bool HasBoard() const = 0;
    virtual void ClearBoardPage(int32_t page) = 0;
    virtual void ShowBoardPage(int32_t page, const std::vector<PartyBoardRow>& rows) = 0;
    virtual void RemoveBoardRow(int32_t page, uint32_t id) = 0;
    virtual void RefreshBoardButtons() = 0;
    // The own countdown's time left, with the minutes' label.
    virtual void SetBoardLimitTime(int32_t minutes, int32_t seconds) = 0;
    virtual void SetBoardDefaultInputText() = 0;
    virtual void SetBoardMazeFilter(const std::vector<uint32_t>& mazeIds) = 0;
    // The members of a posting in the board's pop-up, in the order given.
    virtual void ShowBoardMembers(const std::vector<const STPartyMemberInfo*>& members) = 0;
    // The posting the player has selected on the board; 0 for none.
    virtual uint32_t GetSelectedPosting() const = 0;

    virtual bool HasApplicantList() const = 0;
    virtual void ClearApplicants() = 0;
    virtual void SetApplicant(uint32_t id, const std::u16string& name, int32_t level, int32_t classId, int32_t mapId,
                              int32_t minutes) = 0;
    virtual void RemoveApplicant(uint32_t id) = 0;
    virtual void ChangeApplicant(uint32_t id, int32_t level, int32_t mapId, int32_t minutes) = 0;

    virtual bool HasWaitWindow() const = 0;
    // Seconds of waiting, and whether they count down.
    virtual void SetWaitTime(float seconds, bool running) = 0;
    virtual void SetWaitCancelButton(int32_t mode) = 0;
    virtual void ShowWaitMembers(const std::vector<SPartyInfo>& members) = 0;
    virtual void SetWaitMemberReady(int32_t row) = 0;

    virtual void PostSystemLine(uint16_t textId) = 0;
    virtual void OpenPenaltyPopup(float seconds) = 0;
    // The server clock in seconds; 0 while it is unknown.
    virtual int64_t GetServerTime() const = 0;
};
