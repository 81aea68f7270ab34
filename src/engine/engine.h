// The core of the engine, which nearly every file needs. Contacts, clips, drawing, sound and widgets
// have headers of their own.
#pragma once

#include "engine/base/date_time.h"
#include "engine/base/enum_names.h"
#include "engine/base/errors.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/clone.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/shared.h"
#include "engine/scene/time.h"
#include "engine/text/text.h"
