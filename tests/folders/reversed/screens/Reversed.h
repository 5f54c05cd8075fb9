// A planted fault for the folder-order check: a lower folder reaching up.
#pragma once
#include "match/Upper.h"
