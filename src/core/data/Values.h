#pragma once

// Every kind of persistent value, for the groups that are made of them.
#include "core/data/DataGroup.h"
#include "core/data/ListData.h"
#include "core/data/MaskedData.h"
#include "core/data/PlainData.h"
