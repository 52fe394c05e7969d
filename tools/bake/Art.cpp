/*
 * Turns one SVG source into a product, which is a set of files by path and a set of sprites by
 * name. Bake chooses the route by the root's data-kind, and pictures and sheets both end in
 * AddSprite, which relies on Store to file the pixels and describe them. Input that cannot be
 * baked ends in a runtime_error.
 */
#include "bake/Art.h"

#include "bake/Svg.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Bake {

// The members are set in the order the class declares them, so mDocument has to stay ahead of
// mRoot, which is a handle into it. The common art is held by reference and must outlive this
// object.
Art::Art(const std::string& source, const std::string& svg, const CommonArt& common)
    : mSource(source), mCommon(common), mDocument(Svg::Parse(svg)), mRoot(mDocument.document_element()),
      mResolution(Svg::Number(mRoot.attribute("data-resolution"), 1)) {
    if (mResolution <= 0)
        throw std::runtime_error("data-resolution must be above 0");
}

// Callable on a temporary or moved object only, because it moves the product out.
Product Art::Bake() && {
    const std::string_view kind = mRoot.attribute("data-kind").value();
    if (kind == "picture")
        BakePicture();
    else if (kind == "sheet")
        BakeSheet();
    else if (kind == "figure")
        BakeFigure();
    else
        throw std::runtime_error("data-kind must be picture, sheet or figure");
    return std::move(mProduct);
}

void Art::BakePicture() {
    const auto addSprite = [this](const std::string& name, const std::string& skin) {
        AddSprite(name, Drawing(mRoot, mCommon, skin).Draw(Drawing::EVERYTHING, Svg::Page(mRoot), mResolution),
                  mRoot.attribute("data-slice"));
    };
    const std::vector<std::string> skins = Svg::Words(mRoot.attribute("data-skins"));
    // For art/hero.svg with the skins red and blue this gives hero_red and hero_blue; without
    // skins it gives just hero.
    if (skins.empty())
        addSprite(mSource.stem(), {});
    for (const std::string& skin : skins)
        addSprite(fmt::format("{}_{}", mSource.stem().string(), skin), skin);
    if (const pugi::xml_attribute sizes = mRoot.attribute("data-desktop-icon"))
        BakeDesktopIcon(sizes);
}

// The launcher's icon lies apart from the sprites, as the install puts it where the desktop looks for it.
void Art::BakeDesktopIcon(pugi::xml_attribute sizes) {
    const Drawing drawing(mRoot, mCommon);
    const Engine::Rect page = Svg::Page(mRoot);
    mProduct.files["desktop/icon.svg"] = drawing.Standalone(Drawing::EVERYTHING, page);
    for (const float pixels : Svg::Numbers(sizes, Svg::Words(sizes).size())) {
        if (pixels < 1 || pixels != std::floor(pixels))
            throw std::runtime_error("data-desktop-icon must list sizes in whole pixels");
        // The longer side gets the requested pixels: a page of 200x100 at 64 has the resolution
        // 0.32 and becomes 64x32.
        const float resolution = pixels / std::max(page.Size().x, page.Size().y);
        mProduct.files[fmt::format("desktop/icon-{}.png", pixels)] =
            drawing.Draw(Drawing::EVERYTHING, page, resolution).image.ToPng();
    }
}

void Art::BakeSheet() {
    const Drawing drawing(mRoot, mCommon);
    for (const pugi::xml_node group : Svg::Groups(mRoot)) {
        const std::string id = group.attribute("id").value();
        const auto box = Svg::Box(group.attribute("data-box"));
        // A sprite with a box keeps exactly that area, blank edges included. Only the trimmed way
        // can come back with nothing.
        const auto cutout = box ? drawing.Draw(id, *box, mResolution) : drawing.DrawTrimmed(id, mResolution);
        if (!cutout)
            throw std::runtime_error(fmt::format("the sprite {} draws nothing on the page", id));
        AddSprite(id, *cutout, group.attribute("data-slice"));
    }
}

nlohmann::json Art::Store(const Cutout& cutout) {
    std::string png = cutout.image.ToPng();
    // The source art/hero.svg puts its pictures in the folder art/hero, each named by the digest
    // of its PNG, so equal pictures share one file. The name has to be worked out before the bytes
    // are moved away.
    const std::string file = Path(mSource).replace_extension() / (Digest(png) + ".png");
    mProduct.files[file] = std::move(png);
    const Engine::Vec2 size = cutout.area.Size();
    // The resolution is measured from the real pixels, as an image has whole ones: 10.3 units at
    // resolution 1 become 10 pixels, hence about 0.97.
    return {{"file", file}, {"size", {size.x, size.y}}, {"resolution", cutout.image.Size().x / size.x}};
}

void Art::AddSprite(const std::string& name, const Cutout& cutout, pugi::xml_attribute slice) {
    nlohmann::json sprite = Store(cutout);
    if (slice)
        sprite["slice"] = Svg::Numbers(slice, 4);
    mProduct.sprites[name] = sprite.dump();
}

} // namespace Bake
