#pragma once
// The share-point manager's windows: the achievement dialog's share-point page and the maze result dialog, each
// found anew on every call.
#include "GameClient/Manager/ISharePointView.h"

class SharePointWindows final : public ISharePointView
{
public:
    static SharePointWindows& GetInstance();

    bool HasSharePage() const override;
    void UpdateTabMarks(int32_t pendingRewards) override;
    void ClearShareList() override;
    void AddShareMainRow(const MainRow& row) override;
    void AddShareSubRow(const SubRow& row) override;
    void UpdateShareLists() override;
    void ChangeShareMainRow(const MainRow& row) override;
    void ChangeShareSubRow(const SubRow& row) override;
    void GiveMazeResultPoints(int32_t previousPoints, int32_t points) override;
};
