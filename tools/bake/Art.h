#pragma once

#include "bake/Drawing.h"
#include "bake/Job.h"

#include <nlohmann/json_fwd.hpp>

namespace Bake {

// An SVG source on its way to a product.
class Art {
public:
    Art(const std::string& source, const std::string& svg, const CommonArt& common);

    Product Bake() &&;

private:
    void BakePicture();
    void BakeSheet();
    void BakeFigure();
    void BakeDesktopIcon(pugi::xml_attribute sizes);

    // Adds the picture's file, unless the same pixels are there already, and describes it as a sprite.
    nlohmann::json Store(const Cutout& cutout);
    void AddSprite(const std::string& name, const Cutout& cutout, pugi::xml_attribute slice = {});

    Path mSource;
    const CommonArt& mCommon;
    pugi::xml_document mDocument;
    pugi::xml_node mRoot;
    float mResolution;
    Product mProduct;
};

} // namespace Bake
