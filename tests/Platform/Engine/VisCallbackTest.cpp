#include "Platform/Engine/VisCallback.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
struct Call
{
    std::string handler;
    const VisCallback_cl* sender;
    bool operator==(const Call&) const = default;
};

class RecordingHandler : public IVisCallbackHandler_cl
{
public:
    RecordingHandler(std::string name, std::vector<Call>& calls) : m_name(std::move(name)), m_calls(calls) {}
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override
    {
        m_calls.push_back({m_name, data->m_pSender});
        if (onCall)
            onCall();
    }
    std::function<void()> onCall;

private:
    std::string m_name;
    std::vector<Call>& m_calls;
};

TEST(VisCallbackTest, HandlersRunInRegistrationOrderAndSeeWhichListCalled)
{
    std::vector<Call> calls;
    RecordingHandler first("first", calls), second("second", calls);
    VisCallback_cl sceneLoaded, frameTick;
    sceneLoaded += &second;
    sceneLoaded += &first;
    sceneLoaded += &second;
    frameTick += &first;
    sceneLoaded.TriggerCallbacks();
    frameTick.TriggerCallbacks();
    EXPECT_EQ(calls, (std::vector<Call>{{"second", &sceneLoaded}, {"first", &sceneLoaded}, {"first", &frameTick}}));
}

TEST(VisCallbackTest, AHandlerRemovedDuringTheCallIsSkippedAndOneAddedWaits)
{
    std::vector<Call> calls;
    RecordingHandler a("a", calls), b("b", calls), c("c", calls);
    VisCallback_cl list;
    list += &a;
    list += &b;
    a.onCall = [&] {
        list -= &b;
        list += &c;
    };
    list.TriggerCallbacks();
    EXPECT_EQ(calls, (std::vector<Call>{{"a", &list}}));
    a.onCall = nullptr;
    calls.clear();
    list.TriggerCallbacks();
    EXPECT_EQ(calls, (std::vector<Call>{{"a", &list}, {"c", &list}}));
}
TEST(VisCallbackTest, AHandlerRemovedInANestedCallIsSkippedByTheOuterOneAndLeavesNoPlace)
{
    std::vector<Call> calls;
    RecordingHandler a("a", calls), b("b", calls), c("c", calls);
    VisCallback_cl list;
    list += &a;
    list += &b;
    list += &c;
    bool nested = false;
    a.onCall = [&] {
        if (nested)
            return;
        nested = true;
        list.TriggerCallbacks();
    };
    b.onCall = [&] { list -= &c; };
    list.TriggerCallbacks();
    EXPECT_EQ(calls, (std::vector<Call>{{"a", &list}, {"a", &list}, {"b", &list}, {"b", &list}}));
    EXPECT_EQ(list.GetCallbackCount(), 2);
    EXPECT_FALSE(list.IsRegistered(&c));
    EXPECT_FALSE(list.IsRegistered(nullptr));
    list -= &a;
    calls.clear();
    list.TriggerCallbacks();
    EXPECT_EQ(calls, (std::vector<Call>{{"b", &list}}));
}
} // namespace
