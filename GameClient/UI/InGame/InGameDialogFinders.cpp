/*
 * Gives callers outside the panel typed access to single dialogs. Each getter passes a class name
 * and the matching type to one shared template, which searches the panel afresh on every call and
 * keeps no pointer. Name and type must agree: a mismatch compiles, but the final cast then gives
 * null.
 */
#include "GameClient/UI/InGame/InGameDialogFinders.h"

#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"
#include "GameClient/UI/Cinema/CinemaTalkDialog_cl.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Help/TutorialDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalTradeDialog_cl.h"

namespace
{
template <class T> T* FindInGameDialog(const char* className)
{
    const auto* panel = dynamic_cast<const InGamePanel_cl*>(FindPanel(InGamePanel_cl::kName));
    // An unregistered panel and one of another class both arrive here as null. Released dialogs
    // are ruled out before the child search.
    if (!panel || panel->AreDialogsUnloaded()) return nullptr;
    return dynamic_cast<T*>(panel->FindUIObject(className));
}
} // namespace

PersonalTradeDialog_cl* GetPersonalTradeDialog()
{
    return FindInGameDialog<PersonalTradeDialog_cl>("PersonalTradeDialog_cl");
}

CinemaTalkDialog_cl* GetCinemaTalkDialog()
{
    return FindInGameDialog<CinemaTalkDialog_cl>("CinemaTalkDialog_cl");
}

MazeResultDialog_cl* GetMazeResultDialog()
{
    return FindInGameDialog<MazeResultDialog_cl>("MazeResultDialog_cl");
}

TutorialDialog_cl* GetTutorialDialog()
{
    return FindInGameDialog<TutorialDialog_cl>("TutorialDialog_cl");
}

AnotherInfoDialog_cl* GetAnotherInfoDialog()
{
    return FindInGameDialog<AnotherInfoDialog_cl>("AnotherInfoDialog_cl");
}
