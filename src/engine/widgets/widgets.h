// The widget kit in one include, for screens and the templates that build them.
#pragma once

#include "engine/widgets/anchor.h"
#include "engine/widgets/atlas.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/spring.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text_input.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/touch_dispatch.h"
#include "engine/widgets/tween.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/ui_texture.h"
