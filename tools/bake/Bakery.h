#pragma once

#include "bake/Job.h"

#include <mutex>

namespace Bake {

// Keeps a folder of baked assets up to date. Its manifest remembers what each source made and from which content, so
// only changed sources are baked, whatever the files' dates.
class Bakery {
public:
    explicit Bakery(Path folder);

    // A bad source does not stop the others; it is listed in Errors.
    void Update(const std::vector<Job>& jobs, unsigned threads);

    std::size_t BakedCount() const { return mBakedCount; }
    const std::vector<std::string>& Errors() const { return mErrors; }

    struct Record {
        std::string fingerprint;
        std::vector<std::string> files;
        std::map<std::string, std::string> sprites;
        std::vector<std::string> needs;
    };

private:
    bool IsFresh(const Job& job) const;
    void Run(const Job& job);
    void RemoveUnclaimed(const std::map<std::string, Record>& former) const;
    void CheckAcrossSources();
    void SaveManifest() const;
    void SaveSpriteIndex() const;

    Path mFolder;
    std::mutex mMutex;
    std::map<std::string, Record> mRecords; // by source
    std::vector<std::string> mErrors;
    std::size_t mBakedCount = 0;
};

} // namespace Bake
