#pragma once
// Changes to clips that may not exist yet (the movie is still loading, or makes the clip later), kept as
// orders and retried every frame until the clip is there, in the order they were asked for.
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "Platform/UIRuntime/VScaleformValueArg.h"

class QuillmarshUIBase_cl;
class VScaleformValue;

class VUserInterfaceUpdater
{
public:
    class VUpdateOrder
    {
    public:
        VUpdateOrder(std::string variable, QuillmarshUIBase_cl* object)
            : m_variable(std::move(variable)), m_object(object)
        {
        }
        virtual ~VUpdateOrder() = default;
        // True when the order is done.
        virtual bool Run() { return true; }

    protected:
        // False when the object's movie has no such variable.
        bool FindVariable(VScaleformValue& out) const;

        std::string m_variable;
        QuillmarshUIBase_cl* m_object;
    };

    class VInvokeOrder : public VUpdateOrder
    {
    public:
        VInvokeOrder(std::string variable, QuillmarshUIBase_cl* object, std::string function,
                     std::shared_ptr<const VScaleformValueArg> args);
        bool Run() override;

    private:
        std::string m_function;
        std::shared_ptr<const VScaleformValueArg> m_args;
    };

    class VVisibleOrder : public VUpdateOrder
    {
    public:
        VVisibleOrder(std::string variable, QuillmarshUIBase_cl* object, int32_t visible)
            : VUpdateOrder(std::move(variable), object), m_visible(visible)
        {
        }
        bool Run() override;

    private:
        int32_t m_visible;
    };

    void AddInvokeOrder(const char* variable, QuillmarshUIBase_cl* object, const char* function,
                        std::shared_ptr<const VScaleformValueArg> args);
    void AddVisibleOrder(const char* variable, QuillmarshUIBase_cl* object, int32_t visible);
    bool HasOrders() const { return !m_orders.empty(); }
    size_t GetOrderCount() const { return m_orders.size(); }
    // Tries every queued order once; the done ones leave the queue.
    void Update();

private:
    std::list<std::unique_ptr<VUpdateOrder>> m_orders;
};
