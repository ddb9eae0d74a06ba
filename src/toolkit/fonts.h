#pragma once

class QFont;
class QWidget;

// The screens name Windows fonts; map them once to the free fonts installed with the program.
void installFontSubstitutes();

// Fonts grow with their window's scale (twips.h). The screens set their fonts at the design
// size as always; from then on the font watcher keeps that design font and shows it at the
// window's scale. Installed once, by the first window.
void watchDesignFonts();
// Shows every font of `window` at its scale again, after the scale changed.
void rescaleFonts(QWidget* window);
// The font `w` was given at the design size (its font itself when it was given none).
QFont designFont(const QWidget* w);
