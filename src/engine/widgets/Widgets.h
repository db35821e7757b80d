#pragma once

// Every widget kind, for the headers of views.

#include "engine/widgets/AnimatedView.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/List.h"
#include "engine/widgets/TouchArea.h"
