#pragma once

#include <cstdint>

namespace fw {
class Graphics;
}

namespace varnel {

// Each of the light cone's four lines runs from the origin this many pixels to one side: the
// first two to the right and to the left, the other two down and up. How far each runs the
// other way follows from its slope.
inline constexpr std::int32_t lightConeReach = 600;

// Sets the diagram up when the main window opens: the two coordinate systems, the unit
// variables, the flags, the page setup, the two objects and the canvas size.
void InitDiagram();

// Draws the whole diagram from the state and the main window's controls: the calibration
// circles, the light cone when it is on, both coordinate systems and both objects. The one
// drawing routine for the canvas and the printed page.
void DrawDiagram(fw::Graphics& g);

} // namespace varnel
