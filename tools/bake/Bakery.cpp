/*
 * Brings the output folder into line with a list of jobs, using the manifest to tell which of them
 * are due. Update runs the due jobs on worker threads, then drops what vanished sources left
 * behind, looks for clashes and unmet needs, and writes the sprite index and the manifest. Run
 * changes the records and errors under the mutex; the other steps need no lock, as they come
 * before the workers start or after they have joined. A record with an empty fingerprint is one to
 * bake again.
 */
#include "bake/Bakery.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

using nlohmann::json;

namespace Bake {

// The field names are the keys in the manifest. After a rename, older records fail to load and
// everything is baked anew.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Bakery::Record, fingerprint, files, sprites, needs)

constexpr const char* MANIFEST = "manifest.json";
constexpr const char* SPRITE_INDEX = "sprites.json";

Bakery::Bakery(Path folder) : mFolder(std::move(folder)) {
    try {
        json::parse(ReadFile(mFolder / MANIFEST)).get_to(mRecords);
    } catch (const std::exception&) {
        // Without a manifest everything is baked.
        mRecords.clear();
    }
}

void Bakery::Update(const std::vector<Job>& jobs, unsigned threads) {
    // Copied before any record changes, because Run replaces the file lists that RemoveUnclaimed
    // compares with.
    const std::map<std::string, Record> former = mRecords;
    std::vector<const Job*> due;
    for (const Job& job : jobs)
        if (!IsFresh(job)) {
            due.push_back(&job);
            // Only the fingerprint goes. If the job fails, its source still claims its former
            // files and sprites, and it is due again next time.
            mRecords[job.source].fingerprint.clear();
        }
    // Saved first as well, so that an interrupted bake trusts none of the files it may have touched.
    SaveManifest();

    {
        // Each worker takes the next index in one atomic step, so no job runs twice. The counter
        // is declared before the threads, which join at the end of this block, so it outlives
        // them.
        std::atomic<std::size_t> next = 0;
        std::vector<std::jthread> workers;
        while (workers.size() < std::min<std::size_t>(threads, due.size()))
            workers.emplace_back([&] {
                for (std::size_t index = next++; index < due.size(); index = next++)
                    Run(*due[index]);
            });
    }

    // This has to come before the removal, since a record that stays would go on claiming the
    // files of a source that is gone.
    std::erase_if(mRecords, [&](const auto& each) { return std::ranges::count(jobs, each.first, &Job::source) == 0; });
    RemoveUnclaimed(former);
    CheckAcrossSources();
    SaveSpriteIndex();
    SaveManifest();
}

bool Bakery::IsFresh(const Job& job) const {
    const auto found = mRecords.find(job.source);
    // A matching fingerprint is not enough: a source is also baked again when one of its files has
    // been deleted.
    return found != mRecords.end() && found->second.fingerprint == job.fingerprint &&
           std::ranges::all_of(found->second.files, [&](const std::string& file) { return exists(mFolder / file); });
}

void Bakery::Run(const Job& job) {
    try {
        // The baking itself happens outside the lock, so jobs overlap here and take turns only to
        // write and to record.
        const Product product = job.run();
        Record record{job.fingerprint, {}, product.sprites, product.needs};
        const std::scoped_lock lock(mMutex);
        for (const auto& [file, content] : product.files) {
            WriteFile(mFolder / file, content);
            record.files.push_back(file);
        }
        mRecords[job.source] = std::move(record);
        ++mBakedCount;
    } catch (const std::exception& error) {
        // The lock taken in the try block was released as the exception left it, so taking it
        // again cannot deadlock.
        const std::scoped_lock lock(mMutex);
        mErrors.push_back(fmt::format("{}: {}", job.source, error.what()));
    }
}

// Only what an earlier bake wrote is ever removed, in case the folder holds anything else.
void Bakery::RemoveUnclaimed(const std::map<std::string, Record>& former) const {
    // Claims are gathered from all sources first, as a file may have passed from one source to
    // another.
    std::set<std::string> claimed;
    for (const auto& [source, record] : mRecords)
        claimed.insert(record.files.begin(), record.files.end());
    for (const auto& [source, record] : former)
        for (const std::string& file : record.files)
            if (const Path path = mFolder / file;
                !claimed.contains(file) && remove(path) && is_empty(path.parent_path()))
                remove(path.parent_path());
}

void Bakery::CheckAcrossSources() {
    // Maps each file or sprite to the first source that made it. The prefix on sprites keeps their
    // names from colliding with file paths.
    std::map<std::string, std::string> makers;
    const auto claim = [&](const std::string& thing, const std::string& source) {
        const auto [first, isNew] = makers.emplace(thing, source);
        if (isNew)
            return;
        mErrors.push_back(fmt::format("{}: {} is also made by {}", source, thing, first->second));
        // Either may have written last.
        mRecords[source].fingerprint.clear();
        mRecords[first->second].fingerprint.clear();
    };
    for (const auto& [source, record] : mRecords) {
        for (const std::string& file : record.files)
            claim(file, source);
        for (const auto& [name, entry] : record.sprites)
            claim("the sprite " + name, source);
    }
    // A second pass, because a need may be met by a source that comes later in the order.
    for (const auto& [source, record] : mRecords)
        for (const std::string& file : record.needs)
            if (!makers.contains(file))
                mErrors.push_back(fmt::format("{}: there is no {}", source, file));
}

void Bakery::SaveManifest() const {
    WriteFile(mFolder / MANIFEST, json(mRecords).dump());
}

void Bakery::SaveSpriteIndex() const {
    json index = json::object();
    // Entries are kept as JSON text and parsed here, so that they nest as objects and not as
    // quoted strings.
    for (const auto& [source, record] : mRecords)
        for (const auto& [name, entry] : record.sprites)
            index[name] = json::parse(entry);
    WriteFile(mFolder / SPRITE_INDEX, index.dump());
}

} // namespace Bake
