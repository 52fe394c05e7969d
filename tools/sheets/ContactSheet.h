#pragma once

#include "bake/Files.h"
#include "bake/Image.h"
#include "engine/graphics/Sprite.h"
#include "engine/skeleton/Pose.h"

namespace Sheets {

// One picture of a sprite or a figure, at its size in the game with y up.
struct Layer {
    const Engine::Sprite* sprite = nullptr;
    Engine::Rect area;
    Engine::Pose::Placed placed;
    bool additive = false;
};

struct Cell {
    std::string caption;
    std::vector<Layer> layers;
};

// Rows of captioned cells, to look at the art side by side.
class ContactSheet {
public:
    // Cells that are larger than this are drawn smaller.
    explicit ContactSheet(float largestCell) : mLargestCell(largestCell) {}

    void Add(const Cell& cell) { AddAlike({cell}); }
    // Cells that share one frame and scale, so that movement between them shows.
    void AddAlike(const std::vector<Cell>& cells);
    void EndRow();

    // A long sheet continues in files with "-2", "-3" and so on after the name.
    void Save(const Bake::Path& pathWithoutExtension);

private:
    struct Tile {
        Cell cell;
        Engine::Rect frame;
        float scale = 1;
        float left = 0;
    };
    struct Row {
        std::vector<Tile> tiles;
        Engine::Vec2 size;
    };

    void DrawTile(cairo_t* pen, const Tile& tile, float top, float height);
    void DrawLayer(cairo_t* pen, const Layer& layer);

    float mLargestCell;
    std::vector<Row> mRows{1};
    std::map<const Engine::Sprite*, Bake::Image> mPictures;
};

} // namespace Sheets
