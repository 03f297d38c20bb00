#pragma once
// What the share-point manager asks of the layers above it, handed in by start-up: the share-point page of the
// achievement dialog and the maze result dialog. Texts go as UI text ids, which the view reads. Each call does
// nothing while its window is absent.
#include <cstdint>

class ISharePointView
{
public:
    // A district's row of the share-point page.
    struct MainRow
    {
        int32_t sharePointId = 0;
        uint16_t seasonTextId = 0;
        uint16_t nameTextId = 0;
        float progress = 0.0f;
        int32_t buttonState = 0;
    };
    // A maze's row, under the row of its district (the districts' position counted from 0 over those shown).
    struct SubRow
    {
        int32_t sharePointId = 0;
        int32_t districtIndex = 0;
        uint16_t nameTextId = 0;
        int32_t step = 0;
        float percent = 0.0f;
        int32_t buttonState = 0;
        int32_t stepCount = 0;
    };

    virtual ~ISharePointView() = default;

    // The in-game panel holds the achievement dialog.
    virtual bool HasSharePage() const = 0;
    // The dialog's tab marks, with the count of share-point rewards waiting.
    virtual void UpdateTabMarks(int32_t pendingRewards) = 0;
    virtual void ClearShareList() = 0;
    virtual void AddShareMainRow(const MainRow& row) = 0;
    virtual void AddShareSubRow(const SubRow& row) = 0;
    virtual void UpdateShareLists() = 0;
    virtual void ChangeShareMainRow(const MainRow& row) = 0;
    virtual void ChangeShareSubRow(const SubRow& row) = 0;
    // A maze's share points before and after the record the server has just sent, for the maze result.
    virtual void GiveMazeResultPoints(int32_t previousPoints, int32_t points) = 0;
};
