#pragma once

#include <unistd.h>

namespace Engine {

// An open file or socket, which is closed with this object.
class Descriptor {
public:
    // Takes what the opening call gave, -1 too.
    explicit Descriptor(int number) : mNumber(number) {}
    ~Descriptor() {
        if (IsOpen())
            ::close(mNumber);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return mNumber >= 0; }
    int Number() const { return mNumber; }

private:
    int mNumber;
};

} // namespace Engine
