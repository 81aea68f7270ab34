// A disk busy with other work: it writes nothing until the test lets it; ten seconds at most, so that
// a step that waited for it shows as a write already done rather than as a hang.
#pragma once

#include <chrono>
#include <future>

#include "engine/host/files.h"

class HeldDisk : public engine::FileWriter {
public:
    void Release() { released_.set_value(); }

protected:
    bool Allow(Operation operation) override {
        if (operation == Operation::Open) held_.wait_for(std::chrono::seconds(10));
        return true;
    }

private:
    std::promise<void> released_;
    std::shared_future<void> held_ = released_.get_future().share();
};
