#pragma once

#include "engine/scene/Component.h"
#include "screens/main/tooltips/Alignment.h"

namespace Engine {
class Label;
}

namespace Pellbolt::UI {

// An arrow and a note, each of which can be put beside a widget.
class MessageWithPointer : public Engine::Component {
public:
    // Both start hidden.
    static MessageWithPointer& Build(Engine::Object& object);

    Engine::Object& RectMessage() const { return *mRectMessage; }
    Engine::Object& RectPointer() const { return *mRectPointer; }

    // Post-validation places it again over the next few frames, in which the target's layout may still settle.
    void PointToTarget(Engine::Object* target, Alignment alignment, float offset = 0, bool postValidate = true);
    // Without a target the note lies in the middle.
    void MessageToTarget(Engine::Object* target, std::string message, Alignment alignment, Engine::Vec2 size,
                         float offset = 0, bool postValidate = true);

    int id = 0;

private:
    void Place(Engine::Object& board, Engine::Object* target, Alignment alignment, float offset, bool postValidate);
    Engine::Routine IEPostValidate(Engine::Object* board, Engine::Handle<Engine::Object> target, Alignment alignment,
                                   float offset);

    Engine::Object* mRectMessage = nullptr;
    Engine::Label* mTxtMessage = nullptr;
    Engine::Object* mRectPointer = nullptr;
    Engine::Object* mDialogGroup = nullptr;
};

} // namespace Pellbolt::UI
