/*
 * Reads the account server's reply in two steps: Fields takes the texts from the JSON, then parser
 * turns them into numbers.
 */
#include "game/state/account/UserRank.h"

#include "core/numbers/NumberText.h"
#include "engine/json/JsonFields.h"

namespace Pellbolt {
namespace {

// A text of "-1" cannot be told from one that is no number.
int NumberOf(std::string_view text) {
    return Lumafen::NumberText::Parse<int>(text).value_or(-1);
}

} // namespace

void UserRankResult::Fields(Engine::JsonFields& field) {
    field("id", id)("rank", rank)("total", total);
}

void UserRankResult::parser() {
    idValue = NumberOf(id);
    rankValue = NumberOf(rank);
    totalValue = NumberOf(total);
}

void UserRank::Fields(Engine::JsonFields& field) {
    field("code", code)("result", result);
}

// Also parses the nested result, so one call readies the whole reply.
void UserRank::parser() {
    codeValue = NumberOf(code);
    result.parser();
}

} // namespace Pellbolt
