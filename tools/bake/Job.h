#pragma once

#include "bake/Files.h"

#include <functional>
#include <map>

namespace Bake {

// What one source becomes. Paths start at the folder of the baked assets.
struct Product {
    std::map<std::string, std::string> files;   // path and content
    std::map<std::string, std::string> sprites; // name and entry of the sprite index, as JSON
    std::vector<std::string> needs;             // files that other sources have to make
};

// The baking of one source. It throws when the source is bad.
struct Job {
    std::string source;
    std::string fingerprint; // changes whenever the product would
    std::function<Product()> run;
};

// A job for everything in the folder of the sources.
std::vector<Job> FindJobs(const Path& sources);

} // namespace Bake
