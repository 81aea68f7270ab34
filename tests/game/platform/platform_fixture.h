// The run scene with a bridge that answers from a table and keeps every call, for the rules that
// decide what is asked of the SDK.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/platform/sdk_bridge.h"
#include "game/platform/vesk_sdk.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/run/run_fixture.h"

namespace game {

class RecordingBridge : public SdkBridge {
public:
    struct Request {
        std::string operation;
        SdkArguments arguments;
    };
    bool OnCreate() override { return true; }
    SdkValue Call(std::string_view operation, const SdkArguments& arguments) override {
        calls.push_back({std::string(operation), arguments});
        const auto answer = answers.find(std::string(operation));
        return answer == answers.end() ? SdkValue{} : answer->second;
    }
    std::vector<Request> Named(std::string_view operation) const {
        std::vector<Request> found;
        for (const Request& call : calls)
            if (call.operation == operation) found.push_back(call);
        return found;
    }
    // The key/value texts of the analytics events of that name.
    std::vector<std::string> Events(std::string_view name) const {
        std::vector<std::string> found;
        for (const Request& call : Named("trackEvent"))
            if (std::get<std::string>(call.arguments[0]) == name)
                found.push_back(std::get<std::string>(call.arguments[1]));
        return found;
    }
    std::map<std::string, SdkValue> answers;
    std::vector<Request> calls;
};

class PlatformTest : public RunTest {
protected:
    PlatformTest() {
        bridge = std::make_shared<RecordingBridge>();
        VeskSdk::Instance().SetBridge(bridge);
        VeskSdk::Instance().Init();
    }
    std::shared_ptr<RecordingBridge> bridge;
};

}  // namespace game
