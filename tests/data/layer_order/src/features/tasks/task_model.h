#pragma once

#include "features/tasks/task_row.h"
#include "features/notes/note_model.h"
#include "model/value.h"
