#pragma once

#include "engine/math/Random.h"
#include "play/Report.h"
#include "play/Session.h"
#include "play/Words.h"

#include <iosfwd>

namespace Play {

// Carries out the play driver's commands, one a line.
class Script {
public:
    Script(const Session::Options& options, std::ostream& answers);

    // Throws at the first command that fails, naming its line, and where the save as it quit failed.
    void Run(std::istream& lines);

private:
    void Execute(Words words);
    void Answer(const nlohmann::ordered_json& answer);

    void Wait(Words& words);
    void Until(Words& words);
    void Expect(Words& words);
    void Click(Words& words);
    void Tap(Words& words);
    void Press(Words& words);
    void Release(Words& words);
    void Back(Words& words);
    void Type(Words& words);
    void Pause(Words& words);
    void Resume(Words& words);
    void Away(Words& words);
    void MoveClock(Words& words);
    void Ads(Words& words);
    void Set(Words& words);
    void ListScreens(Words& words);
    void Open(Words& words);
    void RunBot(Words& words);
    void RunMonkey(Words& words);
    void State(Words& words);
    void Shot(Words& words);
    void Quit(Words& words);
    void Kill(Words& words);

    std::ostream& mAnswers;
    Session mSession;
    Report mReport;
    Engine::Random mRandom;
    bool mEnded = false;
    bool mKilled = false;
};

} // namespace Play
