#pragma once

#include "game/state/base/Record.h"

namespace Pellbolt {

struct UserRankResult {
    std::string id;
    std::string rank;
    std::string total;
    int idValue = -1;
    int rankValue = -1;
    int totalValue = -1;

    void Fields(Engine::JsonFields& field);
    void parser();
};

// The account server's reply, which writes its numbers as texts. Parsing leaves -1 for one that is no number.
struct UserRank {
    std::string code;
    UserRankResult result;
    int codeValue = -1;

    void Fields(Engine::JsonFields& field);
    void parser();
};

} // namespace Pellbolt
