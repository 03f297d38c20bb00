/*
 * Carries share point rows into the achievement dialog and a maze's points into the maze result
 * dialog. Rows arrive with text ids and raw numbers; two converters turn them into entries with
 * finished texts, and adding and changing a row use the same converters. Each call finds its
 * dialog again and does nothing when it is absent.
 */
#include "GameClient/Scene/SharePointWindows.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/AchievementDialog_cl.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"

namespace
{
// Null without an in-game panel or without the dialog, so callers need one test only.
AchievementDialog_cl* SharePage()
{
    return GetInGamePanel() ? FindDialog<AchievementDialog_cl>() : nullptr;
}

// A percentage as the page writes it: the whole part, and two decimals cut off (never carried up) unless both
// are zero.
std::u16string PercentText(float percent)
{
    // For example, 99.999 reads "99.99" and not "100", while 40.0 reads "40".
    const CGeneral* general = CGeneral::GetInstance();
    return general ? general->FormatNumber(percent, 2, false, false) : std::u16string{};
}

// The number and its text both come from row.progress, so they must be filled together to agree.
AchievementDialog_cl::ShareMainEntry MainEntryOf(const ISharePointView::MainRow& row)
{
    return {.sharePointId = row.sharePointId,
            .season = GetUIString(row.seasonTextId),
            .name = GetUIString(row.nameTextId),
            .progress = row.progress,
            .buttonState = row.buttonState,
            .progressText = PercentText(row.progress)};
}

AchievementDialog_cl::ShareSubEntry SubEntryOf(const ISharePointView::SubRow& row)
{
    // secondText stays empty for every sub row built here.
    return {.sharePointId = row.sharePointId,
            .districtIndex = row.districtIndex,
            .name = GetUIString(row.nameTextId),
            .secondText = {},
            .step = row.step,
            .percent = row.percent,
            .buttonState = row.buttonState,
            .stepCount = row.stepCount,
            .percentText = PercentText(row.percent)};
}
} // namespace

SharePointWindows& SharePointWindows::GetInstance()
{
    static SharePointWindows instance;
    return instance;
}

bool SharePointWindows::HasSharePage() const
{
    return SharePage() != nullptr;
}

// The argument is ignored: the page is passed false whatever the caller sends.
void SharePointWindows::UpdateTabMarks(int32_t)
{
    if (const AchievementDialog_cl* page = SharePage()) page->UpdateTabMarks(false);
}

void SharePointWindows::ClearShareList()
{
    if (AchievementDialog_cl* page = SharePage()) page->ClearShareList();
}

void SharePointWindows::AddShareMainRow(const MainRow& row)
{
    if (AchievementDialog_cl* page = SharePage()) page->AddShareMainEntry(MainEntryOf(row));
}

void SharePointWindows::AddShareSubRow(const SubRow& row)
{
    if (AchievementDialog_cl* page = SharePage()) page->AddShareSubEntry(SubEntryOf(row));
}

// Adding or changing a row does not call this, so the caller asks for the list update as a step of
// its own.
void SharePointWindows::UpdateShareLists()
{
    if (const AchievementDialog_cl* page = SharePage()) page->UpdateShareLists();
}

void SharePointWindows::ChangeShareMainRow(const MainRow& row)
{
    if (const AchievementDialog_cl* page = SharePage()) page->ChangeShareMainEntry(MainEntryOf(row));
}

void SharePointWindows::ChangeShareSubRow(const SubRow& row)
{
    if (const AchievementDialog_cl* page = SharePage()) page->ChangeShareSubEntry(SubEntryOf(row));
}

// This does not depend on the share page: the points reach the result dialog even when the
// achievement dialog is absent.
void SharePointWindows::GiveMazeResultPoints(int32_t previousPoints, int32_t points)
{
    if (!GetInGamePanel()) return;
    if (MazeResultDialog_cl* result = FindDialog<MazeResultDialog_cl>()) result->SetSharePoints(previousPoints, points);
}
