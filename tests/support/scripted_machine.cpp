// (The scripted machine is header-only; this file keeps the support library non-empty.)
#include "support/scripted_machine.h"
