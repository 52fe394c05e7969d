/*
 * Builds the tap meter popup: four captioned rows of fields, an Apply button and a grid for extra
 * buttons. AddRow creates one field for each value in the constants it is given, so a row keeps
 * their order and length, and BtnApply_Pressed reads the values back in that order. The fields
 * start from the constants, not from settings applied earlier.
 */
#include "engine/assets/Sprites.h"
#include "game/state/constants/Constants.h"
#include "screens/main/developer/DebugPanel.h"
#include "theme/Theme.h"

#include <fmt/format.h>

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

namespace {

DebugPanel::Row AddRow(Object& body, int index, const std::string& name, std::string caption, const auto& values) {
    // Rows are 140 apart: row 0 has its caption at -110 and row 3 at -530, with the fields 64
    // below.
    const float y = -110 - 140 * static_cast<float>(index);
    AddLabel(body, std::move(caption), Across(Anchor::TOP, y, 40, 44), BODY.Left());
    Object& grid = AddGrid(body, Across(Anchor::TOP, y - 64, 80), GridLayout::ROW, 6);
    DebugPanel::Row row;
    for (const auto value : values) {
        // The size is read before the new field joins the row, so names are numbered from 0, as in
        // "mPointsPerTapInput0".
        row.push_back(&AddInputField(grid, name + std::to_string(row.size()), "", At(0, 0, 116, 80)));
        row.back()->SetText(fmt::format("{}", value));
    }
    return row;
}

// Supplies the image and label that CreateButton later recolours and renames for each copy.
Utilities::SimpleTMPButton& BuildPlainButton(Object& object) {
    At(0, 0, 190, 80).ApplyTo(object).Add<Image>(Sprites::Get("rounded"));
    AddLabel(object, "", Fill(8), BODY);
    return object.Add<Utilities::SimpleTMPButton>();
}

} // namespace

DebugPanel& DebugPanel::Build(Object& object) {
    auto& panel = object.Add<DebugPanel>();
    const Frame frame = AddPopup(object, {.size = {680, 820}, .title = "TAP METER", .closeButton = "btnBack"});
    Object& body = frame.body;
    panel.btnBack = frame.close;
    panel.mPointsPerTapInput = AddRow(body, 0, "mPointsPerTapInput", "Points per tap", Constants::POINTS_PER_TAP);
    panel.mLevelsTapLimitInput = AddRow(body, 1, "mLevelsTapLimitInput", "Level limits", Constants::LEVELS_TAP_LIMIT);
    panel.mLevelsPointDownInput =
        AddRow(body, 2, "mLevelsPointDownInput", "Points lost a second", Constants::LEVELS_POINT_DOWN);
    panel.mLevelsSpeedPointInput = AddRow(body, 3, "mLevelsSpeedPointInput", "Speed", Constants::LEVELS_SPEED_POINT);
    panel.mBtnApply = &AddButton(body, "mBtnApply", "Apply", At(Anchor::BOTTOM, 0, 100, 300, 104));
    panel.mBtnApply->onClick.Add(&panel, &DebugPanel::BtnApply_Pressed);

    panel.mButtonContainer = &AddGrid(body, Across(Anchor::BOTTOM, -150, 280), 3);
    // Lives in the same grid as its copies.
    panel.mButton = &panel.mButtonContainer->Spawn("mButton", BuildPlainButton);
    return panel;
}

} // namespace Pellbolt::UI
