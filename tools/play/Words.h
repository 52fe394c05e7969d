#pragma once

#include <optional>
#include <string>

namespace Play {

// What follows the command on a line. Whatever is missing or left over is thrown.
class Words {
public:
    explicit Words(std::string_view text);

    bool IsEmpty() const { return mRest.empty(); }
    std::string Next();
    double Number();
    int Integer();
    // The last word, if it is a number and not the only word.
    std::optional<double> TrailingNumber();
    // All that is left, without quotes around it.
    std::string Rest();
    void ExpectEnd() const;

private:
    std::string_view mRest;
};

} // namespace Play
