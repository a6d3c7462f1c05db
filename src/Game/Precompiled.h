#pragma once

#include "Base/Log.h"
