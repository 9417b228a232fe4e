#pragma once

#include "features/kit/shared.h"
