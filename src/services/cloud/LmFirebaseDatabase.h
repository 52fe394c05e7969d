#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Shared.h"
#include "toolkit/extensions/EventExtension.h"

#include <any>
#include <string>

namespace Utilities::Services::LmFirebase {

struct LmFirebaseRealtimeData {};

// The cloud service's realtime database, which this game is built without: every read and write fails at once.
class LmFirebaseDatabase {
public:
    using OnRead = std::function<void(const std::string&, bool)>;
    using OnWritten = std::function<void(bool)>;

    static LmFirebaseDatabase& Instance() { return Engine::Shared<LmFirebaseDatabase>(); }

    bool Initialized() const { return false; }
    void Initialize() {}
    // Never answers.
    void CheckOnline(const Engine::Action& /*onConnected*/) {}

    void GetData(const std::any& /*reference*/, const OnRead& onFinished) { Raise(onFinished, "", false); }
    void GetDataWithCoroutine(const std::any& reference, const OnRead& onFinished) { GetData(reference, onFinished); }
    void SetData(const std::any& /*reference*/, const std::string& /*data*/, const OnWritten& onFinished) {
        Raise(onFinished, false);
    }
    void SetDataWithCoroutine(const std::any& reference, const std::string& data, const OnWritten& onFinished) {
        SetData(reference, data, onFinished);
    }
};

} // namespace Utilities::Services::LmFirebase
