// The planted fault's target: a match header the screens must not see.
#pragma once
#include "screens/Reversed.h"
