/*
 * Stands in for file storage by answering requests without touching a file or keeping state. The
 * plain uploads and deletes raise their callback with false, and the plain downloads all end in
 * DownloadBytes. The variants named WithCoroutine drop their callback instead, so the two groups
 * cannot be swapped freely.
 */
#pragma once

#include "engine/base/Shared.h"
#include "game/ports/SavedFileDefinition.h"
#include "services/sdk/Task.h"
#include "toolkit/extensions/EventExtension.h"

namespace Utilities::Services::LmFirebase {

// The cloud service's file storage, which this game is built without: an upload fails, and a download is empty.
class LmFirebaseStorage {
public:
    using File = const Pellbolt::SavedFileDefinition&;
    using Text = const std::string&;
    using OnDone = const std::function<void(bool)>&;
    using OnDownloaded = const std::function<void(const Pellbolt::Task&, Text content)>&;

    static LmFirebaseStorage& Instance() { return Engine::Shared<LmFirebaseStorage>(); }

    // Stays false even after Initialize, so nothing should wait for it to turn true.
    bool Initialized() const { return false; }
    void Initialize() {}
    void CancelOperation() {}

    void Delete(OnDone onFinished, File) { Raise(onFinished, false); }
    void UploadStream(Text /*content*/, OnDone onFinished, File) { Raise(onFinished, false); }
    void UploadFromFile(OnDone onFinished, Text /*path*/, File) { Raise(onFinished, false); }
    void UploadBytes(Text /*content*/, OnDone onFinished, File) { Raise(onFinished, false); }

    // Hands over a finished task with empty content, and does so before returning: the caller's
    // callback runs inside this call, and must not rely on anything set up after it.
    void DownloadBytes(OnDownloaded onFinished, File) { Raise(onFinished, Pellbolt::Task::Finished(), ""); }
    void DownloadStream(OnDownloaded onFinished, File file) { DownloadBytes(onFinished, file); }
    void DownloadToFile(OnDownloaded onFinished, Text /*path*/, File file) { DownloadBytes(onFinished, file); }

    // These never answer.
    void DownloadStorageGameData(OnDone) {}
    // A step that must happen should not hang on the callback of this or the following methods.
    void DeleteWithCoroutine(OnDone, File) {}
    void UploadStreamWithCoroutine(Text /*content*/, OnDone, File) {}
    void UploadFromFileWithCoroutine(OnDone, Text /*path*/, File) {}
    void UploadBytesWithCoroutine(Text /*content*/, OnDone, File) {}
    void DownloadBytesWithCoroutine(OnDownloaded, File) {}
    void DownloadStreamWithCoroutine(OnDownloaded, File) {}
    void DownloadToFileWithCoroutine(OnDownloaded, Text /*path*/, File) {}
};

} // namespace Utilities::Services::LmFirebase
