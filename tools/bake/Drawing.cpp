/*
 * Draws single elements of an SVG source by wrapping the whole source in a new document as
 * definitions and pointing one use element at the wanted id. The constructor does the shared work
 * once: it joins the common art, removes other skins, notes the ids and prints the result as text.
 * Draw and Standalone both build on Document, the first to get pixels from librsvg and the second
 * to return the SVG itself. DrawTrimmed draws twice, first coarsely to find the element and then
 * in full to cut it out.
 */
#include "bake/Drawing.h"

#include "bake/Svg.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <sstream>

using namespace Engine;

namespace Bake {
namespace {

// Filters cost by the area drawn and librsvg's own bounds can be wrong, so a coarse drawing finds an element first.
constexpr float PROBE_RESOLUTION = 0.25f;
// In pixels of the probe, so at a quarter of the resolution it adds about 12 page units on each
// side.
constexpr float PROBE_MARGIN = 3;

void KeepSkin(pugi::xml_node root, const std::string& skin) {
    // Backwards, so that children go before their parents.
    pugi::xpath_node_set marked = root.select_nodes(".//*[@data-skin]");
    // If a parent went first, its children would be destroyed with it and their handles in this
    // set would dangle.
    marked.sort(true);
    for (const pugi::xpath_node& each : marked)
        if (std::ranges::count(Svg::Words(each.node().attribute("data-skin")), skin) == 0)
            each.parent().remove_child(each.node());
}

std::string Print(pugi::xml_node node) {
    std::ostringstream text;
    // Raw output adds no line breaks or indentation, which could show up as spaces inside text
    // elements.
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

// The root's presentation attributes and namespaces, which still have to apply when its size is replaced.
std::string PrintInherited(pugi::xml_node root) {
    std::string text;
    for (const pugi::xml_attribute attribute : root.attributes()) {
        const std::string_view name = attribute.name();
        // Document writes its own values for these, and an attribute that appears twice makes the
        // XML invalid.
        if (name != "width" && name != "height" && name != "viewBox" && name != "preserveAspectRatio") {
            // The parser hands out values with their entities resolved, so a quote or an ampersand
            // has to be escaped again.
            const std::unique_ptr<gchar, decltype(&g_free)> value(g_markup_escape_text(attribute.value(), -1), g_free);
            text += fmt::format(" {}=\"{}\"", name, value.get());
        }
    }
    return text;
}

Image Rasterise(const std::string& svg, Vec2 size) {
    Image image(size);
    // Taken from the image and not from the requested size, so that the drawing fills the whole
    // pixels it was rounded to.
    const RsvgRectangle viewport{0, 0, image.Size().x, image.Size().y};
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    // Whichever of the two calls fails fills in the error, so there is a message to throw below.
    if (handle && rsvg_handle_render_document(handle.get(), image.NewPen().get(), &viewport, &error))
        return image;
    const std::unique_ptr<GError, decltype(&g_error_free)> failure(error, g_error_free);
    throw std::runtime_error(failure->message);
}

} // namespace

Drawing::Drawing(pugi::xml_node root, const CommonArt& common, const std::string& skin)
    : mPage(Svg::Page(root)), mRootAttributes(PrintInherited(root)) {
    // The file's rules come last and its ids first, so that both win over the common ones.
    pugi::xml_document document;
    pugi::xml_node definitions = document.append_child("defs");
    definitions.append_child("style").text() = common.rules.c_str();
    pugi::xml_node whole = definitions.append_child("g");
    whole.append_attribute("id") = EVERYTHING;
    for (const pugi::xml_node child : root.children())
        whole.append_copy(child);
    const pugi::xml_document shared = Svg::Parse(common.definitions);
    for (const pugi::xml_node child : shared.document_element().children())
        definitions.append_copy(child);
    // Done before the ids are gathered, so two elements may share an id as long as no skin keeps
    // both.
    KeepSkin(definitions, skin);

    // The search includes the wrapping group itself, so EVERYTHING counts as a known id. Repeats
    // are kept, for Document to refuse.
    for (const pugi::xpath_node& id : whole.select_nodes(".//@id"))
        mIds.insert(id.attribute().value());
    for (const pugi::xml_node group : Svg::Groups(whole))
        if (!group.first_child())
            mEmptyGroups.insert(group.attribute("id").value());
    mDefinitions = Print(definitions);
}

Cutout Drawing::Draw(const std::string& id, const Rect& area, float resolution) const {
    return {Rasterise(Document(id, area, ""), area.Size() * resolution), area};
}

std::string Drawing::Standalone(const std::string& id, const Rect& area) const {
    return Document(id, area, fmt::format(R"( width="{}" height="{}")", area.Size().x, area.Size().y));
}

std::string Drawing::Document(const std::string& id, const Rect& area, std::string_view size) const {
    if (mIds.count(id) > 1)
        throw std::runtime_error(fmt::format("the id {} is used twice", id));
    // Without "none" the picture would keep its proportions and leave a thin gap wherever rounding
    // changed the shape: 10.3 units have to fill 10 pixels.
    return fmt::format(R"(<svg{}{} viewBox="{} {} {} {}" preserveAspectRatio="none">{}<use href="#{}"/></svg>)",
                       mRootAttributes, size, area.min.x, area.min.y, area.Size().x, area.Size().y, mDefinitions, id);
}

std::optional<Cutout> Drawing::DrawTrimmed(const std::string& id, float resolution) const {
    if (!mIds.contains(id) || mEmptyGroups.contains(id))
        return std::nullopt;
    const Image probe = Draw(id, mPage, PROBE_RESOLUTION).image;
    const Rect found = probe.Coverage();
    if (found.IsEmpty())
        return std::nullopt;

    // Whole pixels of the page's grid, so that a part looks the same wherever its edges fall.
    const auto toPixel = [&](Vec2 probed) {
        // On a page 400 units wide at resolution 2, with a probe of 100 pixels, the probe's pixel
        // 10 becomes pixel 80. Dividing by the probe's real size and not by PROBE_RESOLUTION
        // allows for its rounding to whole pixels.
        const Vec2 pixel = probed * mPage.Size() * resolution;
        return Vec2{std::round(pixel.x / probe.Size().x), std::round(pixel.y / probe.Size().y)};
    };
    const auto toPage = [&](Vec2 pixel) { return mPage.min + pixel / resolution; };
    const Vec2 margin{PROBE_MARGIN, PROBE_MARGIN};
    const Vec2 corner = toPixel(found.min - margin);
    // Both corners lie on the page's pixel grid, so the area is a whole number of pixels and is
    // not stretched.
    const Image image = Draw(id, {toPage(corner), toPage(toPixel(found.max + margin))}, resolution).image;
    const Rect covered = image.Coverage();
    if (covered.IsEmpty())
        return std::nullopt;
    // The coverage is relative to the drawn image, so its corner is added back: corner 56 and
    // covered 20 make pixel 76, or 38 units from the page's edge at resolution 2.
    return Cutout{image.Cropped(covered), {toPage(corner + covered.min), toPage(corner + covered.max)}};
}

} // namespace Bake
