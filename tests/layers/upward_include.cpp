// Built only by the layer test: a toolkit piece that reaches up into the shell. It must not
// build, because the toolkit's users see the toolkit's headers and nothing above them.
#include "shell/app.h"
