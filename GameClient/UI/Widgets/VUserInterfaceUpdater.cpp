/*
 * Queues changes to movie clips as order objects and runs them from Update, which erases an order
 * once its Run returns true. Both kinds of order look their clip up afresh by name on every try,
 * so nothing from an earlier movie is held. Each order keeps a plain pointer to its dialog object,
 * which must stay valid while the order is queued.
 */
#include "GameClient/UI/Widgets/VUserInterfaceUpdater.h"

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValue.h"

bool VUserInterfaceUpdater::VUpdateOrder::FindVariable(VScaleformValue& out) const
{
    // A panel's children live in the panel's movie and have no movie file of their own.
    VScaleformMovieInstance* movie =
        m_object ? VScaleformManager::GlobalManager().GetMovieInstanceByFileName(m_object->GetCallbackMovie()) : nullptr;
    // A variable that is present but still undefined counts as not found, so the order waits.
    return movie && movie->GetVariable(m_variable, out) && !out.IsUndefined();
}

VUserInterfaceUpdater::VInvokeOrder::VInvokeOrder(std::string variable, QuillmarshUIBase_cl* object,
                                                  std::string function, std::shared_ptr<const VScaleformValueArg> args)
    : VUpdateOrder(std::move(variable), object), m_function(std::move(function)), m_args(std::move(args))
{
}

bool VUserInterfaceUpdater::VInvokeOrder::Run()
{
    VScaleformValue target;
    if (!FindVariable(target)) return false;
    // Done once the clip exists, whatever the movie function answers.
    target.Apply(m_function, m_args ? *m_args : VScaleformValueArg());
    return true;
}

bool VUserInterfaceUpdater::VVisibleOrder::Run()
{
    VScaleformValue target;
    // A value that is not yet a display object also keeps the order queued.
    if (!FindVariable(target) || !target.IsDisplayObject()) return false;
    target.SetDisplayVisible(m_visible != 0);
    return true;
}

void VUserInterfaceUpdater::AddInvokeOrder(const char* variable, QuillmarshUIBase_cl* object, const char* function,
                                           std::shared_ptr<const VScaleformValueArg> args)
{
    m_orders.push_back(
        std::make_unique<VInvokeOrder>(variable ? variable : "", object, function ? function : "", std::move(args)));
}

void VUserInterfaceUpdater::AddVisibleOrder(const char* variable, QuillmarshUIBase_cl* object, int32_t visible)
{
    m_orders.push_back(std::make_unique<VVisibleOrder>(variable ? variable : "", object, visible));
}

void VUserInterfaceUpdater::Update()
{
    // An unfinished order does not hold back those behind it: if the first of two fails and the
    // second succeeds, the first alone remains.
    for (auto it = m_orders.begin(); it != m_orders.end();)
        it = (*it)->Run() ? m_orders.erase(it) : std::next(it);
}
