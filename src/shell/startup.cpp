#include "startup.h"

#include "app.h"
#include "menu_form.h"

void startProgram(App& app, const QString& programFolder)
{
    app.state = AppState{};
    app.state.setFolders(programFolder);
    MenuForm& menu = app.form<MenuForm>();
    menu.prepareCover();
    menu.Timer1.start();
    menu.show();
}
