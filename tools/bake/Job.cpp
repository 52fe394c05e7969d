/*
 * Lists the work for the bakery: one job for each usable source and one for each font file. A job
 * is a name, a fingerprint of all that its result depends on, and a function that does the baking
 * later, perhaps on another thread. FindJobs chooses the kind by folder and extension.
 */
#include "bake/Job.h"

#include "bake/Art.h"
#include "bake/Sound.h"
#include "bake/Tables.h"

namespace Bake {
namespace {

// Raise this when the baker makes something else of the same sources.
constexpr std::string_view FORMAT = "2";

constexpr std::pair<const char*, const char*> FONT_FILES[] = {
    {"/usr/share/fonts/opentype/mplus/Mplus2-Black.otf", "fonts/Mplus2-Black.otf"},
    {"/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf", "fonts/Mplus2-Bold.otf"},
    {"/usr/share/doc/fonts-mplus/copyright", "fonts/LICENSE.txt"},
};

std::string Fingerprint(const std::string& content) {
    // The format is hashed along with the content, so raising it makes every source due.
    return Digest(std::string(FORMAT) + content);
}

Job ArtJob(const Path& file, const std::string& name, const CommonArt& common) {
    const std::string svg = ReadFile(file);
    // The common art is part of the fingerprint, so a change there bakes all art again. The
    // function copies what it uses, because it runs after FindJobs has returned and its locals are
    // gone.
    return {name, Fingerprint(svg + common.rules + common.definitions), [=] { return Art(name, svg, common).Bake(); }};
}

Job SoundJob(const Path& file, const std::string& name, const Path& script) {
    // Changing the script makes every sound due, even where the recordings are the same.
    return {name, Fingerprint(ReadFile(file) + ReadFile(script)), [=] { return BakeSound(file, script); }};
}

Job TableJob(const Path& file, const std::string& name) {
    const std::string json = ReadFile(file);
    return {name, Fingerprint(json), [=] { return BakeTable(name, json); }};
}

Job CopyJob(const Path& file, const std::string& copy) {
    const std::string content = ReadFile(file);
    return {copy, Fingerprint(content), [=] { return Product{.files = {{copy, content}}}; }};
}

} // namespace

std::vector<Job> FindJobs(const Path& sources) {
    const CommonArt common{ReadFile(sources / "art/common.css"), ReadFile(sources / "art/common.svg")};
    std::vector<Job> jobs;
    for (const Path& file : FilesUnder(sources)) {
        const std::string name = file.lexically_relative(sources).string();
        // The order of these tests matters: a JSON file under sound counts as a sound, not as a
        // table.
        if (name.starts_with("art/") && file.extension() == ".svg" && name != "art/common.svg")
            jobs.push_back(ArtJob(file, name, common));
        else if (name.starts_with("sound/") && file.extension() != ".md")
            jobs.push_back(SoundJob(file, name, sources / "../tools/bake/bake-sound.sh"));
        else if (file.extension() == ".json")
            jobs.push_back(TableJob(file, name));
    }
    for (const auto& [file, copy] : FONT_FILES)
        jobs.push_back(CopyJob(file, copy));
    return jobs;
}

} // namespace Bake
