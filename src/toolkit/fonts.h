#pragma once

// The screens name Windows fonts; map them once to the free fonts installed with the program.
void installFontSubstitutes();
