#pragma once
// Planted for the library check: a public engine header naming the physics
// library's types.
#include <box2d/box2d.h>
