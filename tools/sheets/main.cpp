/*
 * Draws contact sheets of the game's art from the resource manifest, for all of it or only for the
 * source files and folders named on the command line. Each chosen manifest record leads to its
 * figures and sprites. A figure gets a sheet of its own with its skins and animation strips, saved
 * at once, while cells for shared sheets gather in a map and are saved after the last record.
 * Figures become cells by posing a skeleton and collecting a layer for each visible bone.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/Sprites.h"
#include "sheets/ContactSheet.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

using namespace Engine;
using namespace Sheets;
using Bake::Path;

namespace {

constexpr float LARGEST_SPRITE = 650;
constexpr float LARGEST_FIGURE = 278;
constexpr float LARGEST_FRAME = 242;
constexpr int FRAMES = 8;
// Cairo gives up on a picture that is scaled to nothing.
constexpr float SMALLEST_AREA_SCALE = 1e-4f;

Cell Posed(const SkeletonData& data, const SkeletonData::Skin& skin, Pose& pose, std::string caption) {
    Cell cell{std::move(caption)};
    const std::vector<Pose::Placed>& bones = pose.Place();
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        Pose::Placed placed = bones[bone];
        placed.placement = Affine::Of({}, 0, {data.scale, data.scale}) * placed.placement;
        const auto& [sprite, area] = skin.parts[bone];
        // The determinant is the area scale with the figure's own scale included: a bone scaled to
        // 0.01 both ways in a figure of scale 0.5 gives 0.000025 and is left out. Mirrored bones
        // have a negative determinant, hence the absolute value.
        if (sprite && placed.alpha > 0 && std::abs(placed.placement.Determinant()) > SMALLEST_AREA_SCALE)
            cell.layers.push_back({sprite, area, placed, data.bones[bone].additive});
    }
    return cell;
}

void AddSkins(const SkeletonData& data, ContactSheet& sheet) {
    Pose pose;
    pose.Reset(data);
    std::vector<Cell> cells;
    for (const SkeletonData::Skin& skin : data.skins)
        cells.push_back(Posed(data, skin, pose, fmt::format("{} {}", data.name, skin.name)));
    // Several skins start a new row, while a single one joins the row in progress.
    if (cells.size() > 1)
        sheet.EndRow();
    sheet.AddAlike(cells);
}

// Evenly spaced, except that the frame nearest to an event shows the moment of that event.
std::vector<Cell> Strip(const SkeletonData& data, const SkeletonData::Clip& clip) {
    // Both ends of the clip are shown, so 8 frames make 7 steps.
    const float step = clip.animation->duration / (FRAMES - 1);
    std::vector<Cell> cells;
    for (int frame = 0; frame < FRAMES; ++frame) {
        Animation::Event moment{step * static_cast<float>(frame), frame == 0 ? clip.name : ""};
        // With a step of 0.2, an event at 0.45 rounds to frame 2, which then shows 0.45 instead of
        // 0.40. If several events round to one frame, the last in the list wins. Frame 0 keeps the
        // clip's name and start.
        for (const Animation::Event& event : clip.animation->events)
            if (frame > 0 && std::lround(event.time / step) == frame)
                moment = event;
        Pose pose;
        pose.Reset(data);
        pose.Blend(clip, moment.time);
        cells.push_back(Posed(data, data.skins[0], pose, fmt::format("{:.2f} {}", moment.time, moment.name)));
    }
    return cells;
}

void DrawFigure(const SkeletonData& data, const Path& path) {
    ContactSheet sheet(LARGEST_FRAME);
    AddSkins(data, sheet);
    // Clips that go by another name than their animation's are skipped.
    for (const auto& [name, clip] : data.clips)
        if (name == clip.animation->name) {
            sheet.EndRow();
            sheet.AddAlike(Strip(data, clip));
        }
    sheet.Save(path);
}

// One sheet for each figure's animations and each file of sprites, and one for each folder's figures and pictures.
void DrawSheets(const Path& out, const std::set<std::string>& only) {
    const auto manifest = nlohmann::json::parse(Bake::ReadFile(Resources::Root() / "manifest.json"));
    std::map<Path, ContactSheet> sheets;
    // The size counts only when the sheet is first made; later calls with that name return the
    // existing one.
    const auto sheet = [&](const Path& name, float largestCell) -> ContactSheet& {
        return sheets.try_emplace(out / name, largestCell).first->second;
    };
    for (const auto& [name, record] : manifest.items()) {
        const Path source = name;
        const std::string folder = source.parent_path().filename();
        const bool isNamed = only.contains(source.stem());
        const bool isFolderWanted = only.empty() || only.contains(folder);
        if (!isNamed && !isFolderWanted)
            continue;
        for (const Path file : record.at("files"))
            if (file.parent_path() == "figures") {
                const SkeletonData& data = *Skeletons::Get(file.stem().string());
                DrawFigure(data, out / "figures" / source.stem());
                if (isFolderWanted)
                    AddSkins(data, sheet(folder + "-figures", LARGEST_FIGURE));
            }
        const nlohmann::json& sprites = record.at("sprites");
        // A lone sprite from a wanted folder joins that folder's shared pictures. Several sprites,
        // or a source chosen only by its own name, go on a sheet named after the source.
        const bool standsAlone = sprites.size() > 1 || !isFolderWanted;
        for (const auto& entry : sprites.items()) {
            const Sprite* sprite = Sprites::Get(entry.key());
            sheet(fmt::format("{}-{}", folder, standsAlone ? source.stem().string() : "pictures"), LARGEST_SPRITE)
                .Add({sprite->name, {{sprite, Rect::Around({}, sprite->size)}}});
        }
    }
    for (auto& [path, each] : sheets)
        each.Save(path);
}

} // namespace

int main(int argc, char** argv) try {
    if (argc < 2)
        throw std::runtime_error("usage: pellbolt-sheets OUT [SOURCE OR FOLDER NAME]...");
    // Without names the set is empty, which selects everything.
    DrawSheets(argv[1], {argv + 2, argv + argc});
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "pellbolt-sheets: {}\n", error.what());
    return EXIT_FAILURE;
}
