#pragma once

#include "core/clock.h"
#include "store/thing.h"

#include <QString>
