#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace Pellbolt {

// Work that a service does on its own threads, for the game to poll. Copies stand for the same work.
class Task {
public:
    enum class Status { Running, Succeeded, Canceled, Faulted };

    static Task Finished(Status status = Status::Succeeded, std::string error = {}) {
        const Task task;
        task.Finish(status, std::move(error));
        return task;
    }

    void Finish(Status status = Status::Succeeded, std::string error = {}) const {
        const std::scoped_lock lock(mState->lock);
        mState->outcome = {status, std::move(error)};
    }

    // However it ended.
    bool IsCompleted() const { return Read().status != Status::Running; }
    bool IsCanceled() const { return Read().status == Status::Canceled; }
    bool IsFaulted() const { return Read().status == Status::Faulted; }
    std::string Error() const { return Read().error; }

private:
    struct Outcome {
        Status status = Status::Running;
        std::string error;
    };

    struct State {
        std::mutex lock;
        Outcome outcome;
    };

    Outcome Read() const {
        const std::scoped_lock lock(mState->lock);
        return mState->outcome;
    }

    std::shared_ptr<State> mState = std::make_shared<State>();
};

} // namespace Pellbolt
