#pragma once

#include <vector>

class EnemyControl;

// The pre-made enemies of one definition.
struct EnemyControlsPool {
    std::vector<EnemyControl*> list;
};
