#pragma once
// Planted for the library check: a behaviour drawing with the window library.
#include <SDL.h>
