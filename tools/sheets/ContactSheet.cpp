/*
 * Lays out captioned pictures in rows and saves the rows as PNG pages. AddAlike measures a group
 * of cells and puts its tiles into the last row, starting a new one when the width runs out. Save
 * then stacks the rows on pages, and DrawTile and DrawLayer paint with cairo. Since mRows.back()
 * is used throughout, there must be at least one row at any time, and the last may be empty.
 */
#include "sheets/ContactSheet.h"

#include <fmt/format.h>

using namespace Engine;

namespace Sheets {
namespace {

constexpr Vec2 PAGE{2000, 2000};
constexpr float GAP = 6;
constexpr float CAPTION_HEIGHT = 18;
constexpr float FONT_SIZE = 12;
constexpr float LETTER_WIDTH = 7;

Rect Frame(const std::vector<Cell>& cells) {
    // Starting from a small rectangle instead of an empty one keeps the sides above zero, as
    // AddAlike divides by them.
    Rect frame = Rect::Around({}, {1, 1});
    for (const Cell& cell : cells)
        for (const Layer& layer : cell.layers) {
            const Rect bounds = layer.placed.placement.Bounds(layer.area);
            frame = {{std::min(frame.min.x, bounds.min.x), std::min(frame.min.y, bounds.min.y)},
                     {std::max(frame.max.x, bounds.max.x), std::max(frame.max.y, bounds.max.y)}};
        }
    return frame;
}

Bake::Image ToImage(const Bitmap& bitmap) {
    Bake::Image image({static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)});
    auto* word = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image.Surface()));
    // Cairo's 32-bit format is one native word a pixel with alpha on top. Its rows need no
    // padding, so a single running pointer covers the whole picture.
    for (const Bitmap::Pixel& pixel : bitmap.pixels)
        *word++ = pixel.a << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b;
    // Cairo must be told of pixels written behind its back, or it may go on using what it had
    // cached.
    cairo_surface_mark_dirty(image.Surface());
    return image;
}

} // namespace

void ContactSheet::AddAlike(const std::vector<Cell>& cells) {
    const Rect frame = Frame(cells);
    // One frame and one scale serve the whole group, so its cells can be compared by size. Nothing
    // is enlarged. With a largest cell of 100, a frame of 400 by 200 gets the scale 0.25 and
    // measures 100 by 50.
    const float scale = std::min({1.0f, mLargestCell / frame.Size().x, mLargestCell / frame.Size().y});
    const Vec2 size = frame.Size() * scale;
    for (const Cell& cell : cells) {
        // A long caption widens its tile: with a picture 100 wide, 20 letters need 140, and the
        // gap makes it 146.
        const float width = std::ceil(std::max(size.x, static_cast<float>(cell.caption.size()) * LETTER_WIDTH)) + GAP;
        if (mRows.back().size.x + width > PAGE.x)
            EndRow();
        // Looked up only now, because EndRow may have added a row. A cell wider than the page
        // still goes into an empty row.
        Row& row = mRows.back();
        row.tiles.push_back({cell, frame, scale, row.size.x + GAP});
        row.size = {row.size.x + width, std::max(row.size.y, std::ceil(size.y) + CAPTION_HEIGHT + GAP)};
    }
}

void ContactSheet::EndRow() {
    // Does nothing on an empty row, so an empty one can only be the last, which is where Save
    // stops.
    if (!mRows.back().tiles.empty())
        mRows.emplace_back();
}

void ContactSheet::Save(const Bake::Path& pathWithoutExtension) {
    auto row = mRows.begin();
    for (int page = 1; row != mRows.end() && !row->tiles.empty(); ++page) {
        // A row's width leaves out one outer margin, so the page is a gap wider than the limit
        // that AddAlike keeps to.
        const Bake::Image image(PAGE + Vec2{GAP, 0});
        const Bake::Image::Pen pen = image.NewPen();
        cairo_set_source_rgb(pen.get(), 0.2, 0.22, 0.28);
        cairo_paint(pen.get());
        Vec2 used;
        for (; row != mRows.end() && used.y + row->size.y <= PAGE.y; ++row) {
            for (const Tile& tile : row->tiles)
                DrawTile(pen.get(), tile, used.y + GAP, row->size.y - GAP);
            used = {std::max(used.x, row->size.x + GAP), used.y + row->size.y};
        }
        const std::string suffix = page == 1 ? ".png" : fmt::format("-{}.png", page);
        // Crops the page to the rows it holds. The first page has the plain name, and the second
        // ends in "-2.png".
        Bake::WriteFile(pathWithoutExtension.string() + suffix, image.Cropped({{}, used}).ToPng());
    }
}

void ContactSheet::DrawTile(cairo_t* pen, const Tile& tile, float top, float height) {
    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_set_font_size(pen, FONT_SIZE);
    // Written before the axes are flipped, or the letters would stand on their heads. The baseline
    // is 5 above the bottom of the tile.
    cairo_move_to(pen, tile.left, top + height - CAPTION_HEIGHT + FONT_SIZE + 1);
    cairo_show_text(pen, tile.cell.caption.c_str());

    cairo_save(pen);
    // Moves the origin to the picture's lower left corner and turns y upwards, as the layers have
    // it. All tiles of a row share this bottom line, however tall they are.
    cairo_translate(pen, tile.left, top + height - CAPTION_HEIGHT);
    cairo_scale(pen, tile.scale, -tile.scale);
    cairo_set_source_rgb(pen, 0.47, 0.56, 0.6);
    cairo_rectangle(pen, 0, 0, tile.frame.Size().x, tile.frame.Size().y);
    cairo_fill(pen);
    cairo_translate(pen, -tile.frame.min.x, -tile.frame.min.y);
    for (const Layer& layer : tile.cell.layers)
        DrawLayer(pen, layer);
    cairo_restore(pen);
}

void ContactSheet::DrawLayer(cairo_t* pen, const Layer& layer) {
    // Each sprite is loaded and converted once and then reused for later layers.
    if (!mPictures.contains(layer.sprite))
        mPictures.emplace(layer.sprite, ToImage(layer.sprite->load()));
    const Bake::Image& picture = mPictures.at(layer.sprite);
    // Maps picture pixels, whose rows run downwards, onto the layer's area, whose y runs upwards;
    // hence the minus and the start at the upper left corner. A picture of 100 by 100 on an area
    // of 50 by 50 gives 0.5 and -0.5.
    const Vec2 pixel{layer.area.Size().x / picture.Size().x, -layer.area.Size().y / picture.Size().y};
    const auto [xAxis, yAxis, origin] = layer.placed.placement * Affine::Of(layer.area.At({0, 1}), 0, pixel);
    const cairo_matrix_t matrix{xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};

    cairo_save(pen);
    cairo_transform(pen, &matrix);
    // Painting has no shape of its own, so the clip holds it to the picture's rectangle.
    cairo_rectangle(pen, 0, 0, picture.Size().x, picture.Size().y);
    cairo_clip(pen);
    cairo_set_operator(pen, layer.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(pen, picture.Surface(), 0, 0);
    cairo_paint_with_alpha(pen, layer.placed.alpha);
    if (layer.placed.flash > 0) {
        // Lays white over the picture through its own alpha, so transparent parts stay as they
        // are. A flash of 0.5 at alpha 0.5 adds white at 0.25.
        cairo_set_source_rgba(pen, 1, 1, 1, layer.placed.flash * layer.placed.alpha);
        cairo_mask_surface(pen, picture.Surface(), 0, 0);
    }
    cairo_restore(pen);
}

} // namespace Sheets
