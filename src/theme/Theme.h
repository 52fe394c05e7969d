#pragma once

// All that a layout needs. Each Add function makes a child of `parent` at a Spot and gives what a screen keeps of it:
//
//     const Frame frame = AddPopup(root, {.size = {600, 480}, .title = "VICTORY", .closeButton = "btnBack"});
//     popup.mTxtCash = &AddIconText(frame.body, "i_coin_1", "", At(0, 40, 400, 64), NUMBER).label;
//     popup.mBtnClaim = &AddButton(frame.body, "mBtnClaim", "Claim", At(Anchor::BOTTOM, 0, 100, 300, 104));

#include "engine/assets/Sprites.h"
#include "theme/Buttons.h"
#include "theme/Frames.h"
#include "theme/Labels.h"
#include "theme/Pictures.h"
#include "theme/Widgets.h"
#include "theme/parts/PopIn.h"
#include "theme/parts/Spinner.h"
#include "toolkit/widgets/CustomToggleSlider.h"
#include "toolkit/widgets/CustomToggleTab.h"
#include "toolkit/widgets/PriceTMPButton.h"
