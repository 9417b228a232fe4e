#pragma once

#include "store/thing.h"
#include "features/tasks/task_row.h"
