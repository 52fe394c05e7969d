/*
 * Reads, replaces, lists and digests files for the rest of the baker, and reports failure by
 * throwing.
 */
#include "bake/Files.h"

#include <glib.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace Bake {

constexpr std::size_t DIGEST_LENGTH = 16;

std::string ReadFile(const Path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    // An empty file sets the failure flag of the output stream, which is not checked, so it comes
    // back as an empty string.
    content << stream.rdbuf();
    return std::move(content).str();
}

void WriteFile(const Path& file, std::string_view content) {
    std::filesystem::create_directories(file.parent_path());
    // The partial file lies beside its target, so the rename stays within one file system.
    const Path partial = file.string() + ".partial";
    std::ofstream stream(partial, std::ios::binary);
    stream << content;
    // Closing flushes what is still buffered, so a full disk is noticed by the check below, before
    // the old file is replaced.
    stream.close();
    if (!stream)
        throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(partial, file);
}

std::vector<Path> FilesUnder(const Path& folder) {
    std::vector<Path> files;
    if (std::filesystem::is_directory(folder))
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
                files.push_back(entry.path());
    // Directories are listed in no particular order; sorting keeps it the same from run to run.
    std::ranges::sort(files);
    return files;
}

std::string Digest(std::string_view content) {
    const std::unique_ptr<gchar, decltype(&g_free)> sum(
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(content.data()), content.size()),
        g_free);
    return {sum.get(), DIGEST_LENGTH};
}

} // namespace Bake
