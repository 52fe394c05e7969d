#pragma once

#include <nlohmann/json_fwd.hpp>

// What a save must bring back whole, from the running game: the floor, the wallet and every owned hero's level and
// rank.
nlohmann::json Progress();
