#pragma once

#include "Base/OrderedMap.h"
#include "Base/ScopeGuard.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Scene/Component.h"
