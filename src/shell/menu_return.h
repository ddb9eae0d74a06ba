#pragma once

class App;
class Form;

// Shows the main menu again in place of the game screen `screen` and hides the screen; the
// menu's music starts again 20 ms later if it is on. With `takeWindowState` the menu also
// takes the screen's maximised or normal state.
void showMenuInsteadOf(App& app, Form& screen, bool takeWindowState);
