#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprites.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

using nlohmann::json;

namespace Engine::Skeletons {
namespace {

constexpr std::string_view FIGURES = "figures";
constexpr std::string_view MOTIONS = "skeletons";

struct Cache {
    std::map<std::string, SkeletonData, std::less<>> figures;
    std::map<std::string, AnimationSet> motions;
    std::map<std::string, Sprite> parts; // by file, so that skins share what looks the same
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::string BakedFile(std::string_view folder, std::string_view name) {
    return fmt::format("{}/{}.json", folder, name);
}

std::optional<std::string> ReadBaked(std::string_view folder, std::string_view name) {
    return Resources::ReadFile(Resources::Root() / BakedFile(folder, name));
}

// A file that is there but cannot be read stops the game, naming it.
template <class Read>
auto ReadOrFail(std::string_view folder, std::string_view name, const std::string& text, const Read& read) {
    try {
        return read(json::parse(text));
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& error) {
        throw AssetError(BakedFile(folder, name), fmt::format("cannot be read: {}", error.what()));
    }
}

Vec2 ReadPoint(const json& point) {
    return {point.at(0), point.at(1)};
}

Rect ReadRect(const json& corners) {
    return {ReadPoint(corners.at(0)), ReadPoint(corners.at(1))};
}

const AnimationSet& Motion(const std::string& name) {
    auto& motions = TheCache().motions;
    if (!motions.contains(name)) {
        const auto text = ReadBaked(MOTIONS, name);
        if (!text)
            throw AssetError(BakedFile(MOTIONS, name), "is missing");
        motions.emplace(name, ReadOrFail(MOTIONS, name, *text, &ReadAnimations));
    }
    return motions.at(name);
}

std::size_t BoneIndex(const SkeletonData& data, const std::string& name) {
    if (const auto index = data.FindBone(name))
        return *index;
    throw std::runtime_error("no bone named " + name);
}

void ReadBones(const json& bones, SkeletonData& data) {
    data.bones.push_back({.name = "root"});
    for (const json& bone : bones)
        data.bones.push_back({.name = bone.at("name"),
                              .pivot = ReadPoint(bone.at("pivot")),
                              .alpha = bone.at("alpha"),
                              .additive = bone.at("additive"),
                              .box = bone.contains("box") ? std::optional(ReadRect(bone["box"])) : std::nullopt});
    for (std::size_t index = 1; index < data.bones.size(); ++index) {
        data.bones[index].parent = BoneIndex(data, bones[index - 1].at("parent"));
        data.parentsFirst.push_back(index);
    }
    std::ranges::sort(data.parentsFirst, {}, [&](std::size_t index) -> int { return bones[index - 1].at("depth"); });
}

SkeletonData::Skin ReadSkin(const json& source, const SkeletonData& data) {
    SkeletonData::Skin skin{source.at("name"), std::vector<SkeletonData::Part>(data.bones.size())};
    for (const auto& [bone, part] : source.at("parts").items()) {
        const std::string file = part.at("file");
        const Sprite& sprite = TheCache().parts.try_emplace(file, Sprites::Read(file, part)).first->second;
        skin.parts[BoneIndex(data, bone)] = {&sprite, ReadRect(part.at("area"))};
    }
    return skin;
}

// Other names are settled last, so that they follow an animation that a later file replaces.
void AddMotions(const json& names, SkeletonData& data) {
    std::map<std::string, std::string> aliases;
    for (const json& name : names) {
        const AnimationSet& motion = Motion(name);
        for (const auto& [animationName, animation] : motion.animations) {
            data.AddAnimation(animationName, animation);
            aliases.erase(animationName);
        }
        for (const auto& [alias, original] : motion.aliases)
            aliases[alias] = original;
    }
    for (const auto& [alias, original] : aliases)
        if (const SkeletonData::Clip* clip = data.FindAnimation(original))
            data.AddAnimation(alias, *clip->animation);
        else
            Log::Error(fmt::format("{} has no animation {} for {} to stand for", data.name, original, alias));
}

SkeletonData ReadFigure(std::string_view name, const json& figure) {
    SkeletonData data{.name = std::string(name), .scale = figure.at("scale")};
    ReadBones(figure.value("bones", json::array()), data);
    for (const json& skin : figure.at("skins"))
        data.skins.push_back(ReadSkin(skin, data));
    AddMotions(figure.at("motions"), data);
    return data;
}

} // namespace

const SkeletonData* Find(std::string_view name) {
    auto& figures = TheCache().figures;
    if (const auto found = figures.find(name); found != figures.end())
        return &found->second;
    const auto text = ReadBaked(FIGURES, name);
    if (!text)
        return nullptr;
    SkeletonData data =
        ReadOrFail(FIGURES, name, *text, [name](const json& figure) { return ReadFigure(name, figure); });
    return &figures.emplace(name, std::move(data)).first->second;
}

const SkeletonData* Get(std::string_view name) {
    const SkeletonData* data = Find(name);
    if (!data)
        Log::Error(fmt::format("There is no skeleton {}", name));
    return data;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    std::error_code noFigures;
    for (const auto& file : std::filesystem::directory_iterator(Resources::Root() / FIGURES, noFigures))
        names.push_back(file.path().stem());
    std::ranges::sort(names);
    return names;
}

} // namespace Engine::Skeletons
