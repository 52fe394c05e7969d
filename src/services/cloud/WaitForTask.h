#pragma once

#include "engine/base/Log.h"
#include "services/sdk/Task.h"

namespace Utilities::Services::LmFirebase {

// What a routine asks each frame while it waits for a task. A fault is logged as the wait ends.
class WaitForTask {
public:
    explicit WaitForTask(Pellbolt::Task task) : mTask(std::move(task)) {}
    virtual ~WaitForTask() = default;

    virtual bool keepWaiting() const {
        if (!mTask.IsCompleted())
            return true;
        if (mTask.IsFaulted())
            LogException(mTask.Error());
        return false;
    }

    virtual void LogException(const std::string& error) const { Engine::Log::Error(error); }

private:
    Pellbolt::Task mTask;
};

using WaitForTaskStorage = WaitForTask;

} // namespace Utilities::Services::LmFirebase
