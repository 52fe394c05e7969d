/*
 * Bakes a figure, whose groups are bones and whose skins each give those bones their pictures,
 * into one JSON file. The bones are described once; then every skin is drawn group by group, with
 * the pixels filed by Store and the positions turned by Place into the figure's own coordinates.
 * Portraits are ordinary sprites made from an altered copy of the source. The motions are only
 * named here and listed as needs, for the bakery to check once all sources are done.
 */
#include "bake/Art.h"
#include "bake/Svg.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Engine;
using nlohmann::json;

namespace Bake {
namespace {

constexpr float PORTRAIT_SIZE = 128;
constexpr const char* ROOT_BONE = "root";
constexpr const char* ONLY_SKIN = "default";

// In the game a figure is measured from its origin, with y up.
json Place(Vec2 point, Vec2 origin) {
    // With the origin at (50, 100), the point (60, 80) becomes [10, 20].
    return {point.x - origin.x, origin.y - point.y};
}

// Turning y over swaps the upper and the lower edge, so the new minimum takes the old max.y.
// Around the origin (50, 100), the area from (40, 60) to (60, 90) becomes [-10, 10] to [10, 40].
json Place(const Rect& area, Vec2 origin) {
    return {Place(Vec2{area.min.x, area.max.y}, origin), Place(Vec2{area.max.x, area.min.y}, origin)};
}

// The groups from this one up to the root.
std::vector<pugi::xml_node> Lineage(pugi::xml_node group) {
    std::vector<pugi::xml_node> lineage{group};
    while (true) {
        const std::string parentName = lineage.back().attribute("data-parent").as_string(ROOT_BONE);
        if (parentName == ROOT_BONE)
            return lineage;
        // Parents are looked up among the group's siblings, so bones form their tree through
        // data-parent and not by nesting.
        const pugi::xml_node parent = group.parent().find_child_by_attribute("g", "id", parentName.c_str());
        if (!parent)
            throw std::runtime_error(fmt::format("there is no parent bone {}", parentName));
        // Two bones that name each other as parent would otherwise keep this loop going for ever.
        if (std::ranges::count(lineage, parent) > 0)
            throw std::runtime_error(fmt::format("the bone {} is its own ancestor", parentName));
        lineage.push_back(parent);
    }
}

json DescribeBone(pugi::xml_node group, Vec2 origin) {
    // The name ends every lineage, so a group that bore it could never be reached as a parent.
    if (std::string_view(group.attribute("id").value()) == ROOT_BONE)
        throw std::runtime_error("the bone root is implicit");
    // The depth counts the bone itself: a bone right under the root has 1, and its child has 2. A
    // bone without a pivot turns about the origin, which Place writes as [0, 0].
    json bone{{"name", group.attribute("id").value()},
              {"parent", group.attribute("data-parent").as_string(ROOT_BONE)},
              {"depth", Lineage(group).size()},
              {"pivot", Place(Svg::Point(group.attribute("data-pivot")).value_or(origin), origin)},
              {"alpha", Svg::Number(group.attribute("data-alpha"), 1)},
              {"additive", std::string_view(group.attribute("data-blend").value()) == "add"}};
    if (const auto box = Svg::Box(group.attribute("data-box")))
        bone["box"] = Place(*box, origin);
    return bone;
}

// The figure at rest, without what is hidden then, and without glows, which need a backdrop.
Cutout DrawPortrait(pugi::xml_node root, const CommonArt& common, const std::string& skin, const Rect& area) {
    // The display attributes go into a copy, since the caller's tree is still used to draw the
    // other skins.
    pugi::xml_document document;
    const pugi::xml_node copy = document.append_copy(root);
    // It is asked of the whole lineage, so a bone with alpha 0 also hides the bones that hang from
    // it.
    const auto isHidden = [](pugi::xml_node bone) { return Svg::Number(bone.attribute("data-alpha"), 1) == 0; };
    for (pugi::xml_node group : Svg::Groups(copy))
        if (group.attribute("data-blend") || std::ranges::any_of(Lineage(group), isHidden))
            group.append_attribute("display") = "none";
    // The portrait is 128 pixels wide whatever the area: 64x80 units give the resolution 2 and a
    // picture of 128x160.
    const Cutout portrait = Drawing(copy, common, skin).Draw(Drawing::EVERYTHING, area, PORTRAIT_SIZE / area.Size().x);
    // The area is given in the picture's own pixels, so that Store records a resolution of 1.
    return {portrait.image, {{}, portrait.image.Size()}};
}

} // namespace

void Art::BakeFigure() {
    const Vec2 origin = Svg::Point(mRoot.attribute("data-origin")).value_or(Svg::Page(mRoot).Center());
    const std::vector<std::string> motions = Svg::Words(mRoot.attribute("data-motion"));
    std::vector<std::string> skins = Svg::Words(mRoot.attribute("data-skins"));
    if (skins.empty())
        skins.emplace_back(ONLY_SKIN);

    json figure{{"scale", Svg::Number(mRoot.attribute("data-scale"), 1)}, {"motions", motions}};
    for (const std::string& motion : motions)
        mProduct.needs.push_back(fmt::format("skeletons/{}.json", motion));
    for (const pugi::xml_node group : Svg::Groups(mRoot))
        figure["bones"].push_back(DescribeBone(group, origin));

    for (const std::string& skin : skins) {
        const Drawing drawing(mRoot, mCommon, skin);
        // An explicit object, so that a skin without parts is written as {} and not as null.
        json parts = json::object();
        for (const pugi::xml_node group : Svg::Groups(mRoot)) {
            const std::string id = group.attribute("id").value();
            // A group that draws nothing in this skin just has no part, whereas in a sheet the
            // same is an error.
            if (const auto cutout = drawing.DrawTrimmed(id, mResolution)) {
                parts[id] = Store(*cutout);
                parts[id]["area"] = Place(cutout->area, origin);
            }
        }
        figure["skins"].push_back({{"name", skin}, {"parts", parts}});
    }

    const pugi::xml_attribute portrait = mRoot.attribute("data-portrait");
    if (const auto area = Svg::Box(portrait, 1)) {
        // A skin after the first has its own portrait, named after the first one.
        const std::string first = Svg::Words(portrait)[0];
        // With the skins red and blue and a portrait called hero, the sprites are hero and
        // hero_blue.
        for (const std::string& skin : skins)
            AddSprite(skin == skins[0] ? first : fmt::format("{}_{}", first, skin),
                      DrawPortrait(mRoot, mCommon, skin, *area));
    }
    const std::string name = mRoot.attribute("data-name").as_string(mSource.stem().c_str());
    mProduct.files[fmt::format("figures/{}.json", name)] = figure.dump();
}

} // namespace Bake
