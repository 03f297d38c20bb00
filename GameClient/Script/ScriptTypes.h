#pragma once
// The type entries of the program's classes in its script module, and the class records that the module
// registers. A game object that the object manager owns reaches scripts by id: its proxy looks it up again at
// every use, and a removed object raises "object destroyed" instead of being touched.
#include "Platform/Engine/VScriptEngineModule.h"

class CAi;
class CGameObject;
class CMover;
class CNpc;
class CMonster;
class CPlayer;
class CMyPlayer;
class ChattingDialog_cl;
class CObjectMng;
class InGamePanel_cl;
class LargeHelpPopupDialog_cl;
class QuickMenuDialog_cl;
class QuickSlotDialog_cl;
class TutorialDialog_cl;
class CinemaTalkDialog_cl;
class QuestAlramDialog_cl;
class QuillmarshDialogBase_cl;
class QuillmarshUIBase_cl;
class VGameHelper;
class VString;
class VUserInterfaceItem;

namespace VScript
{
template <> Type& TypeOf<CGameObject>();
template <> Type& TypeOf<CMover>();
template <> Type& TypeOf<CNpc>();
template <> Type& TypeOf<CMonster>();
template <> Type& TypeOf<CPlayer>();
template <> Type& TypeOf<CMyPlayer>();
template <> Type& TypeOf<CObjectMng>();
template <> Type& TypeOf<InGamePanel_cl>();
template <> Type& TypeOf<QuillmarshUIBase_cl>();
template <> Type& TypeOf<QuillmarshDialogBase_cl>();
template <> Type& TypeOf<QuickSlotDialog_cl>();
template <> Type& TypeOf<ChattingDialog_cl>();
template <> Type& TypeOf<QuickMenuDialog_cl>();
template <> Type& TypeOf<TutorialDialog_cl>();
template <> Type& TypeOf<CinemaTalkDialog_cl>();
template <> Type& TypeOf<QuestAlramDialog_cl>();
template <> Type& TypeOf<LargeHelpPopupDialog_cl>();
template <> Type& TypeOf<VUserInterfaceItem>();
template <> Type& TypeOf<VString>();
template <> Type& TypeOf<CAi>();
template <> Type& TypeOf<VGameHelper>();
} // namespace VScript

namespace ScriptClasses
{
extern const VScript::Class kGameObject;
extern const VScript::Class kMover;
extern const VScript::Class kNpc;
extern const VScript::Class kMonster;
extern const VScript::Class kPlayer;
extern const VScript::Class kMyPlayer;
extern const VScript::Class kObjectMng;
extern const VScript::Class kUIBase;
extern const VScript::Class kDialogBase;
extern const VScript::Class kQuickSlotDialog;
extern const VScript::Class kChattingDialog;
extern const VScript::Class kQuickMenuDialog;
extern const VScript::Class kTutorialDialog;
extern const VScript::Class kCinemaTalkDialog;
extern const VScript::Class kQuestAlramDialog;
extern const VScript::Class kLargeHelpPopupDialog;
extern const VScript::Class kInGamePanel;
extern const VScript::Class kAi;
extern const VScript::Class kGameHelper;
// The one script helper, built at its first request.
VGameHelper* GetHelper();
} // namespace ScriptClasses
