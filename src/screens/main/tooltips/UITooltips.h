#pragma once

#include "engine/scene/Component.h"
#include "screens/main/tooltips/Alignment.h"

namespace Engine {
class Button;
struct Sprite;
} // namespace Engine

namespace Utilities {
class ImageWithText;
class JustButton;
class OptimizedVerticalScrollView;
class PriceTMPButton;
} // namespace Utilities

namespace Pellbolt::UI {

class MessageWithPointer;

// The layer over every screen that shows a toast, a list of options or a trade button. A press beside one closes it.
class UITooltips : public Engine::Component {
public:
    struct Message {
        std::string message;
        bool blockInput = false;
    };
    struct Option {
        const Engine::Sprite* imgIcon = nullptr;
        int value = 0; // a negative one is not shown
        std::string content;
        Engine::Action onSelect;
        bool enableWordWrapping = true;
    };
    struct QuickTrade {
        std::string description;
        std::string labelButton = "SELL";
        int cost = 0;
        int currencyId = 0;
        Engine::Action onTrade;
        bool enabled = true;
    };
    struct Notification {
        bool displayMessage() const { return !message.empty(); }

        int id = 0;
        Engine::Object* target = nullptr;
        std::string message;
        Alignment alignment = Alignment::TopLeft;
        bool displayArrow = true;
        Engine::Vec2 size;
    };

    // Inactive; whoever shows something on it activates it first.
    static UITooltips& Build(Engine::Object& object);
    static Message LockedFeatureMessage() { return {"THIS FEATURE IS NOT UNLOCKED"}; }

    void Init();

    // A toast is always in the middle of the screen, whatever it is about.
    void ShowWarning(Engine::Object& target, const Message& message) { ShowSimpleMessage(target, message); }
    void ShowSimpleMessage(Engine::Object& target, const Message& message);
    void BtnBlock_Pressed();

    void ShowOptions(Engine::Object& target, std::vector<Option> options, float fixedWidth = 0,
                     Engine::Action cancelAction = {});
    void HideOptionsToolTip();
    Engine::Object& OptionsGrid() const;
    // The nearest there is.
    const Option& GetOption(int index) const;
    void LockOptionsGrid(bool value) { mLockOptionsGrid = value; }

    void ShowTradeOption(Engine::Object& target, const QuickTrade& option);

    // The layer has no notification board.
    MessageWithPointer* ShowNotificationBoard(const Notification& /*request*/) { return nullptr; }
    void HideNotificationBoard(int /*id*/) {}
    MessageWithPointer* GetActiveNotification(int /*id*/) const { return nullptr; }
    bool IsShowingNotification() const { return false; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Open(Engine::Object& board, bool blockInput);
    void CloseBoardsBeside(Engine::Vec2 point);
    void PlaceOptions(const Engine::Object& target);

    Engine::Button* mBtnBlock = nullptr;
    Utilities::ImageWithText* mIwtMessage = nullptr;
    Engine::Object* mTradeRect = nullptr;
    Utilities::PriceTMPButton* mBtnTrade = nullptr;
    Utilities::OptimizedVerticalScrollView* mOptionsGrid = nullptr;
    Utilities::JustButton* mBtnCancelOption = nullptr;
    std::vector<Option> mOptions;
    std::int64_t mOpenedInFrame = -1;
    bool mInitialized = false;
    bool mLockOptionsGrid = false;
};

} // namespace Pellbolt::UI
