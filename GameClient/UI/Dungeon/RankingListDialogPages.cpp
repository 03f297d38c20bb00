// The ranking window's pages: the static texts, the operation and raid selector lists, the rows of an
// operation's and a raid's ranking, the tower's chapter list and stages and the District 6 lists. Every list is
// an array of row objects that a data provider hands to the movie's list component.
#include "GameClient/UI/Dungeon/RankingListDialog_cl.h"

#include "GameClient/Manager/CRankingManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
// Null until SetTimeTextFormat stores a function, which RankingTimeText checks before calling it.
// It is file-wide, so one format serves every instance of the window.
RankingListDialog_cl::TimeTextFormat g_rankingTimeText = nullptr;

// The player's own line: ranked in the light colour, not ranked in grey.
constexpr int32_t kRankedColour = 0xD7C9B9;
// Like the colour above, a 0xRRGGBB number as a text field's textColor takes it.
constexpr int32_t kUnrankedColour = 0x999999;
// Goes into "label0" of the operation, raid and District 6 rows. When the text is missing,
// SetRowLabel leaves the member out, while FillPvPRows writes a single space.
constexpr uint16_t kRowLabelText = 60116;
constexpr const char16_t* kOperationUnranked = u"-";
constexpr const char16_t* kRaidUnranked = u"순위없음";
// Stands for a stage time of 0 on the player's side. A best time of 0 is shown as an empty text
// instead.
constexpr const char16_t* kNoStageTime = u"00:00:00";
// The renderer clips are numbered from 1, so the loop over them runs from renderer1 up to and
// including renderer8.
constexpr size_t kOperationRowRenderers = 8;
// Bounds the walk over the clips Stage1 to Stage5 and also over a chapter's slots and stageValues,
// so both of those must hold at least this many entries.
constexpr size_t kStageClips = 5;
// The chapter list's progress captions by state: cleared, current, locked.
constexpr uint16_t kChapterStateTexts[] = {60142, 60140, 60141};
// This caption and the next are the same in every chapter row, so UpdateSteelGraveListInfo looks
// them up once before its loop.
constexpr uint16_t kChapterStateCaption = 60138;
constexpr uint16_t kChapterNumberCaption = 60139;

// Pairs a member of the movie with the id of the UI text it takes. The entries do not depend on
// one another, so their order is free.
struct RankingStaticText
{
    // A dotted path from the root clip: "OperationPage.tab0.label" reaches through the page and
    // its tab to the label.
    const char* member;
    uint16_t textId;
};

// The texts the window takes once, below its root clip; a missing text leaves its member as the movie has it.
constexpr RankingStaticText kRankingStaticTexts[] = {
    {"titleMc.txt.text", 60104},
    {"Tab0.label", 60547},
    {"Tab1.label", 60105},
    {"Tab2.label", 60106},
    {"Tab3.label", 60107},
    {"OperationPage.txt0.text", 60123},
    {"OperationPage.txt1.text", 60108},
    {"OperationPage.tab0.label", 60552},
    {"OperationPage.tab1.label", 60551},
    {"OperationPage.btnViewReward.label", 60109},
    {"OperationPage.btnTakeReward.label", 60557},
    {"OperationPage.txt2.text", 60110},
    {"OperationPage.txt3.text", 60111},
    {"OperationPage.txt4.text", 60112},
    {"OperationPage.txt5.text", 60113},
    {"OperationPage.txt6.text", 60549},
    {"OperationPage.txt7.text", 60115},
    {"OperationPage.txt8.text", 60117},
    {"OperationPage.txt9.text", 60118},
    {"OperationPage.txt10.text", 60119},
    {"OperationPage.txt11.text", 60550},
    {"RaidPage.txt0.text", 60123},
    {"RaidPage.txt1.text", 60108},
    {"RaidPage.btnViewReward.text", 60109},
    {"RaidPage.txt2.text", 60110},
    {"RaidPage.txt3.text", 60111},
    {"RaidPage.txt4.text", 60112},
    {"RaidPage.txt5.text", 60113},
    {"RaidPage.txt6.text", 60114},
    {"RaidPage.txt7.text", 60115},
    {"RaidPage.txt8.text", 60117},
    {"RaidPage.txt9.text", 60118},
    {"RaidPage.txt10.text", 60119},
    {"RaidPage.txt11.text", 60100},
    {"SteelGravePage.txt0.text", 60133},
    {"SteelGravePage.txt1.text", 60134},
    {"SteelGravePage.txt2.text", 60135},
    {"SteelGravePage.txt3.text", 60136},
    {"SteelGravePage.txt4.text", 60137},
    {"D6Page.txt0.text", 60123},
    {"D6Page.txtCategory.text", 60124},
    {"D6Page.txt1.text", 60110},
    {"D6Page.txt2.text", 60111},
    {"D6Page.txt3.text", 60112},
    {"D6Page.txt4.text", 60113},
    {"D6Page.txt5.text", 60127},
    {"D6Page.txt9.text", 60117},
    {"D6Page.btnCategory0.label", 60125},
    {"D6Page.btnCategory1.label", 60126},
};

// A ranker's value a District 6 list row shows, and the row member that shows it.
enum class PvPRowValue : uint8_t { Rank, Class, Icon, Name, Value };
// Ties a row member to the ranker value it receives. This lets both District 6 lists share
// FillPvPRows although their rows name the members differently: the name goes to "txt2" in the
// weekly list and to "txt1" in the season list.
struct PvPRowMember
{
    const char* member;
    PvPRowValue value;
};

// What the two District 6 lists differ in.
struct PvPListForm
{
    // The key under which CRankingManager is asked for the ranking.
    int32_t kind;
    // The message ShowRows logs when the data provider cannot be created or the list does not take
    // it.
    const char* failure;
    // Runs parallel to kPvPFormTextMembers: index 3 is the category caption, 60128 for the weekly
    // list and 60124 for the season list.
    std::array<uint16_t, 4> texts;             // "txt6", "txt7", "txt8", "txtCategory"
    std::array<PvPRowMember, 5> rowMembers;    // in the order the row receives them
};
// The weekly row shows the rank as text in "txt0" and has a single icon member, for the class.
constexpr PvPListForm kWeeklyForm = {CRankingManager::kWeeklyPvP,
                                     "UpdateWeeklyInfo error setmember dataprovider",
                                     {60131, 60132, 60103, 60128},
                                     {{{"txt0", PvPRowValue::Rank},
                                       {"icon0", PvPRowValue::Class},
                                       {"txt1", PvPRowValue::Icon},
                                       {"txt2", PvPRowValue::Name},
                                       {"txt3", PvPRowValue::Value}}}};
// The season row hands the rank to "icon1" instead of a text member, so its texts start one
// earlier: Icon sits in "txt0" here and in "txt1" in the weekly row.
constexpr PvPListForm kSeasonForm = {CRankingManager::kSeasonPvP,
                                     "UpdateSeasonInfo error setmember dataprovider",
                                     {60129, 60130, 60102, 60124},
                                     {{{"icon0", PvPRowValue::Class},
                                       {"icon1", PvPRowValue::Rank},
                                       {"txt0", PvPRowValue::Icon},
                                       {"txt1", PvPRowValue::Name},
                                       {"txt2", PvPRowValue::Value}}}};
// Indexed with the same counter as PvPListForm::texts, so the two must keep the same length and
// order.
constexpr const char* kPvPFormTextMembers[] = {"txt6.text", "txt7.text", "txt8.text", "txtCategory.text"};

// Null when the table has no row for the id. The callers either skip the member then or put in a
// fallback.
const tb_UI_String* FindRankingText(uint16_t textId)
{
    return GameTableManager::GetInstance()->FindUIString(textId);
}

// For members that must be written even when the text is missing. It returns a copy, and the
// fallback must not be null because a string is built from it.
std::u16string RankingTextOr(uint16_t textId, const char16_t* fallback)
{
    const tb_UI_String* row = FindRankingText(textId);
    return row ? std::u16string(row->text) : std::u16string(fallback);
}

// Sets the member to the UI text only when the text exists.
void SetRankingText(const VScaleformValue& clip, const char* member, uint16_t textId)
{
    if (const tb_UI_String* row = FindRankingText(textId))
        clip.SetMember(member, VScaleformValue(std::u16string(row->text)));
}

// Gives an empty text while no format is set, so time columns stay blank instead of the call going
// through a null pointer.
std::u16string RankingTimeText(int32_t seconds)
{
    return g_rankingTimeText ? g_rankingTimeText(seconds) : std::u16string();
}

// A text field of the player's own line: its text and its colour.
void SetOwnLineText(const VScaleformValue& clip, const char* field, const std::u16string& text, int32_t colour)
{
    // The field is fetched once as an object because two of its members are set. If the clip lacks
    // it, nothing is written and the rest of the line can still be filled.
    VScaleformValue textField;
    if (!clip.GetMember(field, textField)) return;
    textField.SetMember("text", VScaleformValue(text));
    textField.SetMember("textColor", VScaleformValue(colour));
}

// Creates an empty script object in the movie, which the callers then fill with members. A row has
// to be such an object before SetMember can give it named values.
VScaleformValue NewRow(VScaleformMovieInstance& movie)
{
    VScaleformValue row;
    movie.CreateObject(row);
    return row;
}

// Converts the chosen field of a ranker into a movie value. The numeric ids and the rank are cast
// to int32_t so that the movie receives them as numbers.
VScaleformValue PvPRowValueOf(const PvPRanker& ranker, PvPRowValue value)
{
    switch (value)
    {
    case PvPRowValue::Rank: return VScaleformValue(static_cast<int32_t>(ranker.rank));
    case PvPRowValue::Class: return VScaleformValue(static_cast<int32_t>(ranker.classId));
    case PvPRowValue::Icon: return VScaleformValue(static_cast<int32_t>(ranker.iconId));
    case PvPRowValue::Name: return VScaleformValue(ranker.name);
    // Value leaves the switch for the return below it, so the function ends in a return for an
    // enum value without a case as well.
    case PvPRowValue::Value: break;
    }
    return VScaleformValue(ranker.value);
}

// The rows of a District 6 list, each with the row label, in the ranking's order.
void FillPvPRows(VScaleformMovieInstance& movie, const PvPRanking& ranking, const PvPListForm& form,
                 VScaleformValue& rows)
{
    // Looked up once for the whole list, since the rows share it.
    const std::u16string label = RankingTextOr(kRowLabelText, u" ");
    for (const PvPRanker& ranker : ranking.entries)
    {
        VScaleformValue row = NewRow(movie);
        // The form decides which value lands in which member. A new column therefore needs an
        // entry in both forms and a larger array, not a change here.
        for (const PvPRowMember& member : form.rowMembers)
            row.SetMember(member.member, PvPRowValueOf(ranker, member.value));
        row.SetMember("label0", VScaleformValue(label));
        rows.PushBack(row);
    }
}

// The player's own line under a District 6 list and the page's texts.
void ShowPvPOwnLineAndTexts(const VScaleformValue& page, const PvPRanking& ranking, const PvPListForm& form)
{
    // A rank of 0 or less only turns the line grey. The number itself is still printed, so an
    // unranked player sees 0, unlike on the operation and raid pages, which put a placeholder
    // there.
    const int32_t colour = ranking.ownRank > 0 ? kRankedColour : kUnrankedColour;
    SetOwnLineText(page, "txtMyRanking", DecimalText(ranking.ownRank), colour);
    SetOwnLineText(page, "txtMyKill", DecimalText(ranking.ownValue), colour);
    // These four captions belong to the page, not to a list, so the weekly and the season form
    // write the same members and the one shown last decides what they say.
    for (size_t text = 0; text < form.texts.size(); ++text)
        SetRankingText(page, kPvPFormTextMembers[text], form.texts[text]);
}

// Leaves "label0" out of the row when the text is missing, instead of writing an empty one.
void SetRowLabel(const VScaleformValue& row)
{
    if (const tb_UI_String* label = FindRankingText(kRowLabelText))
        row.SetMember("label0", VScaleformValue(std::u16string(label->text)));
}

// Moves the clip to a frame and holds it there. The callers pass a class id, so the frames of a
// class icon have to follow the class ids; Flash counts frames from 1.
void ShowFrame(const VScaleformValue& clip, int32_t frame)
{
    clip.Apply("gotoAndStop", VScaleformValueArg{frame});
}
} // namespace

// Takes effect for times formatted from now on; rows already handed to the movie keep their text.
// Passing null makes later times empty again.
void RankingListDialog_cl::SetTimeTextFormat(TimeTextFormat format)
{
    g_rankingTimeText = format;
}

// Needs the movie's root clip to be there, since every path in the table starts from it.
void RankingListDialog_cl::SetStaticTexts() const
{
    const VScaleformValue root = GetMovieValue(kRootClip);
    for (const RankingStaticText& text : kRankingStaticTexts)
        SetRankingText(root, text.member, text.textId);
}

// Wraps the row array in a data provider object and assigns that to the list. True means that the
// provider was built: a list that does not accept it is logged, but the result stays true. False
// means there was no movie or no provider, and the list keeps what it had.
bool RankingListDialog_cl::ShowRows(const VScaleformValue& list, const VScaleformValue& rows, const char* failure) const
{
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    VScaleformValue provider;
    // The array is the one constructor argument of the data provider, so it has to be created,
    // though not necessarily filled, before this call.
    const VScaleformValueArg source{rows};
    if (!movie || !movie->CreateObject(provider, VScaleformMovieInstance::kDataProviderClass, &source))
    {
        // The message is passed as an argument to "%s", so a percent sign in it would not be read
        // as a format.
        CDebugLog::GetInstance()->ShowLog(2, "%s", failure);
        return false;
    }
    if (!list.SetMember("dataProvider", provider)) CDebugLog::GetInstance()->ShowLog(2, "%s", failure);
    return true;
}

// Fills the operation selector from the ids the ranking manager knows. They are unsigned there and
// are copied into a signed vector because the raid selector, whose ids are signed, shares
// FillSelectorList.
void RankingListDialog_cl::InitOperationPageInfo() const
{
    std::vector<uint32_t> operations;
    CRankingManager::GetInstance().GetOperationIds(operations);
    FillSelectorList("OperationPage", "OperationList", std::vector<int32_t>(operations.begin(), operations.end()),
                     "InitOperationPageInfo error setmember dataprovider");
}

// Same as the operation selector, but the entries are the casual raid boards, whose ids are maze
// ids and need no conversion.
void RankingListDialog_cl::InitRaidPageInfo() const
{
    std::vector<int32_t> boards;
    CRankingManager::GetInstance().GetCasualRaidMazeIds(boards);
    FillSelectorList("RaidPage", "RaidList", boards, "InitRaidPageInfo error setmember dataprovider");
}

// One entry per id whose maze row names it in lists; an id without one leaves no gap.
void RankingListDialog_cl::FillSelectorList(const char* page, const char* list, const std::vector<int32_t>& ids,
                                            const char* failure) const
{
    VScaleformValue pageClip;
    VScaleformValue listClip;
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    VScaleformValue rows;
    // The order matters: the movie is tested before it is used, and the array is created last,
    // once both clips are known to exist.
    if (!GetMovieValue(kRootClip).GetMember(page, pageClip) || !pageClip.GetMember(list, listClip) || !movie ||
        !movie->CreateArray(rows))
        return;
    GameTableManager* tables = GameTableManager::GetInstance();
    for (const int32_t id : ids)
    {
        // The maze table is keyed by 16 bits, so an id has to lie within 0 to 65535 to find its
        // own row. The entry below still carries the full id.
        const tb_Maze_Info* maze = tables->GetMazeInfo(static_cast<uint16_t>(id));
        const tb_UI_String* name = maze ? tables->FindUIString(maze->textId28) : nullptr;
        // Covers both a missing maze row and a maze row whose name text is missing.
        if (!name) continue;
        VScaleformValue entry = NewRow(*movie);
        entry.SetMember("label", VScaleformValue(std::u16string(name->text)));
        // Skipped ids shift the entries after them, so an entry's position does not tell its id
        // and the id has to travel with it.
        entry.SetMember("id", VScaleformValue(id));
        rows.PushBack(entry);
    }
    ShowRows(listClip, rows, failure);
    VScaleformValue rowCount;
    // Shrinks the list to its entries: with a rowCount of 10 and 4 entries it becomes 4, with 12
    // entries it stays 10 and the list scrolls. The count is lowered here, not raised.
    if (listClip.GetMember("rowCount", rowCount) && rowCount.GetNumber() > rows.GetArraySize())
        listClip.SetMember("rowCount", VScaleformValue(rows.GetArraySize()));
    // Makes the component redraw at once instead of on its next update, so it has to follow the
    // changes to the provider and the row count.
    listClip.Apply("validateNow");
}

// Shows one operation's ranking: first the rows, then the buttons that depend on the season, then
// the player's own line. Enabling the dialog comes last, so an early return leaves both the shown
// ranking and the enabled state as they were.
void RankingListDialog_cl::UpdateOperationRankingInfo(uint32_t operationId)
{
    VScaleformValue page;
    VScaleformValue list;
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    if (!GetMovieValue(kRootClip).GetMember("OperationPage", page) || !page.GetMember("RankingList", list) || !movie)
        return;
    CRankingManager& rankings = CRankingManager::GetInstance();
    const OperationRankingInfo* ranking = rankings.FindOperationRanking(operationId);
    // A record with a leadingValue or an operationId of 0 is treated like a missing one. The check
    // comes before any change to the page, so the old rows stay.
    if (!ranking || ranking->leadingValue == 0 || ranking->operationId == 0)
    {
        CDebugLog::GetInstance()->ShowLog(2, "UpdateOperationRankingInfo error invalide rankingdata");
        return;
    }
    VScaleformValue rows;
    if (!movie->CreateArray(rows)) return;
    for (const STModeMazeRankLine& ranker : ranking->ranks)
    {
        VScaleformValue row = NewRow(*movie);
        row.SetMember("txt0", VScaleformValue(ranker.rank));
        row.SetMember("icon0", VScaleformValue(static_cast<int32_t>(ranker.classId)));
        // The rank is handed over twice, as the text "txt0" and as "icon1".
        row.SetMember("icon1", VScaleformValue(ranker.rank));
        row.SetMember("txt1", VScaleformValue(static_cast<int32_t>(ranker.iconId)));
        row.SetMember("txt2", VScaleformValue(ranker.name));
        row.SetMember("txt3", VScaleformValue(ranker.point));
        row.SetMember("txt4", VScaleformValue(ranker.value));
        // Lets the row be traced back to its character without relying on the displayed name.
        row.SetMember("key0", VScaleformValue(ranker.charId));
        SetRowLabel(row);
        rows.PushBack(row);
    }
    ShowRows(list, rows, "UpdateOperationRankingInfo error setmember dataprovider");
    list.Apply("validateNow");
    // Player information is offered for the current season only; the previous season's reward can be taken.
    const bool previousSeason = rankings.IsPreviousSeason();
    // All eight renderer buttons are set, however many rows the ranking has.
    for (size_t renderer = 1; renderer <= kOperationRowRenderers; ++renderer)
        page.SetMember("renderer" + std::to_string(renderer) + ".btn0.enabled", VScaleformValue(!previousSeason));
    const STModeMazeRankLine& mine = ranking->myRank;
    // Enabled and visible are independent: the button appears only for the previous season, and
    // can be pressed only when the player's flag is set.
    page.SetMember("btnTakeReward.enabled", VScaleformValue(mine.flag != 0));
    page.SetMember("btnTakeReward.visible", VScaleformValue(previousSeason));
    VScaleformValue myInfo;
    if (page.GetMember("MyInfo", myInfo))
    {
        // A rank of 0 means unranked: the rank text becomes "-" and the whole line turns grey.
        const bool ranked = mine.rank != 0;
        const int32_t colour = ranked ? kRankedColour : kUnrankedColour;
        SetOwnLineText(myInfo, "txtMyRank", ranked ? DecimalText(mine.rank) : std::u16string(kOperationUnranked),
                       colour);
        VScaleformValue classIcon;
        // The class id doubles as the frame number of the icon clip.
        if (myInfo.GetMember("iconClass", classIcon)) ShowFrame(classIcon, mine.classId);
        // Only the rank has a placeholder; the remaining fields show their stored values even when
        // unranked. The movie's field, not the record's name, tells what is displayed: iconId
        // fills the level and point the play count.
        SetOwnLineText(myInfo, "txtLevel", DecimalText(mine.iconId), colour);
        SetOwnLineText(myInfo, "txtName", mine.name, colour);
        SetOwnLineText(myInfo, "txtPlayCount", DecimalText(mine.point), colour);
        SetOwnLineText(myInfo, "txtScore", DecimalText(mine.value), colour);
    }
    // Reached only after a complete update, because each failure above returns first.
    SetEnabledDialog(true);
    // Follows the same flag as the take button's enabled state, but without regard to the season.
    InvokeRoot("SetVisibleRewardAlarm", VScaleformValueArg{mine.flag != 0});
}

// Shows one raid board's ranking. Unlike the operation update it leaves the dialog's enabled state
// alone, and the player's own line sits directly on the page instead of in a clip of its own.
void RankingListDialog_cl::UpdateRaidRankingInfo(int32_t boardId)
{
    VScaleformValue page;
    VScaleformValue list;
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    if (!GetMovieValue(kRootClip).GetMember("RaidPage", page) || !page.GetMember("RankingList", list) || !movie) return;
    const CasualRaidRanking* board = CRankingManager::GetInstance().FindCasualRaidRanking(boardId);
    // Checked before anything is written, so an unknown board leaves the previous one on screen.
    if (!board)
    {
        CDebugLog::GetInstance()->ShowLog(2, "UpdateRaidRankingInfo error invalide rankingdata");
        return;
    }
    VScaleformValue rows;
    if (!movie->CreateArray(rows)) return;
    // The time attack's line: its first value is the clear time in seconds, its second the score.
    for (const CasualRaidRanker& ranker : board->rankers)
    {
        VScaleformValue row = NewRow(*movie);
        row.SetMember("txt0", VScaleformValue(static_cast<int32_t>(ranker.rank)));
        row.SetMember("icon0", VScaleformValue(static_cast<int32_t>(ranker.classId)));
        row.SetMember("txt1", VScaleformValue(static_cast<int32_t>(ranker.iconId)));
        row.SetMember("txt2", VScaleformValue(ranker.name));
        // Blank as long as no time format has been set.
        row.SetMember("txt3", VScaleformValue(RankingTimeText(ranker.value)));
        row.SetMember("txt4", VScaleformValue(ranker.result));
        row.SetMember("key0", VScaleformValue(ranker.charId));
        SetRowLabel(row);
        rows.PushBack(row);
    }
    ShowRows(list, rows, "UpdateRaidRankingInfo error setmember dataprovider");
    list.Apply("validateNow");
    // As on the operation page, rank 0 means unranked, but here the placeholder is a word instead
    // of a dash.
    const bool ranked = board->ownRank != 0;
    const int32_t colour = ranked ? kRankedColour : kUnrankedColour;
    SetOwnLineText(page, "txtMyRank", ranked ? DecimalText(board->ownRank) : std::u16string(kRaidUnranked), colour);
    // The score is printed for an unranked player too, just in grey.
    SetOwnLineText(page, "txtMyScore", DecimalText(board->ownResult), colour);
}

// Rebuilds the tower's chapter list from the chapters the manager holds. Captions that are the
// same for several rows are fetched before the loop, and missing ones become empty texts so that
// the rows still get the member.
void RankingListDialog_cl::UpdateSteelGraveListInfo()
{
    VScaleformValue page;
    VScaleformValue list;
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    VScaleformValue rows;
    if (!GetMovieValue(kRootClip).GetMember("SteelGravePage", page) || !page.GetMember("ChapterList", list) || !movie ||
        !movie->CreateArray(rows))
        return;
    const std::u16string stateCaption = RankingTextOr(kChapterStateCaption, u"");
    const std::u16string numberCaption = RankingTextOr(kChapterNumberCaption, u"");
    // Sized by kChapterStateTexts, so a further state needs only its text id there, at the index
    // equal to the state's number.
    std::array<std::u16string, std::size(kChapterStateTexts)> stateTexts;
    for (size_t state = 0; state < stateTexts.size(); ++state)
        stateTexts[state] = RankingTextOr(kChapterStateTexts[state], u"");
    const CRankingManager& rankings = CRankingManager::GetInstance();
    // Over the chapters held, so that a chapter keyed 0 (the answer past the end) cannot keep the walk going.
    for (size_t position = 0; position < rankings.GetTowerChapterCount(); ++position)
    {
        // Goes from position to chapter id to chapter, since the manager finds a chapter by its
        // id.
        const TowerChapterRanking* chapter = rankings.FindTowerChapter(rankings.GetTowerChapterIdAt(position));
        if (!chapter) continue;
        VScaleformValue row = NewRow(*movie);
        row.SetMember("txt0", VScaleformValue(chapter->name));
        row.SetMember("MyProgress", VScaleformValue(chapter->state));
        row.SetMember("txt1", VScaleformValue(stateCaption));
        // The state serves as an array index, so it is range-checked first: 0 to 2 pick a caption,
        // while 3 or -1 gives an empty text. "MyProgress" receives the raw state either way.
        const bool knownState = chapter->state >= 0 && chapter->state < static_cast<int32_t>(stateTexts.size());
        row.SetMember("txt2",
                      VScaleformValue(knownState ? stateTexts[static_cast<size_t>(chapter->state)] : std::u16string()));
        row.SetMember("txt3", VScaleformValue(numberCaption));
        row.SetMember("txt4", VScaleformValue(chapter->ownValue));
        row.SetMember("key", VScaleformValue(chapter->chapterId));
        rows.PushBack(row);
    }
    ShowRows(list, rows, "UpdateSteelGraveListInfo error setmember dataprovider");
    list.Apply("validateNow");
}

// The stage clips are filled together or not at all.
void RankingListDialog_cl::UpdateChapterStageInfo(int32_t chapterId)
{
    // Shows, stage by stage, the player's own time next to the best ranker of the given chapter.
    VScaleformValue page;
    const TowerChapterRanking* chapter = CRankingManager::GetInstance().FindTowerChapter(chapterId);
    if (!GetMovieValue(kRootClip).GetMember("SteelGravePage", page) || !chapter) return;
    std::array<VScaleformValue, kStageClips> stages;
    // A first pass collects the five clips before the second writes to them, which is what keeps
    // the page untouched when one is missing. Index 0 is "Stage1". GetMember can succeed with a
    // value that is no clip, hence the extra IsObject test.
    for (size_t stage = 0; stage < kStageClips; ++stage)
        if (!page.GetMember("Stage" + std::to_string(stage + 1), stages[stage]) || !stages[stage].IsObject()) return;
    for (size_t stage = 0; stage < kStageClips; ++stage)
    {
        const VScaleformValue& clip = stages[stage];
        const TowerRankerSlot& best = chapter->slots[stage];
        // In seconds, with 0 meaning that the player has no time for this stage.
        const auto myTime = static_cast<int32_t>(chapter->stageValues[stage]);
        // The stage number shown counts from 1, while the index counts from 0.
        clip.SetMember("txt1.text", VScaleformValue(DecimalText(static_cast<int64_t>(stage) + 1)));
        clip.SetMember("txt2.text",
                       VScaleformValue(myTime != 0 ? RankingTimeText(myTime) : std::u16string(kNoStageTime)));
        VScaleformValue classIcon;
        if (clip.GetMember("icon0", classIcon))
        {
            ShowFrame(classIcon, best.classId);
            // Class 0 marks a slot without a ranker, so the icon is hidden then, whatever frame it
            // was sent to.
            classIcon.SetMember("visible", VScaleformValue(best.classId != 0));
        }
        clip.SetMember("txt3.text", VScaleformValue(best.name));
        // A result of 0 leaves the best time blank instead of showing it as a zero time.
        clip.SetMember("txt4.text",
                       VScaleformValue(best.result != 0 ? RankingTimeText(best.result) : std::u16string()));
    }
}

// Picks the list that matches the kind of ranking; a kind that is neither weekly nor season
// changes nothing.
void RankingListDialog_cl::UpdatePvPInfo(int32_t kind)
{
    if (kind == CRankingManager::kWeeklyPvP)
        UpdateWeeklyInfo();
    else if (kind == CRankingManager::kSeasonPvP)
        UpdateSeasonInfo();
}

// Refreshes the weekly list and then the player's line and captions of the District 6 page.
// Without a stored weekly ranking the page stays as it is.
void RankingListDialog_cl::UpdateWeeklyInfo() const
{
    VScaleformValue page;
    VScaleformValue list;
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    const PvPRanking* ranking = CRankingManager::GetInstance().FindPvPRanking(kWeeklyForm.kind);
    VScaleformValue rows;
    // The list is reached in one step through a dotted path, because nothing else of the "Weekly"
    // clip is needed here.
    if (!GetMovieValue(kRootClip).GetMember("D6Page", page) || !page.GetMember("Weekly.RankingList", list) || !movie ||
        !ranking || !movie->CreateArray(rows))
        return;
    FillPvPRows(*movie, *ranking, kWeeklyForm, rows);
    // Stops before the own line and the captions, so that these do not change to the weekly
    // ranking while the list still shows something else.
    if (!ShowRows(list, rows, kWeeklyForm.failure)) return;
    list.Apply("validateNow");
    ShowPvPOwnLineAndTexts(page, *ranking, kWeeklyForm);
}

// Works like the weekly update, but also fetches the "SeasonBest" clip itself, since the scroll
// bar is a member of that clip and not of the list.
void RankingListDialog_cl::UpdateSeasonInfo() const
{
    VScaleformValue page;
    VScaleformValue season;
    VScaleformValue list;
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    const PvPRanking* ranking = CRankingManager::GetInstance().FindPvPRanking(kSeasonForm.kind);
    VScaleformValue rows;
    if (!GetMovieValue(kRootClip).GetMember("D6Page", page) || !page.GetMember("SeasonBest", season) ||
        !season.GetMember("RankingList", list) || !movie || !ranking || !movie->CreateArray(rows))
        return;
    FillPvPRows(*movie, *ranking, kSeasonForm, rows);
    if (!ShowRows(list, rows, kSeasonForm.failure)) return;
    // The scroll bar shows only when the rows do not fit the list.
    VScaleformValue rowCount;
    // With a rowCount of 10, ten rows hide the bar and eleven show it. A clip without a "scroll"
    // member is left alone.
    if (season.HasMember("scroll") && list.GetMember("rowCount", rowCount))
        season.SetMember("scroll.visible", VScaleformValue(rowCount.GetNumber() < rows.GetArraySize()));
    list.Apply("validateNow");
    ShowPvPOwnLineAndTexts(page, *ranking, kSeasonForm);
}
