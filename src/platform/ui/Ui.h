#pragma once

// The whole toolkit. docs/ui.md tells how packages are written.

#include "platform/core/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Graph.h"
#include "platform/ui/Image.h"
#include "platform/ui/List.h"
#include "platform/ui/Package.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Root.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/Text.h"
#include "platform/ui/Transition.h"
#include "platform/ui/Window.h"
